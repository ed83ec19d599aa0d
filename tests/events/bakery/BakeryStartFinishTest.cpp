// The bakery's road from its announcement to its finish in a scene with the room, the dialogs and the
// quests: the bubble dialog once the first dungeon has finished, the start quest, the door on the main
// board's upper-left free cell (also when a later batch of quest changes follows the completion before the
// bakery's update), a replayed quest completion that never starts the run again, the finish by
// the local clock with the door's removal, and a finished record without a finish date repaired at start.
#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryStartFinishLogic.h"

#include "events/dungeons/DungeonsFeature.h"
#include "events/game-events/GameEventsBuilder.h"
#include "meta/StoryTestSupport.h"
#include "meta/quests/QuestsBuilder.h"
#include "meta/quests/QuestsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Bakery::BakeryFeature;
using Bakery::Data::EnumBakeryState;
using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Quests::Data::EnumQuestState;

class BakeryStartFinishTest : public storytest::StoryTest {
protected:
    static SceneTweak Tweak(bool dungeonFinished) {
        return [dungeonFinished](platform::Scene& scene) {
            scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings.packs.clear();
            Quests::BuildQuests(scene);
            GameEvents::BuildGameEvents(scene);
            auto* dungeons = scene.CreateRoot("Dungeons")->AddComponent<Dungeons::DungeonsFeature>();
            if (dungeonFinished) {
                dungeons->dungeonData = std::make_shared<Dungeons::Data::DungeonData>();
                dungeons->dungeonData->eventsPassed = 1;
                dungeons->dungeonData->finishedTicks = testsupport::TestStartTicks() - platform::TicksPerDay;
            }
            platform::GameObject* root = scene.CreateRoot("Bakery");
            auto* bakery = root->AddComponent<BakeryFeature>();
            bakery->settings.startBakeryDialogId = "b-00";
            bakery->settings.startBakeryQuestId = "b_open_bakery";
            bakery->settings.bakeryEventDurationInDays = 7;
            root->AddComponent<Bakery::BakeryStartFinishLogic>();
        };
    }
    BakeryFeature& Bakery() const { return Get<BakeryFeature>(); }
    Items::Logic::ItemsFeature& Board() const { return Get<Items::Logic::ItemsFeature>(); }
    Quests::QuestsFeature& QuestsF() const { return Get<Quests::QuestsFeature>(); }
    std::vector<Items::Refs::ItemRefs*> Doors() const {
        std::vector<Items::Refs::ItemRefs*> doors;
        for (Items::Refs::ItemRefs* item : *Board().items)
            if (item->record->data && item->record->data->typeAndLevel.type == EnumItemType::BakeryDoor)
                doors.push_back(item);
        return doors;
    }
    void DayInTheRoom() {
        RoomF().currentTime = Room::Data::EnumTime::Day;
        RoomF().isBusy = false;
        Frames(2);
    }
    void CompleteStartQuest() {
        QuestsF().PostQuestChange({"b_open_bakery", EnumQuestState::Complete});
        Frames(4);
    }
};

TEST_F(BakeryStartFinishTest, TheDialogTheQuestAndTheDoorStartTheRunOnceAndTheClockFinishesIt) {
    Start(Tweak(true));
    DayInTheRoom();
    ASSERT_EQ(Bakery().state, EnumBakeryState::StartDialog);
    const auto& bubbles = RoomF().dialogBubbles;
    EXPECT_NE(std::find(bubbles.begin(), bubbles.end(), "b-00"), bubbles.end());

    DialogsF().lastCompleteDialogId = "b-00";
    Frames(3);
    ASSERT_EQ(Bakery().state, EnumBakeryState::StartingQuestInProgress);
    EXPECT_EQ(QuestsF().GetQuestState("b_open_bakery"), EnumQuestState::InProgress);

    // The door goes to the free Main cell with the smallest x - y, the first in board order among equals.
    std::vector<Common::Vec2Int> occupied;
    for (Items::Refs::ItemRefs* item : *Board().items)
        if (item->record->data && item->record->data->field == EnumField::Main)
            occupied.push_back(item->record->data->position);
    Items::Refs::CellRefs* expected = Bakery::BakeryStartFinishLogic::UpperLeftFreeCell(Board().cells, occupied);
    ASSERT_NE(expected, nullptr);
    for (Items::Refs::CellRefs* cell : Board().cells)
        if (cell->field == EnumField::Main && !cell->item)
            EXPECT_GE(cell->position.x - cell->position.y, expected->position.x - expected->position.y);

    CompleteStartQuest();
    ASSERT_EQ(Bakery().state, EnumBakeryState::InProgress);
    ASSERT_EQ(Doors().size(), 1u);
    EXPECT_EQ(Doors()[0]->record->data->position, expected->position);
    const int64_t started = Bakery().startTicks;
    EXPECT_GT(started, 0);
    EXPECT_GT(Bakery().EventTimeLeftInSeconds(), 6.9f * 24 * 3600);

    // A replayed completion neither places a second door nor restarts the clock.
    Seconds(1);
    CompleteStartQuest();
    EXPECT_EQ(Doors().size(), 1u);
    EXPECT_EQ(Bakery().startTicks, started);

    engine->Manual()->AdvanceSeconds(7 * 24 * 3600 + 1);
    Frames(3);
    EXPECT_EQ(Bakery().state, EnumBakeryState::Finished);
    EXPECT_GT(Bakery().eventFinishDate, 0);
    EXPECT_EQ(Bakery().EventTimeLeftInSeconds(), 0.0f);
    EXPECT_TRUE(Doors().empty());
}

TEST_F(BakeryStartFinishTest, TheStartQuestsCompletionPlacesTheDoorWhenAnotherBatchFollowsBeforeTheBakerysUpdate) {
    Start(Tweak(true));
    DayInTheRoom();
    DialogsF().lastCompleteDialogId = "b-00";
    Frames(3);
    ASSERT_EQ(Bakery().state, EnumBakeryState::StartingQuestInProgress);

    // Two saves between frames: the completion is in the first batch, not in the last.
    auto& save = Get<SaveAndLoadData::SaveAndLoadDataFeature>();
    QuestsF().PostQuestChange({"b_open_bakery", EnumQuestState::Complete});
    ASSERT_TRUE(save.ApplyPendingChanges());
    QuestsF().PostQuestChange({"some_other_quest", EnumQuestState::InProgress});
    ASSERT_TRUE(save.ApplyPendingChanges());
    Frames(4);
    EXPECT_EQ(Bakery().state, EnumBakeryState::InProgress);
    EXPECT_EQ(Doors().size(), 1u);
}

TEST_F(BakeryStartFinishTest, WithoutAFinishedDungeonTheBakeryIsNeverAnnounced) {
    Start(Tweak(false));
    DayInTheRoom();
    Seconds(1);
    EXPECT_EQ(Bakery().state, EnumBakeryState::None);
}

TEST_F(BakeryStartFinishTest, AFinishedRecordWithoutAFinishDateGetsOneSixDaysAgo) {
    Start([](platform::Scene& scene) {
        Tweak(true)(scene);
        scene.Find("Bakery")->GetComponent<BakeryFeature>()->state = EnumBakeryState::Finished;
    });
    // Stamped when the logic started, a few frames ago.
    const int64_t age = Get<Time::TimeFeature>().now - Bakery().eventFinishDate;
    EXPECT_GE(age, 6 * platform::TicksPerDay);
    EXPECT_LT(age, 6 * platform::TicksPerDay + platform::TicksPerSecond);
}

} // namespace
