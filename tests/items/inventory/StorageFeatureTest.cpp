/*
 * Tests the inventory feature when it is called directly, when an item is dropped on its button,
 * and when the game is saved or loaded. Each test starts its own scene with StartStorage, which
 * has to come before Storage() can find the feature, and then sets the feature's public fields to
 * reach a known state. Items are followed by their shared record object, from the board through
 * the stored lists to the save.
 */
#include "items/inventory/StorageTestSupport.h"

#include "game/save/StoredDataRecords.h"
#include "items/data/ItemSpawnData.h"
#include "items/inventory/views/StorageViewRefs.h"

#include "platform/core/Clock.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace storagetest;
using Audio::Data::EnumSound;

// Clock ticks are 100 nanoseconds long: 3600 seconds of 10,000,000 ticks each make 36,000,000,000,
// so AdvanceSeconds(3600) equals one Hour.
constexpr int64_t Hour = 36'000'000'000;

// Each call makes a new object, so two calls with the same type and level still give two different
// records. The tests rely on that identity when they compare pointers.
std::shared_ptr<ItemData> Record(EnumItemType type = EnumItemType::Apple, int32_t level = 1) {
    return std::make_shared<ItemData>(ItemTypeAndLevel(type, level), EnumField::Main, Common::Vec2Int{0, 0},
                                      EnumItemAccessState::Opened);
}

TEST_F(StorageTest, StoresInTheOpenedCellsThenInTheEventCellsWhileAnEventRuns) {
    StartStorage();
    struct Case {
        const char* name;
        int32_t opened;
        size_t alreadyStored;
        bool eventRunning;
        const char* where;
    };
    const Case cases[] = {
        {"a free opened cell", 3, 2, false, "opened"},
        {"a free opened cell during an event", 3, 2, true, "opened"},
        {"opened cells full during an event", 3, 3, true, "event"},
        {"opened cells full, no event", 3, 3, false, "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageFeature& storage = Storage();
        storage.storedItems.clear();
        storage.bonusStoredItems.clear();
        storage.openedCellsCount = c.opened;
        for (size_t i = 0; i < c.alreadyStored; ++i)
            storage.storedItems.push_back(Record());
        storage.isEventInventoryActive = c.eventRunning;
        const auto record = Record(EnumItemType::Herb);
        int added = 0;
        framework::Connection counting = storage.OnItemAdded.Subscribe([&added](const auto&) { ++added; });
        const bool stored = storage.AddItem(record);

        // AddItem tells whether the record was stored but not where, so the event list is searched
        // for the same pointer; a stored record that is not there counts as opened.
        const std::string where = !stored ? "refused"
                                  : std::find(storage.bonusStoredItems.begin(), storage.bonusStoredItems.end(),
                                              record) != storage.bonusStoredItems.end()
                                      ? "event"
                                      : "opened";
        EXPECT_EQ(where, c.where);
        EXPECT_EQ(added, stored ? 1 : 0);
        EXPECT_EQ(storage.Items().back() == record, stored) << "Items lists the opened cells, then the event cells";
        // In the second and third case event cells are still free, so there the refusal can come
        // from the duplicate check alone. In the first case the opened cells are full by now as
        // well.
        EXPECT_FALSE(storage.AddItem(record)) << "a record is stored once";
    }
    StorageFeature& storage = Storage();
    storage.isEventInventoryActive = false;
    // The last case left three opened cells, three stored records and an empty event list. That
    // gives 3 available cells without the event, and 3 + 3 = 6 once it adds its own three.
    EXPECT_EQ(storage.AvailableCellsCount(), 3);
    EXPECT_EQ(storage.UsedCellsCount(), 3) << "the event cells count only while an event runs";
    storage.isEventInventoryActive = true;
    EXPECT_EQ(storage.AvailableCellsCount(), 6);
    // This record has the same type and level as the stored apples but is another object, so
    // removal must go by identity and not by kind.
    EXPECT_FALSE(storage.RemoveItem(Record())) << "a record it does not hold";
}

// Storing stamps the record with the current time, and removing adds the time spent inside to its
// clocks, so the pause does not count. An item used 2 hours before it was stored, and kept for 1,
// comes back as used 2 hours ago, not 3.
TEST_F(StorageTest, AnItemComesBackWithEveryClockMovedByTheTimeItWasStored) {
    StartStorage();
    StorageFeature& storage = Storage();
    storage.openedCellsCount = 5;
    const int64_t now = engine.Clock().UtcNowTicks();
    auto record = Record(EnumItemType::Caldron);
    record->lastEmptyfiedTicks = now - 5 * Hour;
    record->lastUseTicks = now - 2 * Hour;
    record->spawnTimeTicks = now - 9 * Hour;
    record->lastAutoGenerationTicks = now - Hour;
    record->startCookRecipeTicks = now - 3 * Hour;
    ASSERT_TRUE(storage.AddItem(record));
    EXPECT_EQ(record->moveToStorageTicks, now);

    engine.Manual()->AdvanceSeconds(3600);
    ASSERT_TRUE(storage.RemoveItem(record));
    EXPECT_EQ(record->lastEmptyfiedTicks, now - 4 * Hour);
    EXPECT_EQ(record->lastUseTicks, now - Hour);
    EXPECT_EQ(record->spawnTimeTicks, now - 8 * Hour);
    EXPECT_EQ(record->lastAutoGenerationTicks, now);
    EXPECT_EQ(record->startCookRecipeTicks, now - 2 * Hour);

    // Zero means that the event never happened, so it must not be shifted: adding the hour would
    // turn 0 into 36,000,000,000, which reads as a real time.
    auto fresh = Record();
    ASSERT_TRUE(storage.AddItem(fresh));
    engine.Manual()->AdvanceSeconds(3600);
    ASSERT_TRUE(storage.RemoveItem(fresh));
    EXPECT_EQ(fresh->lastEmptyfiedTicks, 0) << "never emptied stays never emptied";
    EXPECT_EQ(fresh->startCookRecipeTicks, 0) << "an item that does not cook stays so";
}

// The first two cases let the drop through. Each of the other five breaks a single rule while the
// rest still hold, so a failing case points at the rule concerned.
TEST_F(StorageTest, ADropOnTheButtonStoresTheItemOnlyWhenEveryRuleAllowsIt) {
    ItemsSettings settings = SpecialSettings();
    for (auto& item : settings.items)
        if (item.type == EnumItemType::Herb)
            item.moveToStorageDisabled = true;
    StartStorage(settings);
    using Tutorial::Data::EnumTutorialStepType;
    struct Case {
        const char* name;
        EnumItemType type;
        bool unlocked;
        EnumTutorialStepType step;
        bool overButton;
        bool full;
        bool stored;
    };
    const Case cases[] = {
        {"a drop over the button", EnumItemType::Apple, true, EnumTutorialStepType::None, true, false, true},
        {"during the step that teaches it", EnumItemType::Apple, true, EnumTutorialStepType::DragToStorage, true, false,
         true},
        {"during another tutorial step", EnumItemType::Apple, true, EnumTutorialStepType::Match, true, false, false},
        {"the inventory still locked", EnumItemType::Apple, false, EnumTutorialStepType::None, true, false, false},
        {"an item that may not be stored", EnumItemType::Herb, true, EnumTutorialStepType::None, true, false, false},
        {"a drop beside the button", EnumItemType::Apple, true, EnumTutorialStepType::None, false, false, false},
        {"every cell used", EnumItemType::Apple, true, EnumTutorialStepType::None, true, true, false},
    };
    // Gives each case its own cell, five to a row: the first gets (0, 0), the sixth (0, 1).
    // Refused items stay on the board, so an earlier cell may still be taken.
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorageFeature& storage = Storage();
        storage.storedItems.clear();
        // A full inventory is made by opening no cells: with 0 opened and 0 stored, none is free
        // and the expected stored count stays 0.
        storage.openedCellsCount = c.full ? 0 : 5;
        storage.isUnlocked = c.unlocked;
        Tutorial().currentStepType = c.step;
        const Common::Vec2Int cell{x % 5, x / 5};
        ++x;
        auto data = Queue(c.type, 1, cell);
        Frames(2);
        TakeSounds();
        DragAndRelease(ViewAt(cell), c.overButton);
        // DragAndRelease has already run the frame that sees the release; this further one gives
        // the board time to take the stored item's view away before ToRefs is asked.
        Frame();
        EXPECT_EQ(storage.storedItems.size(), c.stored ? 1u : 0u);
        EXPECT_EQ(Items().ToRefs(data.get()) == nullptr, c.stored) << "stored items leave the board, others stay on it";
        EXPECT_EQ(TakeSounds(), c.stored ? std::vector<EnumSound>{EnumSound::ItemToStorage} : std::vector<EnumSound>{});
    }
}

// Stands in for the board's match step: on a release it asks the claimers, and merges with a twin next to
// the dropped item only when none took the drop.
class FakeMatchStep : public framework::UpdateSystem {
public:
    int merges = 0;

protected:
    void OnUpdate() override {
        ItemsFeature& items = *_items;
        std::vector<Items::Logic::DropRequest> drops;
        // The swap empties the shared queue before judging, so a request is handled once, and one
        // posted meanwhile lands in the member list without disturbing the loop below.
        drops.swap(items.dropRequests);
        for (const Items::Logic::DropRequest& drop : drops)
            Judge(items, drop.item);
    }

private:
    void Judge(ItemsFeature& items, ItemRefs* dropped) {
        // The claimers are asked before any neighbour is looked at; this order keeps a stored item
        // from being merged as well.
        if (items.DropClaimListeners.Any([dropped](Items::Logic::IDropClaim& claim) { return claim.ClaimsDrop(dropped); }))
            return;
        const Common::Vec2Int next{dropped->record->data->position.x + 1, dropped->record->data->position.y};
        ItemRefs* twin = items.GetItem(EnumField::Main, next);
        if (!twin || twin->record->data->typeAndLevel != dropped->record->data->typeAndLevel)
            return;
        ++merges;
        // Type and level are copied before both views are destroyed. Two level 1 apples would
        // become one level 2 apple in the twin's cell.
        const ItemTypeAndLevel merged(dropped->record->data->typeAndLevel.type,
                                      dropped->record->data->typeAndLevel.level + 1);
        items.DestroyItem(dropped, 0.0f);
        items.DestroyItem(twin, 0.0f);
        items.AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
            std::make_shared<ItemData>(merged, EnumField::Main, next, EnumItemAccessState::Opened),
            EnumItemSpawnReason::Match, 0.0f));
    }

    framework::Inject<ItemsFeature> _items{this};
};

TEST_F(StorageTest, ADropOverTheButtonBesideATwinIsStoredAndNotAlsoMerged) {
    // With the pools, a destroyed view stays a live object that can still be asked about.
    StartStorage(SpecialSettings(), {.withPools = true},
                 [](platform::Scene& scene) { scene.CreateRoot("Match")->AddComponent<FakeMatchStep>(); });
    StorageFeature& storage = Storage();
    storage.openedCellsCount = 5;
    storage.isUnlocked = true;
    Queue(EnumItemType::Apple, 1, {0, 0});
    Queue(EnumItemType::Apple, 1, {1, 0});
    Frames(2);
    ItemRefs* dropped = ViewAt({0, 0});
    DragAndRelease(dropped);
    Frames(2);

    EXPECT_EQ(engine.FindObjectOfType<FakeMatchStep>(true)->merges, 0);
    ASSERT_EQ(storage.storedItems.size(), 1u);
    EXPECT_EQ(Occupancy(), std::vector<std::string>{"1,0"}) << "the twin stays, nothing merged";
    // The pool may have given the view to another record by now. While it still holds the stored
    // one, the claim must be confirmed again, yet the count checked below must stay at one.
    if (dropped->record->data == storage.storedItems.front()) {
        EXPECT_TRUE(Items().DropClaimListeners.All(
            [dropped](Items::Logic::IDropClaim& claim) { return claim.ClaimsDrop(dropped); }))
            << "asked again about the same release";
    }
    EXPECT_EQ(storage.storedItems.size(), 1u) << "a release is stored once, however often it is asked about";
}

TEST_F(StorageTest, TheSavedRecordKeepsBothListsAndCountsAndAMissingListLeavesTheLiveOne) {
    StartStorage(SpecialSettings(), {.withSave = true});
    StorageFeature& storage = Storage();
    storage.openedCellsCount = 7;
    storage.purchasedAdditionalCells = 2;
    storage.storedItems = {Record(EnumItemType::Apple, 2)};
    storage.bonusStoredItems = {Record(EnumItemType::Herb, 3)};
    Save().OnSave.Invoke();
    const auto& saved = *Save().data->storage;
    EXPECT_EQ(saved.items, storage.storedItems);
    EXPECT_EQ(saved.bonusItems, storage.bonusStoredItems);
    EXPECT_EQ(saved.openedCellsCount, 7);
    EXPECT_EQ(saved.purchasedAdditionalCells, 2);

    // An empty list in the save counts as a missing one: the load must keep the live herb, while
    // the filled item list and the opened count replace the live values.
    Save().data->storage->bonusItems.clear();
    Save().data->storage->items = {Record(EnumItemType::Caldron, 1)};
    Save().data->storage->openedCellsCount = 9;
    const auto bonusBefore = storage.bonusStoredItems;
    Save().OnLoad.Invoke(true);
    EXPECT_EQ(storage.storedItems.front()->typeAndLevel, ItemTypeAndLevel(EnumItemType::Caldron, 1));
    EXPECT_EQ(storage.bonusStoredItems, bonusBefore);
    EXPECT_EQ(storage.openedCellsCount, 9);
}

// Both counts size the window's cells: a damaged save must neither crash (a negative count indexes before
// the first cell) nor hang (a huge one makes a cell view per count) a start.
TEST_F(StorageTest, SavedCountsOutOfRangeAreBroughtBackWithALogLine) {
    // The opened count may run from 0 to 30 plus the purchased count after that has been limited
    // itself. So 40 opened stays with 10 purchased (30 + 10) but drops to 30 with -5, which
    // becomes 0. With INT32_MAX in both, adding before limiting would overflow.
    const struct {
        int32_t opened, purchased;
        int32_t openedAfter, purchasedAfter;
    } cases[] = {
        {-1, 0, 0, 0},
        {100000, 0, 30, 0},
        {40, 10, 40, 10},
        {40, -5, 30, 0},
        {INT32_MAX, INT32_MAX, 30 + StorageFeature::MaxPurchasedAdditionalCells,
         StorageFeature::MaxPurchasedAdditionalCells},
        {INT32_MIN, INT32_MIN, 0, 0},
    };
    StartStorage(SpecialSettings(), {.withSave = true});
    StorageFeature& storage = Storage();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.opened) + " " + std::to_string(c.purchased));
        log.Clear();
        Save().data->storage->openedCellsCount = c.opened;
        Save().data->storage->purchasedAdditionalCells = c.purchased;
        Save().OnLoad.Invoke(true);
        EXPECT_EQ(storage.openedCellsCount, c.openedAfter);
        EXPECT_EQ(storage.purchasedAdditionalCells, c.purchasedAfter);
        const bool clamped = c.opened != c.openedAfter || c.purchased != c.purchasedAfter;
        EXPECT_EQ(log.Has(platform::LogLevel::Error, "outside"), clamped);
    }
    // The window draws with what was brought back.
    Frames(2);
    EXPECT_GE(storage.openedCellsCount, 0);
}

} // namespace

namespace {

using namespace storagetest;

TEST_F(StorageTest, ASaveRightAfterADropWritesTheItemOnceInTheInventory) {
    StartStorage(SpecialSettings(), {.withSave = true});
    StorageFeature& storage = Storage();
    storage.openedCellsCount = 5;
    storage.isUnlocked = true;
    auto data = Queue(EnumItemType::Apple, 2, {0, 0});
    Frames(2);
    DragAndRelease(ViewAt({0, 0}));
    // As a pause would, before the board has taken the view away.
    Save().OnSave.Invoke();
    const auto& root = *Save().data;
    // Counts pointers to this one record. It is already stored while its view may still be on the
    // board, so the board's part of the save has to leave it out; written in both lists, the item
    // would be doubled by a load.
    const auto onBoard = std::count(root.items->items.begin(), root.items->items.end(), data);
    const auto stored = std::count(root.storage->items.begin(), root.storage->items.end(), data);
    EXPECT_EQ(onBoard, 0);
    EXPECT_EQ(stored, 1);
}

} // namespace
