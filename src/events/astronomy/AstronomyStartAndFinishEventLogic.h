// The astronomy event's start and finish: every frame the start check (AstronomyStartGate), which places the
// door on the free main cell nearest to (0, 0), then the finish check. The door this logic queued starts the
// event when it lands, and only from idle; once its time has run out the event is completed, and its door, its
// board's items, its collections and its ladder state are cleared at once, or when the player leaves its board.
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/bakery/BakeryFeature.h"
#include "events/collections/CollectionsFeature.h"
#include "events/game-events/GameEventsFeature.h"
#include "events/xmas/XmasFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <memory>

namespace Astronomy {

class AstronomyStartAndFinishEventLogic : public framework::UpdateSystem {
public:
    // Seconds to the end while in progress (negative once passed), 0 otherwise.
    float GetEventLeftInSeconds() const;
    // Places the door now; nothing when the event is not idle, a door is on its way or no cell is free.
    void SpawnDoor();
    void ClearEventEntities();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void HandleEventStartCheck();
    void HandleEventFinishCheck();
    void TryStartEvent(const Items::Data::BoardItem& item);

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<GameEvents::GameEventsFeature> _gameEvents{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Collections::CollectionsFeature> _collections{this};
    framework::Inject<Xmas::XmasFeature> _xmas{this};
    framework::Inject<Bakery::BakeryFeature> _bakery{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Connection _onAfterItemSpawned;
    framework::Connection _onFieldChanged;
    // The door this logic queued and that has not landed yet.
    std::shared_ptr<Items::Data::ItemData> _queuedDoor;
};

} // namespace Astronomy
