// The board facade's operations as the default lookups answer them: item lists per key, free cells, switching
// boards, removals by type, replacements, pictures, item texts, generator tables, prices, the Midas hand's test
// and the cells lifted above the cover.
#include "items/BoardTestSupport.h"

#include "items/data/ItemNotFoundException.h"
#include "items/data/ItemSpawnData.h"
#include "items/refs/FieldLayersRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace boardtest;
using Items::Settings::StoredItemsSettings;

namespace {

// Each test starts from a 3 by 3 main board and a second active board, with sell prices by level
// and two tables for one generator. The tests queue spawns or removals, run a frame to have them
// carried out, and then read the facade's answers. What is asked between the queueing and the
// frame shows the pending state, and some expectations depend on exactly that.
class Facade : public BoardTest {
protected:
    void SetUp() override {
        auto settings = SmallSettings(3, 3);
        settings.activeFields = {EnumField::Main, EnumField::Bakery};
        settings.fields[EnumField::Bakery].field = EnumField::Bakery;
        // Prices are by level, the first entry for level 1. Level 5 lies past the three entries
        // and reads the last one, 3.
        settings.coinsForSellingItems = {1, 2, 3};
        // This list replaces the one above once an item has a time of emptying, so the level 1
        // generator then sells for 7 instead of 1.
        settings.coinsForSellingEmptyItems = {7};
        // A second table of the generator for players from level 10 on.
        StoredItemsSettings late = settings.items[2].storedItems[0];
        // The copy above was taken first, so both tables start equal and only their ranges and
        // energy differ. The ranges 1 to 9 and 10 to 20 do not overlap, which leaves one table per
        // player level.
        settings.items[2].storedItems[0].playerLevelsRange = {1, 9};
        late.playerLevelsRange = {10, 20};
        // The energy tells the tables apart in the test: 0 in the first, 4 in this one.
        late.energyForReleasing = 4;
        settings.items[2].storedItems.push_back(late);
        Start(settings);
    }
};

} // namespace

// The lookup by type, level and state returns a pointer and can say "no such list", while the
// broader ones return something that can only be empty. A caller has to test the former for null
// before reading it.
TEST_F(Facade, AnIdentityNeverSeenHasNoListWhileTheOtherQueriesAnswerEmptyLists) {
    ItemsFeature& items = Items();
    EXPECT_TRUE(items.GetItems(EnumField::Bakery).empty());
    EXPECT_TRUE(items.GetItems(EnumField::Main, EnumItemAccessState::Opened).empty());
    EXPECT_TRUE(items.GetItems(EnumField::Main, EnumItemType::Apple, EnumItemAccessState::Opened).empty());
    EXPECT_EQ(items.GetItems(EnumField::Main, {EnumItemType::Apple, 1}, EnumItemAccessState::Opened), nullptr);

    Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    // The list needs an item once to come into being; removing that item empties the list but
    // leaves its key in the index.
    items.DestroyItem(ViewAt({0, 0}), 0.0f);
    Frame();
    const auto* list = items.GetItems(EnumField::Main, {EnumItemType::Apple, 1}, EnumItemAccessState::Opened);
    ASSERT_NE(list, nullptr) << "a list once created for a key stays";
    EXPECT_TRUE(list->empty());
    // Addresses are compared, so an equal copy of the list would fail here.
    EXPECT_EQ(&items.GetItems(EnumField::Main), &items.index.ItemsByField.at(EnumField::Main)) << "the live index list";
}

// A listener may rely on each report being a real change, since asking for the shown board neither
// reports nor touches the previous board.
TEST_F(Facade, ShowingTheBoardAlreadyShownChangesNothing) {
    ItemsFeature& items = Items();
    std::vector<std::pair<EnumField, EnumField>> changes;
    auto connection =
        items.OnFieldChanged.Subscribe([&](EnumField from, EnumField to) { changes.emplace_back(from, to); });
    items.ChangeField(EnumField::Main);
    EXPECT_TRUE(changes.empty());
    // Had the first call gone through, the previous board would be Main here.
    EXPECT_EQ(items.prevField, EnumField::None);
    items.ChangeField(EnumField::Bakery);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(EnumField::Main, EnumField::Bakery));
    EXPECT_EQ(items.prevField, EnumField::Main);
    EXPECT_EQ(items.field, EnumField::Bakery);
}

TEST_F(Facade, RemovingEveryItemOfATypeRemovesItOnEveryBoard) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Queue(EnumItemType::Herb, 1, {1, 0});
    // Built by hand because Queue takes no board. Level 2 differs from the main board's apple, so
    // the removal has to go by type alone.
    auto bakery = std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 2), EnumField::Bakery,
                                             Common::Vec2Int(2, 2), EnumItemAccessState::Opened);
    Items().AddItemInSpawnOrder(
        std::make_shared<Items::Data::ItemSpawnData>(bakery, EnumItemSpawnReason::Bakery, 0.0f));
    // The frame puts all three items on their boards, so the removal meets placed items and not
    // waiting spawns.
    Frame();
    Items().DeleteAllItemByType(EnumItemType::Apple);
    Frame();
    // This list spans the boards: one entry left means both apples are gone, not just the one on
    // the shown board.
    ASSERT_EQ(Items().items->size(), 1u);
    EXPECT_EQ(Items().items->front()->record->data->typeAndLevel.type, EnumItemType::Herb);
}

// The replaced item is Locked and of another level, so the checks show that the new item takes
// over only the cell, not the state or the level.
TEST_F(Facade, ReplacingAnItemPutsAnOpenedItemOfTheOtherKindInItsCell) {
    Queue(EnumItemType::Apple, 3, {1, 1}, EnumItemAccessState::Locked);
    Frame();
    Items().ReplaceItem(ViewAt({1, 1}), {EnumItemType::Herb, 2});
    Frame();
    const ItemRefs* view = ViewAt({1, 1});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Herb, 2));
    EXPECT_EQ(view->record->data->accessState, EnumItemAccessState::Opened);
    EXPECT_EQ(view->record->data->spawnReason, EnumItemSpawnReason::Respawn);
    // One item in all: the old one is gone and does not share the cell with its replacement.
    EXPECT_EQ(Items().items->size(), 1u);
}

TEST_F(Facade, ALevelBeyondTheTypesPicturesIsLoggedAndDrawnWithTheFirstPicture) {
    EXPECT_EQ(Items().GetItemSprite(ItemTypeAndLevel(EnumItemType::Herb, 2), false), "item_herb");
    // Pictures are indexed from 0, so level 9 is looked up as Id 8, the number in the logged
    // error. The fallback is the type's first picture, not its last.
    EXPECT_EQ(Items().GetItemSprite(ItemTypeAndLevel(EnumItemType::Apple, 9), false), "item_apple");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "GetItemSprite: no sprite for item 9-Apple. Id 8"));
    // Unlike GetSettings, which throws for this type, the picture lookup answers an empty name.
    EXPECT_EQ(Items().GetItemSprite(ItemTypeAndLevel(EnumItemType::Owl, 1), false), "") << "a type without settings";
}

TEST_F(Facade, ItemTextsUseTheTypesTextIdAndATypeWithoutSettingsIsNotFound) {
    EXPECT_EQ(Items().ItemToString(ItemTypeAndLevel(EnumItemType::Apple, 3)), "3-apple");
    EXPECT_EQ(Items().GetItemName(EnumItemType::Herb), "herb") << "a key without a translation is its own text";
    // None is a valid question with a null answer; a real type that has no settings throws
    // instead.
    EXPECT_EQ(Items().GetSettings(EnumItemType::None), nullptr);
    EXPECT_THROW(Items().GetSettings(EnumItemType::Owl), Common::Exceptions::ItemNotFoundException);
    // Caught by hand because the text is checked as well as the type; FAIL covers the path on
    // which nothing is thrown.
    try {
        Items().ItemToString(ItemTypeAndLevel(EnumItemType::Owl, 1));
        FAIL() << "no settings for owls";
    } catch (const Common::Exceptions::ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Cant Find Item: Owl");
    }
}

TEST_F(Facade, AGeneratorsTableFollowsThePlayerLevelAtWhichItWasFirstUsed) {
    const ItemTypeAndLevel caldron(EnumItemType::Caldron, 1);
    ASSERT_NE(Items().GetStoredSettings(caldron), nullptr);
    EXPECT_EQ(Items().GetStoredSettings(caldron)->energyForReleasing, 0) << "a new game plays at level 1";
    ItemData used(caldron, EnumField::Main, {0, 0}, EnumItemAccessState::Opened);
    // Level 12 falls into the range 10 to 20, so the second table is chosen although the player is
    // still at level 1.
    used.openedAtPlayerLevel = 12;
    EXPECT_EQ(Items().GetStoredSettings(used)->energyForReleasing, 4);
    EXPECT_EQ(Items().GetStoredSettings(ItemTypeAndLevel(EnumItemType::Caldron, 2)), nullptr) << "no table";
    EXPECT_EQ(Items().GetStoredSettings(ItemTypeAndLevel(EnumItemType::Apple, 1)), nullptr) << "no generator";
}

TEST_F(Facade, SellPricesAreReadByLevelWithTheLastEntryForHigherLevels) {
    struct Case {
        int32_t level;
        int32_t price;
    };
    // Level 1 reads entry 0, level 3 entry 2, and level 5 would need entry 4 of three, so it gets
    // the price of level 3.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{5, 3}})
        EXPECT_EQ(Items().GetItemSellCost(ItemTypeAndLevel(EnumItemType::Apple, c.level)), c.price) << c.level;
    ItemData emptied({EnumItemType::Caldron, 1}, EnumField::Main, {0, 0}, EnumItemAccessState::Opened);
    EXPECT_EQ(Items().GetItemSellCost(emptied), 1) << "never emptied";
    emptied.lastEmptyfiedTicks = StartTicks();
    EXPECT_EQ(Items().GetItemSellCost(emptied), 7);
}

// Each refusal differs from the accepted apple in one respect: the second is Locked, the third is
// a generator.
TEST_F(Facade, OnlyAnOpenedPlainItemCanBeTransformed) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Queue(EnumItemType::Apple, 1, {1, 0}, EnumItemAccessState::Locked);
    Queue(EnumItemType::Caldron, 1, {2, 0});
    Frame();
    EXPECT_TRUE(Items().IsItemCanBeTransformed(ViewAt({0, 0})));
    EXPECT_FALSE(Items().IsItemCanBeTransformed(ViewAt({1, 0})));
    EXPECT_FALSE(Items().IsItemCanBeTransformed(ViewAt({2, 0}))) << "a generator";
}

// The searches and the count follow different moments of a removal: the searches offer the cell as
// soon as the removal is asked for, the count rises only when the frame has taken the view away.
TEST_F(Facade, ACellWhoseItemIsBeingRemovedIsFreeForTheSearchesButNotCountedUntilTheItemIsGone) {
    ItemsFeature& items = Items();
    // Nine items fill the board, so the one cell emptied below is the only possible answer of each
    // search.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            Queue(EnumItemType::Apple, 1, {x, y});
    Frame();
    ASSERT_EQ(items.GetFreeCell(EnumField::Main), nullptr);
    ASSERT_EQ(items.GetFreeCellsCount(EnumField::Main), 0);

    // No frame follows yet, so the removal is only pending during the next three checks.
    items.DestroyItem(ViewAt({1, 2}), 0.0f);
    EXPECT_EQ(items.GetFreeCell(EnumField::Main), items.GetCell(EnumField::Main, {1, 2}));
    EXPECT_EQ(items.GetClosestEmptyCell(EnumField::Main, {0, 0}, {-1, -1}), items.GetCell(EnumField::Main, {1, 2}));
    EXPECT_EQ(items.GetFreeCellsCount(EnumField::Main), 0) << "the view still stands in its cell";
    Frame();
    EXPECT_EQ(items.GetFreeCellsCount(EnumField::Main), 1);
    EXPECT_EQ(items.GetFreeCell(EnumField::Main), items.GetCell(EnumField::Main, {1, 2}));

    // A spawn aimed at the cell takes it for every search at once.
    Queue(EnumItemType::Herb, 1, {1, 2});
    // No frame has run since Queue, so the waiting spawn alone holds the cell. Without that, two
    // spawns could be given the same cell in one frame.
    EXPECT_EQ(items.GetFreeCell(EnumField::Main), nullptr);
    EXPECT_EQ(items.GetClosestEmptyCell(EnumField::Main, {0, 0}, {-1, -1}), nullptr);
    EXPECT_EQ(items.GetFreeCellsCount(EnumField::Main), 0);
}

// Both boards are tried because each has its own overlay layers, and a cell has to go to those of
// its own board.
TEST_F(Facade, ACellShownOnTheOverlayTakesTouchesAboveTheCoverOfItsOwnBoardUntilHidden) {
    ItemsFeature& items = Items();
    for (EnumField field : {EnumField::Main, EnumField::Bakery}) {
        SCOPED_TRACE(static_cast<int>(field));
        Items::Refs::CellRefs* cell = items.GetCell(field, {2, 1});
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->tapCatcher);
        const Items::Refs::FieldLayersRefs* layers = nullptr;
        // Entries can be empty, so each is tested before its board is read.
        for (const auto& entry : items.fieldCellsLayers)
            if (entry && entry->field == field)
                layers = entry.Get();
        ASSERT_NE(layers, nullptr);
        // Taken before the move, since changing the parent could shift the object on the screen.
        const platform::Vector2 at = platform::ui::RectTransform::WorldPosition(*cell->tapCatcher);

        items.ShowCellOnOverlay(cell);
        EXPECT_EQ(cell->tapCatcher->Parent(), layers->overlayLayers[1].Get());
        EXPECT_LT(platform::Vector2::Distance(platform::ui::RectTransform::WorldPosition(*cell->tapCatcher), at), 0.5f)
            << "it stays over its cell";
        items.HideCellFromOverlay(cell);
        // Hiding puts the catcher back under the parent the cell remembers, at the same place on
        // the screen.
        EXPECT_EQ(cell->tapCatcher->Parent(), cell->tapCatcherParent.Get());
        EXPECT_LT(platform::Vector2::Distance(platform::ui::RectTransform::WorldPosition(*cell->tapCatcher), at), 0.5f);
    }
    // Null is accepted by both calls; running through without a crash is the whole check.
    items.ShowCellOnOverlay(nullptr);
    items.HideCellFromOverlay(nullptr);
}
