// The inventory's three event cells. While a timed game event is in progress they take stored items once
// the opened cells are full, and the window shows them in a block with the event's name and the time it
// has left. When the event is over, the items left in them move into the opened cells as cells free up
// (an item taken out, a cell bought, the window opened); the block stays until it is empty, and an empty
// event cell disappears after each redraw.
#pragma once

#include "framework/Event.h"
#include "items/logic/IGameEventsState.h"
#include "items/inventory/StorageFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Storage {

class EventStorageLogic : public framework::UpdateSystem {
public:
    // isEventInventoryActive from the game events alone.
    void CheckIfAnyEventActive();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void UpdateBlock();
    void HideEmptyEventCells();

    framework::Inject<StorageFeature> _storage{this};
    framework::Inject<GameEvents::IGameEventsState> _gameEvents{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Connection _onItemRemoved;
    framework::Connection _onCellUnlocked;
    framework::Connection _onEventStateChanged;
    framework::Connection _onSetActive;
    framework::Connection _onItemsViewsUpdated;
};

} // namespace Storage
