/*
 * Drives the storage window through game events and checks the stored items and what the window
 * shows side by side. While an event runs, extra event cells take the items that no longer fit the
 * opened cells; once it is over, those items move back as opened cells free up, and the event
 * block goes when it is empty. The tests change an event's state or the items, let frames pass and
 * then read the feature's two item lists and its view.
 */
#include "items/inventory/StorageTestSupport.h"

#include "core/localization/Loc.h"
#include "items/inventory/views/StorageItemRefs.h"
#include "items/inventory/views/StorageViewRefs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace storagetest;
using GameEvents::Data::EnumEventState;
using GameEvents::Data::EnumGameEventType;

// Fixture with an unlocked storage of two opened cells and two events that a test can start and
// end.
class EventStorageLogicTest : public StorageTest {
protected:
    void SetUp() override {
        StartStorage();
        // The registry gets the addresses of the fixture's own events, so a state set on bakery or
        // xmas is what the storage sees.
        GameEventsRegistry().SetEvents({&bakery, &xmas});
        StorageFeature& storage = Storage();
        // Two opened cells keep the overflow small: the third item stored during an event is the
        // first to need an event cell.
        storage.openedCellsCount = 2;
        storage.isUnlocked = true;
        Frame();
    }

    // Records differ only in level, and the tests compare them by pointer, so each call makes a
    // separate item.
    std::shared_ptr<ItemData> Record(int32_t level) {
        return std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, level), EnumField::Main,
                                          Common::Vec2Int{0, 0}, EnumItemAccessState::Opened);
    }
    bool HolderShown() { return Storage().view->eventInventoryHolder->ActiveSelf(); }
    bool EventCellShown(size_t i) { return Storage().view->eventItems.at(i)->GetGameObject().ActiveSelf(); }

    FakeGameEvent bakery{EnumGameEventType::Bakery};
    FakeGameEvent xmas{EnumGameEventType::Xmas};
};

TEST_F(EventStorageLogicTest, WhileAnEventRunsTheEventCellsTakeItemsAndShowItsNameAndTime) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown below as 01:02:05.
    bakery.timeLeft = 3725.0f;
    SetEventState(bakery, EnumEventState::InProgress);
    Frame();
    StorageFeature& storage = Storage();
    EXPECT_TRUE(storage.isEventInventoryActive);
    // The two opened cells and three more that the running event adds.
    EXPECT_EQ(storage.AvailableCellsCount(), 5);
    EXPECT_TRUE(HolderShown());
    EXPECT_EQ(storage.view->eventNameLabel->text, Localization::Loc::Localize("bakery_event"));
    EXPECT_TRUE(storage.view->timer->GetGameObject().ActiveSelf());
    EXPECT_EQ(storage.view->timer->text, "01:02:05");
    EXPECT_EQ(storage.view->eventItems[0]->bgImage->sprite, "cell_bakery");
    EXPECT_EQ(storage.view->items[0]->bgImage->sprite, "cell");

    // Levels 1 and 2 fill the opened cells and level 3 goes to an event cell.
    for (int level = 1; level <= 3; ++level)
        ASSERT_TRUE(storage.AddItem(Record(level)));
    EXPECT_EQ(storage.storedItems.size(), 2u);
    EXPECT_EQ(storage.bonusStoredItems.size(), 1u);
}

TEST_F(EventStorageLogicTest, AfterTheEventItsItemsMoveIntoOpenedCellsAsTheyFreeUp) {
    SetEventState(bakery, EnumEventState::InProgress);
    Frame();
    StorageFeature& storage = Storage();
    // Kept in the order of storing, so records[0] is the level 1 item and records[2] the level 3
    // one.
    std::vector<std::shared_ptr<ItemData>> records;
    // One change a frame, as the player makes them; the window redraws after each.
    auto store = [&](int32_t level) {
        records.push_back(Record(level));
        ASSERT_TRUE(storage.AddItem(records.back()));
        Frame();
    };
    auto remove = [&](const std::shared_ptr<ItemData>& record) {
        ASSERT_TRUE(storage.RemoveItem(record));
        Frame();
    };
    for (int level = 1; level <= 3; ++level)
        store(level);
    // By level, the opened cells now hold 2 and the event cells 3. Storing 4 and 5 makes that 2, 4
    // and 3, 5, and removing records[1] leaves 4 alone in the opened cells. Level 3 stays in its
    // event cell although opened cells came free, because the event still runs.
    remove(records[0]);
    store(4);
    store(5);
    ASSERT_EQ(storage.bonusStoredItems.size(), 2u) << "two items in the event cells, the opened cells full";
    remove(records[1]);

    bakery.completeTicks = 1;
    SetEventState(bakery, EnumEventState::Completed);
    Frame();
    EXPECT_FALSE(storage.isEventInventoryActive);
    ASSERT_EQ(storage.storedItems.size(), 2u) << "the first moved into the free cell at once";
    // Level 3, the longest waiting in the event cells, moves first and is added behind level 4;
    // level 5 waits on.
    EXPECT_EQ(storage.storedItems.back(), records[2]);
    EXPECT_EQ(storage.bonusStoredItems.size(), 1u);
    EXPECT_TRUE(HolderShown()) << "the block stays while it holds items";
    EXPECT_FALSE(EventCellShown(1)) << "an emptied event cell disappears";
    EXPECT_TRUE(EventCellShown(0)) << "a filled one stays";
    EXPECT_FALSE(storage.view->timer->GetGameObject().ActiveSelf());

    // No frame runs before the next checks: removing the item itself pulls level 5 into the freed
    // cell.
    ASSERT_TRUE(storage.RemoveItem(storage.storedItems.front()));
    EXPECT_TRUE(storage.bonusStoredItems.empty()) << "the second when the next cell frees";
    EXPECT_EQ(storage.storedItems.size(), 2u);
    // Raised by hand, and the block is hidden by the time the call returns, again without a frame.
    storage.OnCellUnlocked.Invoke();
    EXPECT_FALSE(HolderShown());
    EXPECT_EQ(storage.view->eventNameLabel->text, Localization::Loc::Localize("bakery_event"))
        << "between events the name is the last completed event's";
}

} // namespace

// The cells' backgrounds are painted when what they show changes, and only then: the event that runs or ran
// last, the pictures the settings give, the cells the window has.
TEST_F(EventStorageLogicTest, TheCellBackgroundsFollowTheEventTheSettingsAndNewCells) {
    // One change and the pictures expected after it, first for the opened cells and then for the
    // event cells.
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* opened;
        const char* event;
    };
    StorageFeature& storage = Storage();
    // The steps build on each other: the gold picture set in the fourth is still expected in the
    // fifth, where the newly opened cell must have it too. The settings keep the opened cells'
    // picture under the event type None.
    const Step steps[] = {
        {"the bakery runs", [&] { SetEventState(bakery, EnumEventState::InProgress); }, "cell", "cell_bakery"},
        {"a frame with no change", [] {}, "cell", "cell_bakery"},
        {"the bakery over, Christmas runs",
         [&] {
             SetEventState(bakery, EnumEventState::Completed);
             SetEventState(xmas, EnumEventState::InProgress);
         },
         "cell", "cell_xmas"},
        {"the opened cells' picture changed",
         [&] { storage.resourcesSettings.itemsBackgroundSprites[EnumGameEventType::None] = "cell_gold"; },
         "cell_gold", "cell_xmas"},
        {"a cell more opened", [&] { storage.openedCellsCount = 3; }, "cell_gold", "cell_xmas"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Frame();
        Frame();
        // With no cells the loop below would check nothing and pass.
        ASSERT_FALSE(storage.view->items.empty());
        for (const auto& cell : storage.view->items)
            EXPECT_EQ(cell->bgImage->sprite, step.opened);
        for (const auto& cell : storage.view->eventItems)
            EXPECT_EQ(cell->bgImage->sprite, step.event);
    }
    // Three opened cells after the last step, plus the one offered for sale.
    EXPECT_GE(storage.view->items.size(), 4u) << "the opened cells and the one to buy";
}
