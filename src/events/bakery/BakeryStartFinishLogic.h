// Drives the bakery event from its announcement to its finish, by polling once per frame: the start gate
// (BakeryStartGate) puts the announcing bubble dialog into the room; that dialog's completion hands out the
// start quest; the quest's completion places the door on the main board's upper-left free cell (by x - y),
// or waits with the storage hint until a cell is free; a door found on the board starts a run that was not
// started; the run finishes when its time is up, and the door is then removed. Leaving the Bakery board after
// the finish clears the board's items and the facade's run state and asks for a save.
//
// The door is placed and the run stamped only from StartingQuestInProgress or TryingToSpawnBakeryDoor: a
// start quest reported complete again (a replay) never restarts or revives a run.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "events/dungeons/DungeonsFeature.h"
#include "events/game-events/GameEventsFeature.h"
#include "events/xmas/XmasFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"

#include "common/Vec2Int.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <string>
#include <vector>

namespace Bakery {

class BakeryStartFinishLogic : public framework::UpdateSystem {
public:
    // The first Main cell, by x - y ascending and then board order, that no Main item and no queued spawn
    // occupies; none when every one is taken.
    static Items::Refs::CellRefs* UpperLeftFreeCell(const std::vector<Items::Refs::CellRefs*>& cells,
                                                    const std::vector<Common::Vec2Int>& occupied);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void StartBakeryDialog();
    void StartBakeryTask();
    void SpawnBakeryDoorAfterTask();
    void SpawnBakeryDoorOnFreeCellExist();
    void ChangeBakeryStateIfBakeryDoorExist();
    void CalculateBakeryTimeLeft();
    void DestroyBakeryDoorWhenEventFinished();
    void UpdateLogicData();
    void FieldChanged(Items::Data::EnumField previous, Items::Data::EnumField current);
    Items::Refs::CellRefs* FindDoorCell() const;
    void SpawnBakeryDoor(Items::Refs::CellRefs& cell);
    void StartRun();
    void RemoveBakerUnlessBusy();
    void CloseQuestsWindow();

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Dungeons::DungeonsFeature> _dungeons{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Room::RoomFeature> _room{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Xmas::XmasFeature> _xmas{this};
    framework::Inject<GameEvents::GameEventsFeature> _gameEvents{this};
    std::string _lastCompleteDialogId;
    BakeryFeature::ItemsArray _bakeryItems;
    // The quest batches applied since the last full update, oldest first (each is looked at once).
    std::vector<Quests::QuestsFeature::QuestDatasArray> _questBatches;
    bool _bakeryDoorDestroyed = false;
    int32_t _lastItemsAmount = -1;
    framework::Connection _onFieldChanged;
    framework::Connection _onQuestChangesApplied;
};

} // namespace Bakery
