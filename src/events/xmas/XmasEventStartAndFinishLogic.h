// The Christmas event's lifecycle: every frame the reset check, the start check and the finish check, in
// that order. The start gate (XmasStartGate) places the door on the main board; the door it queued starts
// the event when it lands; the event finishes after 21 days or once the ladder is paid; the door and the
// Christmas board's items are cleared at once or when the player leaves that board; 35 days after the finish,
// on the main board, the event is reset to idle, and no new start happens until the game is started again.
//
// Against restarts and replays: only the door this logic queued starts the event, and only from idle; the
// finish is stamped once, from in progress; the clean-up also takes doors out of the inventory.
#pragma once

#include "events/dungeons/DungeonsFeature.h"
#include "events/game-events/GameEventsFeature.h"
#include "events/xmas/XmasFeature.h"
#include "events/xmas/XmasStartGate.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemsFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <memory>

namespace Xmas {

class XmasEventStartAndFinishLogic : public framework::UpdateSystem {
public:
    XmasEventStartAndFinishLogic();
    ~XmasEventStartAndFinishLogic() override;

    // Places the door on the nearest free main cell to (0, 0); nothing when there is none or one is queued.
    void TrySpawnXmasDoor();
    void FinishEvent();
    void ClearEventEntities();
    // False after a reset, for the rest of the run.
    bool CanStartXmas() const { return _canStartXmas; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void HandleResetXmasEvent();
    void HandleEventStartCheck();
    void HandleEventFinishCheck();
    void TryStartEvent(const Items::Data::BoardItem& item);
    void StartEvent();
    void FieldChanged(Items::Data::EnumField previous);

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<Dungeons::DungeonsFeature> _dungeons{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<GameEvents::GameEventsFeature> _gameEvents{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Connection _onAfterItemSpawned;
    framework::Connection _onFieldChanged;
    framework::Connection _onActiveSet;
    framework::Connection _onAllRewardsCompleted;
    // The door this logic queued and that has not landed yet.
    std::shared_ptr<Items::Data::ItemData> _queuedDoor;
    bool _canStartXmas = true;
};

} // namespace Xmas
