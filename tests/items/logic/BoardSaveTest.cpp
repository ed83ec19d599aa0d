// The board in the saved game: the first session's start layout, the saved board placed again in later
// sessions, a save that sees the board as the queued passes will leave it, the hand-over of older saves'
// values at load and the start-up repair of saved items.
#include "items/BoardTestSupport.h"

#include "items/data/ItemMetaData.h"
#include "items/data/ItemSpawnData.h"
#include "items/data/ItemsStoredData.h"

#include "game/save/StoredDataRecords.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

using namespace boardtest;
using Items::Settings::StartCellSettings;
using SaveAndLoadData::Data::StoredData;

namespace {

// Builds an item as a save would hold it, without going through a board. It is placed only if it
// is put into a stored save before the start; tests alter single fields to imitate older or
// damaged saves.
std::shared_ptr<ItemData> Saved(EnumItemType type, int32_t level, Common::Vec2Int cell,
                                EnumItemAccessState state = EnumItemAccessState::Opened) {
    return std::make_shared<ItemData>(ItemTypeAndLevel(type, level), EnumField::Main, cell, state);
}

class BoardSave : public BoardTest {
protected:
    // A stored save of a game that has been started before.
    void StoreSave(StoredData& root) {
        // A count of 0 would make the next start a first session, which places the start layout
        // and not the save. Higher counts are kept: 0 becomes 1, while 3 stays 3.
        root.sessionsCount = std::max(root.sessionsCount, 1);
        // The save travels as text, so the game loads new objects. The records a test put into
        // root are not the ones on the board, and they have to be compared by value.
        engine.Prefs().SetString("StoredData", platform::json::ToSaveJson(root));
        engine.Prefs().Save();
    }
    void StartWithSave(Items::Settings::ItemsSettings settings) { Start(std::move(settings), {.withSave = true}); }
    // A reference into the live save, which needs an item record to exist. Call it again after
    // each PrepareData and don't hold the result across one.
    const std::vector<std::shared_ptr<ItemData>>& SavedItems() { return Save().data->items->items; }
};

} // namespace

TEST_F(BoardSave, TheFirstSessionPlacesTheStartLayoutTopRowFirstOnTheBoardsUpperRow) {
    auto settings = SmallSettings(7, 2);
    std::vector<StartCellSettings>& cells = settings.fields[EnumField::Main].startCells;
    // One entry per cell, 7 * 2 = 14, read row by row from the top while y counts from the bottom.
    // Index 0 is (0, 1), index 7 starts the second row at (0, 0), and index 13 is its last cell,
    // (6, 0).
    cells.resize(14);
    cells[0] = {1, EnumItemType::Apple, EnumItemAccessState::Opened};
    cells[7] = {2, EnumItemType::Herb, EnumItemAccessState::Closed};
    cells[13] = {1, EnumItemType::Caldron, EnumItemAccessState::Locked};
    StartWithSave(settings);
    Frame();

    EXPECT_EQ(Save().data->sessionsCount, 1);
    EXPECT_TRUE(Items().isItemsSpawnedAtGameStart);
    ASSERT_EQ(Items().items->size(), 3u);
    EXPECT_EQ(ViewAt({0, 1})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 1));
    EXPECT_EQ(ViewAt({0, 0})->record->data->accessState, EnumItemAccessState::Closed);
    EXPECT_EQ(ViewAt({6, 0})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Caldron, 1));
    EXPECT_EQ(ViewAt({6, 0})->record->data->spawnReason, EnumItemSpawnReason::GameStart);
    EXPECT_EQ(ViewAt({6, 0})->record->data->StoredItemsCountLeft(), 9) << "a generator of the layout starts full";
}

TEST_F(BoardSave, ALaterSessionPlacesTheSavedBoardWithTheSameRecordsAndFogPictures) {
    StoredData root;
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    auto fog = Saved(EnumItemType::Herb, 3, {2, 2}, EnumItemAccessState::Closed);
    // The fog picture belongs to the saved item. After loading, the closed image must show the
    // picture of this id, so the choice is not made afresh in each session.
    fog->closedSpriteId = 2;
    root.items->items = {Saved(EnumItemType::Apple, 2, {0, 0}), fog,
                         Saved(EnumItemType::Apple, 1, {1, 0}, EnumItemAccessState::Locked)};
    StoreSave(root);
    auto settings = SmallSettings(3, 3);
    // Fills all nine cells of the start layout. If it were placed by mistake, the board would hold
    // nine items and not the three saved ones.
    settings.fields[EnumField::Main].startCells.assign(9, {1, EnumItemType::Herb, EnumItemAccessState::Opened});
    StartWithSave(settings);

    EXPECT_EQ(Save().data->sessionsCount, 2);
    ASSERT_EQ(Items().items->size(), 3u) << "the saved board, not the start layout";
    // The same object, not an equal copy, so what happens to the item on the board is at once a
    // change to the saved record.
    EXPECT_EQ(ViewAt({0, 0})->record->data, SavedItems()[0]) << "the board shares the saved records";
    ItemRefs* closed = ViewAt({2, 2});
    EXPECT_EQ(closed->closedImage->sprite, "item_fog_mist");
    EXPECT_FALSE(closed->itemImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(ViewAt({1, 0})->itemImage->color, Items().settings.lockedItemColor.ToColor());
}

TEST_F(BoardSave, ASaveLeavesOutItemsBeingRemovedAndWritesItemsWaitingToBeSpawned) {
    StoredData root;
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    root.items->items = {Saved(EnumItemType::Apple, 1, {0, 0}), Saved(EnumItemType::Apple, 1, {1, 0})};
    StoreSave(root);
    StartWithSave(SmallSettings(3, 3));

    // A merge in the middle of its frame: sources queued for removal, the result queued for its cell.
    Items().DestroyItem(ViewAt({0, 0}), 0.0f);
    Items().DestroyItem(ViewAt({1, 0}), 0.0f);
    const auto result = Queue(EnumItemType::Apple, 2, {1, 0}, EnumItemAccessState::Opened, EnumItemSpawnReason::Match);
    // No frame has run, so the two apples and the merged one are all still waiting in queues. The
    // save must count as if the queues had been worked off: 2 loaded, less 2, plus 1 leaves 1.
    Save().PrepareData();
    ASSERT_EQ(SavedItems().size(), 1u);
    EXPECT_EQ(SavedItems()[0], result);

    Frame();
    Save().PrepareData();
    // The frame has now done the removals and the spawn, and the save must come out the same. A
    // save therefore gives one answer whether it falls before or after the passes.
    ASSERT_EQ(SavedItems().size(), 1u) << "the same board once the passes have run";
    EXPECT_EQ(SavedItems()[0], result);
}

TEST_F(BoardSave, ASaveBeforeTheBoardWasPlacedKeepsTheRecordAsLoaded) {
    StartWithSave(SmallSettings(3, 3));
    EXPECT_FALSE(Items().isItemsSpawnedAtGameStart) << "an empty start layout places nothing";
    Save().PrepareData();
    // The item record stays null and is not replaced by an empty one. The difference matters: a
    // later session takes an empty record for a board that the player has cleared.
    EXPECT_EQ(Save().data->items, nullptr);
}

TEST_F(BoardSave, ASavedBoardWithoutItemsIsPlacedAndSavedAsEmpty) {
    StoredData root;
    // The player cleared the board in an earlier session: the saved record holds no item.
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    root.sessionsCount = 3;
    StoreSave(root);
    auto settings = SmallSettings(3, 3);
    settings.fields[EnumField::Main].startCells.assign(9, {1, EnumItemType::Herb, EnumItemAccessState::Opened});
    StartWithSave(settings);

    EXPECT_TRUE(Items().items->empty()) << "the saved empty board, not the start layout";
    // In the test before, with no saved record and an empty layout, this flag stayed false. Here
    // an empty record exists and is placed, so the flag is true and later saves write the board.
    EXPECT_TRUE(Items().isItemsSpawnedAtGameStart) << "an empty saved board is placed all the same";
    Queue(EnumItemType::Apple, 2, {1, 1});
    Frame();
    Save().PrepareData();
    ASSERT_EQ(SavedItems().size(), 1u) << "what the player does on it is saved";
}

TEST_F(BoardSave, LoadingMovesOlderSavesValuesIntoTheirPresentFields) {
    StoredData root;
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    auto old = Saved(EnumItemType::Apple, 1, {0, 0});
    // Only the older field is set, so its 42 has to move to lastUseTicks and leave 0 behind.
    old->lastGivenFirstItemTicks = 42;
    auto both = Saved(EnumItemType::Herb, 1, {1, 0});
    both->lastGivenFirstItemTicks = 7;
    // With both fields set the newer one wins: lastUseTicks stays 9, and the older 7 is left where
    // it is.
    both->lastUseTicks = 9;
    root.items->items = {old, both};
    root.quests = std::make_shared<Quests::Data::QuestsStoredData>();
    root.quests->itemsInChest = {{EnumItemType::Apple, 3}, {EnumItemType::Herb, 2}};
    StoreSave(root);
    StartWithSave(SmallSettings(3, 3));

    EXPECT_EQ(SavedItems()[0]->lastUseTicks, 42);
    EXPECT_EQ(SavedItems()[0]->lastGivenFirstItemTicks, 0);
    EXPECT_EQ(SavedItems()[1]->lastUseTicks, 9) << "a stamp already set is kept";
    EXPECT_EQ(SavedItems()[1]->lastGivenFirstItemTicks, 7);
    const auto& chest = *Items().itemsInChests;
    ASSERT_EQ(chest.size(), 2u);
    EXPECT_EQ(chest[0].item, ItemTypeAndLevel(EnumItemType::Apple, 3));
    EXPECT_EQ(chest[0].field, EnumField::Main);
    // The old list is emptied after the move. If it were kept, the next load would add the same
    // two items to the chest again.
    EXPECT_TRUE(Save().data->quests->itemsInChest.empty()) << "so a later load converts nothing";
}

TEST_F(BoardSave, TheStartUpRepairFixesBoardStockCountersFirstUseAndKnownLevels) {
    StoredData root;
    root.experience = std::make_shared<Experience::Data::ExperienceStoredData>();
    root.experience->playerLevel = 3;
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    auto noBoard = Saved(EnumItemType::Apple, 1, {0, 0});
    noBoard->field = EnumField::None;
    auto legacy = Saved(EnumItemType::Caldron, 1, {1, 0});
    legacy->storedItemsCountLeft = 4;
    // The three given-item counters already have their full length, so this item tests the stock
    // alone: the 4 has to move to the credit counter and leave 0 in the old field.
    legacy->givenItemsCount = {0, 0, 0};
    auto shortCounters = Saved(EnumItemType::Caldron, 1, {2, 0});
    // One counter where the caldron needs three. The repair fills up with zeros at the end, giving
    // {2, 0, 0}, and keeps the 2 that was already counted.
    shortCounters->givenItemsCount = {2};
    root.items->items = {noBoard, legacy, shortCounters};
    auto meta = std::make_shared<Items::Data::ItemMetaData>(EnumItemType::Herb);
    meta->maxSpawnedLevel = 5;
    // Known level 3 lies below spawned level 5, which can't be right, as a spawned item has been
    // seen. The repair raises the known level to 5.
    meta->maxKnownLevel = 3;
    root.items->itemsMetaDatas = {meta};
    StoreSave(root);
    StartWithSave(SmallSettings(3, 3));

    const auto& items = SavedItems();
    EXPECT_EQ(items[0]->field, EnumField::Main);
    // An item without a board has no cell to go to, so a view at (0, 0) shows that the field was
    // mended before the items were placed.
    EXPECT_NE(ViewAt({0, 0}), nullptr) << "repaired before it was placed";
    EXPECT_EQ(items[1]->storedCreditItemsCountLeft, 4);
    EXPECT_EQ(items[1]->storedItemsCountLeft, 0);
    EXPECT_EQ(items[1]->storedBalanceItemsCountLeft, 0);
    EXPECT_EQ(items[2]->givenItemsCount, (std::vector<int32_t>{2, 0, 0}));
    EXPECT_EQ(items[2]->storedCreditItemsCountLeft, 5);
    // The level comes from the saved experience record, so the repair has to run when that part of
    // the save is already loaded.
    EXPECT_EQ(items[2]->openedAtPlayerLevel, 3);
    EXPECT_EQ(Items().GetItemMaxKnownLevel(EnumItemType::Herb), 5);
}

TEST_F(BoardSave, TwoSavedItemsOfOneCellAreBothPlacedTheSecondInTheNearestFreeCell) {
    StoredData root;
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    root.items->items = {Saved(EnumItemType::Apple, 2, {1, 1}), Saved(EnumItemType::Herb, 1, {1, 1})};
    StoreSave(root);
    StartWithSave(SmallSettings(3, 3));
    ASSERT_EQ(Items().items->size(), 2u);
    EXPECT_EQ(ViewAt({1, 1})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 2));
    // The order in the save decides: the apple comes first and keeps (1, 1), while the herb moves
    // to a free neighbour. The move is also logged as an error.
    EXPECT_EQ(ViewAt({1, 0})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Herb, 1));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "1-Herb is moved from (1, 1)"));
}

// A full board's surplus (more saved items than cells) stays in the save as it was: every record once, the
// placed ones in the board's order, then the surplus in its saved order, save after save; an item queued for
// a cell while its record is also on the board is written once, where it first comes.
TEST_F(BoardSave, AFullBoardsSurplusIsSavedOnceEachInItsSavedOrderAfterThePlacedItems) {
    StoredData root;
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    // Seven apples of levels 1 to 7, saved alternately on (0, 0) and (1, 0). The 2 by 2 board
    // takes the first four, which leaves levels 5, 6 and 7 as the surplus.
    for (int i = 0; i < 7; ++i)
        root.items->items.push_back(Saved(EnumItemType::Apple, 1 + i, {i % 2, 0}));
    StoreSave(root);
    StartWithSave(SmallSettings(2, 2));
    Frame();
    ASSERT_EQ(Items().items->size(), 4u);
    const std::vector<std::shared_ptr<ItemData>> loaded = root.items->items;

    // The record of the item on (0, 0) queued again, as a spawn that has not yet run would hold it.
    ItemRefs* first = ViewAt({0, 0});
    // The spawn order shares the record of the placed item, so the save meets the same object
    // twice: once on the board and once in the queue. It may write it only once.
    Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(first->record->data, EnumItemSpawnReason::Match, 0.0f));
    // The second save starts from what the first one wrote. Surplus items added twice or put in
    // another order would show only then.
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        Save().PrepareData();
        ASSERT_EQ(SavedItems().size(), 7u);
        std::vector<const ItemData*> seen;
        for (const auto& item : SavedItems()) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), item.get()), 0) << "each record once";
            seen.push_back(item.get());
        }
        for (size_t i = 0; i < Items().items->size(); ++i)
            EXPECT_EQ(SavedItems()[i], (*Items().items)[i]->record->data) << "the placed items first, in the board's order";
        std::vector<ItemTypeAndLevel> surplus;
        // The first four entries are the placed items, so the surplus begins at index 4.
        for (size_t i = 4; i < SavedItems().size(); ++i)
            surplus.push_back(SavedItems()[i]->typeAndLevel);
        EXPECT_EQ(surplus, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 5}, {EnumItemType::Apple, 6},
                                                          {EnumItemType::Apple, 7}}))
            << "then the surplus as it was saved";
    }
    // One message for all three items, logged once for the session and not repeated at each save.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "3 saved items could not be placed"), 1);
}

// A loaded item that leaves the board before the session's first save (eaten, merged, sold at once) is gone
// from the save; only items the board never placed are kept as they were.
TEST_F(BoardSave, ASavedItemRemovedBeforeTheSessionsFirstSaveIsNotSavedAgain) {
    StoredData root;
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    root.items->items = {Saved(EnumItemType::Apple, 5, {0, 0}), Saved(EnumItemType::Herb, 1, {1, 0})};
    StoreSave(root);
    StartWithSave(SmallSettings(3, 3));
    Frame();
    ASSERT_EQ(Items().items->size(), 2u);
    Items().DestroyItem(ViewAt({0, 0}), 0.0f);
    Frame();
    // Takes the cell the eaten apple left. The save must then hold 2 - 1 + 1 = 2 items, neither of
    // them the level 5 apple.
    Queue(EnumItemType::Herb, 2, {0, 0});
    Frame();
    Save().PrepareData();

    ASSERT_EQ(SavedItems().size(), 2u);
    for (const auto& item : SavedItems())
        EXPECT_NE(item->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 5));
    // The apple was placed and then removed, which is not the same as never having found a cell.
    // It must not be counted among the items kept for a later session.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "kept in the save as they are"), 0);
}

// Packaged settings that cannot place saved items (a board named active without its configuration, a grid
// smaller than the save's) leave those items in the save as they were, with an error, so mending the
// settings brings them back.
struct UnplaceableCase {
    const char* name;
    std::vector<EnumField> activeFields;
    // How many of the two saved items get onto the board. Whatever the number, both must still be
    // in the save afterwards.
    size_t placed;
};

class SavedItemsWithoutCell : public BoardSave, public ::testing::WithParamInterface<UnplaceableCase> {};

TEST_P(SavedItemsWithoutCell, StayInTheSaveUntouched) {
    StoredData root;
    root.items = std::make_shared<Items::Data::ItemsStoredData>();
    auto outside = Saved(EnumItemType::Herb, 4, {5, 7});
    // A value beyond type and cell, so the test also notices if the item is rebuilt from its basic
    // fields and not kept whole.
    outside->storedCreditItemsCountLeft = 3;
    root.items->items = {Saved(EnumItemType::Apple, 2, {0, 0}), outside};
    StoreSave(root);
    auto settings = SmallSettings(3, 3);
    settings.activeFields = GetParam().activeFields;
    StartWithSave(settings);
    Frame();
    Save().PrepareData();
    Frame();
    // A second save after another frame: the item must survive being written again from a list
    // that was itself produced by a save.
    Save().PrepareData();

    EXPECT_EQ(Items().items->size(), GetParam().placed);
    ASSERT_EQ(SavedItems().size(), 2u);
    // Searches by the saved cell (5, 7), so the item must also keep its position and not be moved
    // to a free cell of the smaller grid.
    const auto kept = std::find_if(SavedItems().begin(), SavedItems().end(), [](const auto& item) {
        return item->position == Common::Vec2Int{5, 7};
    });
    ASSERT_NE(kept, SavedItems().end());
    EXPECT_EQ((*kept)->typeAndLevel, ItemTypeAndLevel(EnumItemType::Herb, 4));
    EXPECT_EQ((*kept)->storedCreditItemsCountLeft, 3);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "kept in the save as they are"), 1);
}

// On the 3 by 3 main board the apple at (0, 0) fits and the herb at (5, 7) does not, so 1 is
// placed. With only the unconfigured board active neither item has a cell, so 0 are. GoogleTest
// builds test names from the row names, which may therefore hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Settings, SavedItemsWithoutCell,
                         ::testing::Values(UnplaceableCase{"SmallerGrid", {EnumField::Main}, 1},
                                           UnplaceableCase{"OnlyAnUnconfiguredBoardActive", {EnumField::Bakery}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
