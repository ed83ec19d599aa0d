// The Christmas event's lifecycle on the game's board: the door placed by the start gate starts it, the time or
// the ladder finishes it once, its board is cleared, and it is reset 35 days later; restarts and doors from
// elsewhere never start or revive it.
#include "events/xmas/XmasTestSupport.h"

#include "game/save/StoredDataRecords.h"
#include "items/data/EnumItemSpawnReason.h"
#include "items/inventory/StorageFeature.h"

#include <gtest/gtest.h>

namespace xmastest {
namespace {

constexpr double Day = 24 * 3600.0;

TEST_F(XmasTest, TheDoorLandsNearTheCornerAndStartsTheEventStampedOnce) {
    StartXmas();
    Frames(3);
    const auto doors = ItemsOf(EnumField::Main, EnumItemType::XmasDoor);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_NE(doors[0]->record->data->position, Common::Vec2Int(0, 0));
    EXPECT_EQ(Event().EventState(), EnumEventState::InProgress);
    const int64_t stamp = Event().EventStartTicks();
    EXPECT_GT(stamp, 0);
    EXPECT_NEAR(Event().EventTimeLeftInSeconds(), 21 * Day, 1.0);
    // The event's first dialog is queued with its start.
    EXPECT_NE(std::find(Dialogs().dialogsIdsToShow.begin(), Dialogs().dialogsIdsToShow.end(), "xmas-000-01"),
              Dialogs().dialogsIdsToShow.end());
    Frames(30);
    EXPECT_EQ(ItemsOf(EnumField::Main, EnumItemType::XmasDoor).size(), 1u);
    EXPECT_EQ(Event().EventStartTicks(), stamp);
}

TEST_F(XmasTest, ARestartKeepsTheRunningEventAndADoorFromElsewhereStartsNothing) {
    StartXmas();
    Frames(3);
    const int64_t stamp = Event().EventStartTicks();
    RestartXmas(3600);
    // The saved door comes back at game start and does not restart the event.
    EXPECT_EQ(Event().EventState(), EnumEventState::InProgress);
    EXPECT_EQ(Event().EventStartTicks(), stamp);
    EXPECT_EQ(Event().StarsVisible(), Event().Stars());
    // A door spawned for any other reason (from the inventory, say) changes nothing either.
    Items::Refs::CellRefs* cell = Board().GetFreeCell(EnumField::Main);
    ASSERT_NE(cell, nullptr);
    Board().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
        std::make_shared<Items::Data::ItemData>(Xmas::XmasFeature::Door(), EnumField::Main, cell->position,
                                                Items::Data::EnumItemAccessState::Opened),
        Items::Data::EnumItemSpawnReason::Storage, 0.0f));
    Advance(60);
    EXPECT_EQ(Event().EventStartTicks(), stamp);
}

TEST_F(XmasTest, FinishesAfter21DaysOnceClearsItsBoardAndTheInventoryAndResets35DaysLater) {
    StartXmas();
    Frames(3);
    Enter();
    EXPECT_FALSE(Board().GetItems(EnumField::Xmas).empty());
    Leave();
    // A door the player kept in the inventory goes with the clean-up too.
    auto kept = std::make_shared<Items::Data::ItemData>(
        Xmas::XmasFeature::Door(), EnumField::Main, Common::Vec2Int(0, 0), Items::Data::EnumItemAccessState::Opened);
    Storage::StorageFeature& storage = Get<Storage::StorageFeature>();
    storage.storedItems.push_back(kept);

    Advance(21 * Day + 1);
    EXPECT_EQ(Event().EventState(), EnumEventState::Completed);
    const int64_t finish = Event().EventFinishDate();
    EXPECT_EQ(finish, Get<Time::TimeFeature>().nowUtc);
    Frames(2);
    EXPECT_TRUE(ItemsOf(EnumField::Main, EnumItemType::XmasDoor).empty());
    EXPECT_TRUE(Board().GetItems(EnumField::Xmas).empty());
    EXPECT_TRUE(storage.Items().empty());
    // The ladder's "all paid" after the finish does not move the finish.
    Advance(60);
    Event().RiseAllRewardCompleteEvent();
    EXPECT_EQ(Event().EventFinishDate(), finish);

    // The event's first dialog and a story dialog were played.
    auto done = [this](const std::string& id) {
        const std::vector<std::string>& complete = Dialogs().completeDialogs;
        return std::find(complete.begin(), complete.end(), id) != complete.end();
    };
    Dialogs().completeDialogs.push_back("xmas-000-01");
    Dialogs().completeDialogs.push_back("d001-01");

    // Just under 35 days after: nothing yet; past 35 days it is reset, and it stays idle in this run.
    engine->Manual()->AdvanceSeconds(35 * Day - 61);
    Frame();
    EXPECT_EQ(Event().EventState(), EnumEventState::Completed);
    EXPECT_TRUE(done("xmas-000-01"));
    Advance(2);
    EXPECT_EQ(Event().EventState(), EnumEventState::None);
    // The reset starts the event's story again: its dialogs are no longer done, the story's stay done.
    EXPECT_FALSE(done("xmas-000-01"));
    EXPECT_TRUE(done("d001-01"));
    EXPECT_FALSE(Lifecycle().CanStartXmas());
    Save().SaveData(true);
    Frames(3);
    const auto& record = *Save().data->xmas;
    EXPECT_EQ(record.eventState, EnumEventState::None);
    EXPECT_EQ(record.eventStartTicks, 0);
    EXPECT_EQ(record.eventFinishTicks, 0);
    EXPECT_TRUE(record.activeTasks.empty());
    EXPECT_EQ(record.dailyDealsOffersPurchasedToday, std::vector<bool>(4, false));
}

TEST_F(XmasTest, ALadderRewardWithoutABoardGoesToTheMainChest) {
    StartXmas();
    Event().SetNextReward(std::make_shared<GameEvents::Data::EventRewardData>(
        1.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::None, 1}}, 1, 10));
    EXPECT_EQ(Event().GetFieldForSpawnedItem(), EnumField::Main);
    Event().SetNextReward(std::make_shared<GameEvents::Data::EventRewardData>(
        1.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Sledge, 1}}, 1, 10));
    EXPECT_EQ(Event().GetFieldForSpawnedItem(), EnumField::Xmas);
}

TEST_F(XmasTest, NoDoorBeforeDecemberOrWithoutADungeon) {
    dungeon->state = Dungeons::Data::EnumDungeonEventState::None;
    StartXmas();
    Frames(5);
    EXPECT_TRUE(ItemsOf(EnumField::Main, EnumItemType::XmasDoor).empty());
    EXPECT_EQ(Event().EventState(), EnumEventState::None);
}

} // namespace
} // namespace xmastest
