// Generators: the tap rule, the stock's credit and balance, the energy charge, the vetoes, the tables by
// player level and the gate of an active generator, the cooldown window and both refills, the release of a
// refill by itself, the last item of a generator that vanishes or stays, a full board, the type's fixed
// first outputs, and the gingerbread houses that build new ones on their interval.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/data/ItemGenerationResult.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "resources/experience/ExperienceFeature.h"

#include <functional>
#include <limits>
#include <memory>
#include <numeric>

using namespace boardtest;
using Items::Settings::ItemSettings;
using Items::Settings::ItemsSettings;
using Items::Settings::StoredItemsSettings;

namespace {

const ItemTypeAndLevel Apple1{EnumItemType::Apple, 1};
const ItemTypeAndLevel Apple2{EnumItemType::Apple, 2};
const ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};

// A Hut generator of one level with the given table (items Apple 1, weight 1, unless the table has some).
ItemsSettings WithHut(StoredItemsSettings table, std::vector<ItemTypeAndLevel> firstStoredItems = {}) {
    ItemsSettings settings = SmallSettings(3, 3);
    ItemSettings hut;
    hut.type = EnumItemType::Hut;
    hut.id = "hut";
    hut.maxLevel = 1;
    hut.fields = {EnumField::Main};
    hut.sprites = {"item_hut"};
    hut.firstStoredItems = std::move(firstStoredItems);
    table.level = 1;
    if (table.items.empty()) {
        table.items = {Apple1};
        table.itemWeights = {1};
    }
    if (table.itemsCountAtQuantityGroup.empty())
        table.itemsCountAtQuantityGroup = {static_cast<int32_t>(table.items.size())};
    hut.storedItems.push_back(table);
    settings.items.push_back(hut);
    return settings;
}

StoredItemsSettings Table(std::vector<float> cooldowns, std::vector<int32_t> quantities) {
    StoredItemsSettings table(1);
    table.cooldowns = std::move(cooldowns);
    table.quantities = std::move(quantities);
    table.quantityGroupsCountAtCooldownGroup = {1};
    return table;
}

class Generators : public BoardFeaturesTest {
protected:
    ItemRefs* Place(EnumItemType type, Common::Vec2Int cell) {
        Queue(type, 1, cell);
        Frame();
        return ViewAt(cell);
    }
    // The first tap selects, the second gives; the frame after it has the item queued, the next placed.
    void TapTwice(Common::Vec2Int cell) {
        Tap(cell);
        Frame();
        Tap(cell);
        Frame();
        Frame();
    }
    void Minutes(double minutes) { Frame(minutes * 60.0); }
    int32_t Given(const ItemRefs& generator) const {
        const auto& counts = generator.record->data->givenItemsCount;
        return std::accumulate(counts.begin(), counts.end(), 0);
    }
    // The player's level, kept in the scene that outlives the board's so every feature finds it; call before
    // StartFeatures.
    Experience::ExperienceFeature& Player(int32_t level) {
        auto* player = engine.PersistentScene().CreateRoot("Player")->AddComponent<Experience::ExperienceFeature>();
        player->playerLevel = level;
        return *player;
    }
    // Empties the board and selects a corner, so the next tap on a cell only selects it.
    void Clear() {
        for (ItemRefs* view : std::vector<ItemRefs*>(Items().items->begin(), Items().items->end()))
            Items().DestroyItem(view, 0.0f);
        Tap({0, 0});
        Frames(2);
    }
    // Herbs on every free cell of the 3 x 3 board.
    void FillBoard() {
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (!ViewAt({x, y}))
                    Queue(EnumItemType::Herb, 1, {x, y});
        Frame();
        ASSERT_EQ(Occupancy().size(), 9u);
    }
};

} // namespace

TEST_F(Generators, TheSecondSelectionGivesIntoTheNearestFreeCellDrawingOnTheBalanceBeforeTheCredit) {
    StartFeatures(SmallSettings(3, 3));
    ItemRefs* caldron = Place(EnumItemType::Caldron, {1, 1});
    ASSERT_EQ(caldron->record->data->storedCreditItemsCountLeft, 5) << "the first cooldown group's quantities, 3 and 2";

    Tap({1, 1});
    Frame();
    Frame();
    EXPECT_EQ(Occupancy().size(), 1u) << "the first tap only selects";

    struct Step {
        Common::Vec2Int landed;
        int32_t credit, balance;
    };
    // From (1,1) the nearest free cells come in the selection sort's order: (1,0), (0,1), (2,1).
    const Step steps[] = {{{1, 0}, 0, 4}, {{0, 1}, 0, 3}, {{2, 1}, 0, 2}};
    for (const Step& step : steps) {
        Tap({1, 1});
        Frame();
        Frame();
        const auto result = Items().itemGenerationResult;
        ASSERT_TRUE(result && result->success);
        EXPECT_EQ(result->generator, caldron);
        ASSERT_NE(ViewAt(step.landed), nullptr);
        EXPECT_EQ(ViewAt(step.landed)->record->data, result->item);
        EXPECT_EQ(result->item->spawnReason, EnumItemSpawnReason::Generator);
        EXPECT_EQ(caldron->record->data->storedCreditItemsCountLeft, step.credit);
        EXPECT_EQ(caldron->record->data->storedBalanceItemsCountLeft, step.balance);
    }
    EXPECT_EQ(Given(*caldron), 3);
    EXPECT_EQ(caldron->record->metaData->storedItemGivenTimes, 3);
    EXPECT_EQ(caldron->record->data->openedAtPlayerLevel, 1);
}

TEST_F(Generators, EnergyIsChargedPerItemAndShortEnergyGivesNothingUnlessItIsInfinite) {
    StoredItemsSettings table = Table({}, {5});
    table.energyForReleasing = 3;
    StartFeatures(WithHut(table), {.board = {}, .withAudioQueue = false, .withEnergy = true});
    struct Case {
        int32_t energy;
        bool infinite;
        bool gives;
        bool charged;
    };
    const Case cases[] = {{2, false, false, false}, {3, false, true, true}, {0, true, true, false}};
    for (const Case& c : cases) {
        ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
        EnergyMeter().energy = c.energy;
        EnergyMeter().infiniteEnergyEnabled = c.infinite;
        TapTwice({1, 1});

        const auto result = Items().itemGenerationResult;
        ASSERT_TRUE(result) << c.energy;
        EXPECT_EQ(result->success, c.gives) << c.energy;
        EXPECT_EQ(result->notEnoughtEnergy, !c.gives) << c.energy;
        EXPECT_EQ(Occupancy().size(), c.gives ? 2u : 1u) << c.energy;
        EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), c.gives ? 4 : 5) << c.energy;
        const auto posted = EnergyMeter().TakePendingTransactions();
        ASSERT_EQ(posted.size(), c.charged ? 1u : 0u) << c.energy;
        if (c.charged) {
            EXPECT_EQ(posted[0].transaction->delta, -3);
            EXPECT_EQ(posted[0].transaction->category, Energy::Data::EnumEnergyChangeCategory::Generator);
            EXPECT_EQ(posted[0].transaction->id, "generator");
        }
        for (ItemRefs* view : std::vector<ItemRefs*>(Items().items->begin(), Items().items->end()))
            Items().DestroyItem(view, 0.0f);
        Tap({0, 0});
        Frame();
    }
}

TEST_F(Generators, AVetoStopsTheTapBeforeAnyResult) {
    StartFeatures(WithHut(Table({}, {5})));
    ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
    std::vector<ItemRefs*> asked;
    vetoes.Generate(Items(), [&](ItemRefs* item) {
        asked.push_back(item);
        return false;
    });
    TapTwice({1, 1});

    EXPECT_EQ(asked, std::vector<ItemRefs*>{hut});
    EXPECT_EQ(Items().itemGenerationResult, nullptr);
    EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), 5);
}

TEST_F(Generators, TheCooldownRunsFromTheFirstItemOfTheWindowNotFromTheEmptying) {
    StartFeatures(WithHut(Table({60}, {2})));
    ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
    hut->record->metaData->openedTimes = 1; // emptied before: the rest is the regular 60 minutes
    Frame();
    ASSERT_EQ(hut->record->data->cooldownTimeTotalInMinutes, 60.0f);

    TapTwice({1, 1});
    Minutes(10);
    Tap({1, 1});
    Frame();
    Frame();
    ASSERT_EQ(hut->record->data->StoredItemsCountLeft(), 0);
    EXPECT_NEAR(hut->record->data->cooldownTimeLeftInMinutes, 50.0f, 0.1f);
    EXPECT_EQ(hut->record->metaData->openedTimes, 2);

    Tap({1, 1});
    Frame();
    Frame();
    EXPECT_TRUE(Items().itemGenerationResult && !Items().itemGenerationResult->success) << "cooling down";

    Minutes(49.8);
    Frame();
    EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), 0);
    Minutes(0.3);
    Frame();
    EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), 2) << "refilled at minute 60, not 70";
    EXPECT_TRUE(hut->record->data->refilled);
    EXPECT_EQ(ViewAt({1, 1}), hut) << "a generator with cooldowns stays";
}

TEST_F(Generators, AnIdleGeneratorWhoseCreditWasDrawnOnGainsAFreshCreditOnTopOfItsItems) {
    StartFeatures(SmallSettings(3, 3));
    ItemRefs* caldron = Place(EnumItemType::Caldron, {1, 1});
    caldron->record->metaData->openedTimes = 1;
    TapTwice({1, 1});
    ASSERT_EQ(caldron->record->data->storedCreditItemsCountLeft, 0);
    ASSERT_EQ(caldron->record->data->StoredItemsCountLeft(), 4);

    Minutes(59);
    Frame();
    EXPECT_EQ(caldron->record->data->StoredItemsCountLeft(), 4);
    Minutes(2);
    Frame();
    EXPECT_EQ(caldron->record->data->storedCreditItemsCountLeft, 5);
    EXPECT_EQ(caldron->record->data->StoredItemsCountLeft(), 9);
}

TEST_F(Generators, AGeneratorWithoutCooldownsPutsItsLastItemIntoItsOwnCellAndIsGone) {
    StartFeatures(WithHut(Table({}, {1})));
    ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
    Tap({1, 1});
    Frame();
    const auto hutData = hut->record->data;
    Tap({1, 1});
    Frame();
    // The view may already be back in its pool: the board no longer holds the hut as a live item.
    EXPECT_TRUE(std::none_of(Items().items->begin(), Items().items->end(), [&](const ItemRefs* view) {
        return view && view->record->data == hutData && !view->record->needToDestroy;
    })) << "queued in the frame of the tap";
    Frame();
    Frame();
    ASSERT_NE(ViewAt({1, 1}), nullptr);
    EXPECT_EQ(ViewAt({1, 1})->record->data->typeAndLevel, Apple1);
    EXPECT_EQ(Occupancy().size(), 1u);
}

TEST_F(Generators, ARefillIfEmptyGeneratorIsFullAgainOneFrameAfterItsLastItemAndStays) {
    StoredItemsSettings table = Table({}, {1});
    table.refillIfEmpty = true;
    StartFeatures(WithHut(table));
    ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
    Tap({1, 1});
    Frame();
    Tap({1, 1});
    Frame();
    EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), 1);
    EXPECT_TRUE(hut->record->data->refilled);
    Frame();
    EXPECT_EQ(ViewAt({1, 1}), hut);
    EXPECT_EQ(ViewAt({1, 0})->record->data->typeAndLevel, Apple1) << "its item went to the nearest free cell";
}

TEST_F(Generators, TheTypesFirstOutputsFollowItsFixedListAcrossGenerators) {
    StoredItemsSettings table = Table({}, {3});
    StartFeatures(WithHut(table, {Herb1, Apple2}));
    Place(EnumItemType::Hut, {0, 0});
    Place(EnumItemType::Hut, {2, 2});
    TapTwice({0, 0});
    EXPECT_EQ(Items().itemGenerationResult->item->typeAndLevel, Herb1);
    TapTwice({2, 2});
    EXPECT_EQ(Items().itemGenerationResult->item->typeAndLevel, Apple2);
    Tap({2, 2});
    Frame();
    Frame();
    EXPECT_EQ(Items().itemGenerationResult->item->typeAndLevel, Apple1) << "then the table";
}

TEST_F(Generators, OnALevelUpAnUnusedGeneratorTakesTheNewLevelsTableAndAUsedOneKeepsItsOwn) {
    StoredItemsSettings early = Table({}, {5});
    early.playerLevelsRange = {0, 4};
    StoredItemsSettings late = Table({}, {5});
    late.level = 1;
    late.playerLevelsRange = {5, std::numeric_limits<int32_t>::max()};
    late.items = {Herb1};
    late.itemWeights = {1};
    late.itemsCountAtQuantityGroup = {1};
    ItemsSettings settings = WithHut(early);
    settings.items.back().storedItems.push_back(late);
    Experience::ExperienceFeature& player = Player(4);
    StartFeatures(settings);
    ItemRefs* used = Place(EnumItemType::Hut, {0, 0});
    ItemRefs* unused = Place(EnumItemType::Hut, {2, 2});
    TapTwice({0, 0});
    ASSERT_EQ(Items().itemGenerationResult->item->typeAndLevel, Apple1);
    ASSERT_EQ(used->record->data->openedAtPlayerLevel, 4);

    player.playerLevel = 5;
    Frame();
    ASSERT_NE(unused->record->storedSettings, nullptr);
    EXPECT_EQ(unused->record->storedSettings->playerLevelsRange.x, 5) << "never used: the table of the new level";
    ASSERT_NE(used->record->storedSettings, nullptr);
    EXPECT_EQ(used->record->storedSettings->playerLevelsRange.x, 0) << "first used at level 4";

    TapTwice({2, 2});
    EXPECT_EQ(Items().itemGenerationResult->item->typeAndLevel, Herb1);
    EXPECT_EQ(unused->record->data->openedAtPlayerLevel, 5);
    TapTwice({0, 0});
    EXPECT_EQ(Items().itemGenerationResult->item->typeAndLevel, Apple1);
}

TEST_F(Generators, OnlyAnOpenedGeneratorWithItemsAtItsTypesPlayerLevelGives) {
    ItemsSettings settings = WithHut(Table({}, {5}));
    settings.items.back().minPlayerLevelToBecomeGenerator = 3;
    Experience::ExperienceFeature& player = Player(1);
    StartFeatures(settings);
    struct Case {
        const char* what;
        int32_t playerLevel;
        EnumItemAccessState state;
        bool gives;
    };
    const Case cases[] = {
        {"below the type's level", 2, EnumItemAccessState::Opened, false},
        {"at the type's level", 3, EnumItemAccessState::Opened, true},
        {"above it", 7, EnumItemAccessState::Opened, true},
        {"locked", 3, EnumItemAccessState::Locked, false},
    };
    for (const Case& c : cases) {
        player.playerLevel = c.playerLevel;
        Queue(EnumItemType::Hut, 1, {1, 1}, c.state);
        Frame();
        ItemRefs* hut = ViewAt({1, 1});
        ASSERT_NE(hut, nullptr) << c.what;
        Frame();
        EXPECT_EQ(hut->record->canGenerate, c.gives) << c.what;

        TapTwice({1, 1});
        const auto result = Items().itemGenerationResult;
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->generator, hut) << c.what;
        EXPECT_EQ(result->success, c.gives) << c.what;
        EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), c.gives ? 4 : 5) << c.what;
        EXPECT_EQ(Occupancy().size(), c.gives ? 2u : 1u) << c.what;
        Clear();
    }
}

TEST_F(Generators, AGeneratorThatGivesAfterItsCooldownReleasesEachRefillOneItemAFrameByItself) {
    StoredItemsSettings table = Table({60}, {3});
    table.generateAfterCooldown = true;
    StartFeatures(WithHut(table));
    ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
    hut->record->metaData->openedTimes = 1; // emptied before: the rest is the regular 60 minutes
    Frames(3);
    EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), 3) << "the stock it came with waits for taps";

    TapTwice({1, 1});
    for (int i = 0; i < 2; ++i) {
        Tap({1, 1});
        Frames(2);
    }
    ASSERT_EQ(hut->record->data->StoredItemsCountLeft(), 0);
    ASSERT_EQ(Occupancy().size(), 4u);
    int selections = 0;
    auto selectionChanged =
        Items().OnCellSelectionChanged.Subscribe([&selections](const Items::Logic::CellSelection&) { ++selections; });

    Minutes(59);
    Frame();
    EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), 0);
    Minutes(1.5);
    for (int i = 0; i < 2 && !hut->record->data->refilled; ++i)
        Frame();
    ASSERT_TRUE(hut->record->data->refilled);
    int32_t left = hut->record->data->StoredItemsCountLeft();
    ASSERT_GT(left, 0);
    while (left > 0) {
        Frame();
        EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), left - 1) << "one item a frame";
        left = hut->record->data->StoredItemsCountLeft();
        if (HasFailure())
            break;
    }
    Frames(3);
    EXPECT_EQ(Occupancy().size(), 7u) << "the three items of the refill, each in a cell of its own";
    EXPECT_EQ(selections, 0) << "without a tap";
    EXPECT_EQ(ViewAt({1, 1}), hut);
}

TEST_F(Generators, AfterTheSecondRestTheCreditIsTheSecondQuantityAlone) {
    // Credits: 2 after 60 idle minutes, 5 (not 2 + 5, nor 5 + 7) after 120.
    StoredItemsSettings table = Table({60, 120}, {2, 5, 7});
    table.items = {Apple1, Herb1, Apple2};
    table.itemWeights = {1, 1, 1};
    table.itemsCountAtQuantityGroup = {1, 1, 1};
    StartFeatures(WithHut(table));
    struct Case {
        double idleMinutes;
        int32_t credit;
    };
    const Case cases[] = {{59, 0}, {61, 2}, {119, 2}, {121, 5}};
    for (const Case& c : cases) {
        ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
        hut->record->metaData->openedTimes = 1;
        TapTwice({1, 1});
        ASSERT_EQ(hut->record->data->storedCreditItemsCountLeft, 0) << c.idleMinutes;
        ASSERT_EQ(hut->record->data->storedBalanceItemsCountLeft, 1) << c.idleMinutes;
        ASSERT_EQ(Given(*hut), 1) << c.idleMinutes;
        hut->record->data->refilled = false;

        Minutes(c.idleMinutes);
        Frame();
        EXPECT_EQ(hut->record->data->storedCreditItemsCountLeft, c.credit) << c.idleMinutes;
        EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), 1 + c.credit)
            << c.idleMinutes << ": on top of the balance";
        EXPECT_EQ(hut->record->data->refilled, c.credit > 0) << c.idleMinutes;
        EXPECT_EQ(Given(*hut), c.credit > 0 ? 0 : 1) << c.idleMinutes << ": the counters start over";
        Clear();
    }
}

TEST_F(Generators, OnAFullBoardOnlyALastItemThatTakesTheGeneratorsOwnCellIsGivenAndPaidFor) {
    StoredItemsSettings table = Table({}, {5});
    table.energyForReleasing = 3;
    StartFeatures(WithHut(table), {.board = {}, .withAudioQueue = false, .withEnergy = true});
    struct Case {
        const char* what;
        int32_t stock;
        bool gives;
    };
    const Case cases[] = {{"items left", 5, false}, {"its last item, after which it vanishes", 1, true}};
    for (const Case& c : cases) {
        ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
        hut->record->data->SetStoredItemsCountLeft(c.stock);
        FillBoard();
        EnergyMeter().energy = 10;
        EnergyMeter().TakePendingTransactions();
        const int64_t lastUse = hut->record->data->lastUseTicks;
        // Kept here: the hut's view is gone once it has given its last item.
        const auto hutMeta = hut->record->metaData;
        TapTwice({1, 1});

        const auto result = Items().itemGenerationResult;
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->success, c.gives) << c.what;
        EXPECT_FALSE(result->notEnoughtEnergy) << c.what;
        EXPECT_EQ(EnergyMeter().TakePendingTransactions().size(), c.gives ? 1u : 0u) << c.what;
        EXPECT_EQ(hutMeta->storedItemGivenTimes, c.gives ? 1 : 0) << c.what;
        if (c.gives) {
            ASSERT_NE(ViewAt({1, 1}), nullptr) << c.what;
            EXPECT_EQ(ViewAt({1, 1})->record->data, result->item) << c.what;
        } else {
            EXPECT_EQ(ViewAt({1, 1}), hut) << c.what;
            EXPECT_EQ(hut->record->data->StoredItemsCountLeft(), 5) << c.what;
            EXPECT_EQ(Given(*hut), 0) << c.what;
            EXPECT_EQ(hut->record->data->openedAtPlayerLevel, 0) << c.what;
            EXPECT_EQ(hut->record->data->lastUseTicks, lastUse) << c.what;
        }
        EXPECT_EQ(Occupancy().size(), 9u) << c.what;
        EXPECT_FALSE(log.Has(platform::LogLevel::Error, "no cell is free")) << c.what;
        Clear();
    }
}

TEST_F(Generators, AGeneratorThatStaysWhenEmptyGivesItsLastItemIntoAFreeCellNotItsOwn) {
    // It comes empty; only a refill would let it go once it is empty again.
    StoredItemsSettings table = Table({60}, {1});
    table.destroyIfEmpty = true;
    table.spawnEmpty = true;
    StartFeatures(WithHut(table));
    struct Case {
        const char* what;
        bool refilled;
        Common::Vec2Int landed;
        bool stays;
    };
    const Case cases[] = {
        {"never refilled: it keeps its cell", false, {1, 0}, true},
        {"refilled before: it is destroyed", true, {1, 1}, false},
    };
    for (const Case& c : cases) {
        // One item left, back from the inventory.
        auto data = Queue(EnumItemType::Hut, 1, {1, 1}, EnumItemAccessState::Opened, EnumItemSpawnReason::Storage);
        data->storedBalanceItemsCountLeft = 1;
        data->givenItemsCount = {0};
        data->refilled = c.refilled;
        Frame();
        ItemRefs* hut = ViewAt({1, 1});
        ASSERT_NE(hut, nullptr) << c.what;
        ASSERT_EQ(hut->record->data->StoredItemsCountLeft(), 1) << c.what;

        TapTwice({1, 1});
        const auto result = Items().itemGenerationResult;
        ASSERT_TRUE(result && result->success) << c.what;
        ASSERT_NE(ViewAt(c.landed), nullptr) << c.what;
        EXPECT_EQ(ViewAt(c.landed)->record->data, result->item) << c.what;
        EXPECT_EQ(result->item->position, c.landed) << c.what;
        Frames(2);
        EXPECT_EQ(ViewAt({1, 1}) == hut, c.stays) << c.what;
        EXPECT_EQ(Occupancy().size(), c.stays ? 2u : 1u) << c.what;
        EXPECT_FALSE(log.Has(platform::LogLevel::Error, "is moved from")) << c.what << ": no item was sent onto it";
        Clear();
    }
}

namespace {

// Gingerbread houses that build a new house every 10 minutes; their own stock is never drawn on.
ItemsSettings WithGingerbreadHouses() {
    ItemsSettings settings = SmallSettings(3, 3);
    settings.gingerbreadHouseAutoGeneratorCooldown = 10;
    ItemSettings house = Chain(EnumItemType::GingerbreadHouse, "gingerbread", 2);
    StoredItemsSettings table = Table({}, {1});
    table.items = {Apple1};
    table.itemWeights = {1};
    table.itemsCountAtQuantityGroup = {1};
    table.noDestroyIfEmpty = true;
    house.storedItems.push_back(table);
    settings.items.push_back(house);
    return settings;
}

} // namespace

TEST_F(Generators, AnOpenedGingerbreadHouseBuildsANewOneNearItOnItsIntervalFreeOfEnergyAndStock) {
    StartFeatures(WithGingerbreadHouses(), {.board = {}, .withAudioQueue = false, .withEnergy = true});
    EnergyMeter().energy = 0;
    ItemRefs* house = Place(EnumItemType::GingerbreadHouse, {1, 1});
    Queue(EnumItemType::GingerbreadHouse, 1, {2, 2}, EnumItemAccessState::Locked);
    Frame();
    ASSERT_EQ(Occupancy().size(), 2u);

    Minutes(9.9);
    Frame();
    EXPECT_EQ(Occupancy().size(), 2u) << "not yet";
    Minutes(0.2);
    const int64_t built = engine.Clock().UtcNowTicks();
    Frame();
    ASSERT_EQ(Occupancy().size(), 3u) << "only the opened house builds";
    ItemRefs* first = ViewAt({1, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->record->data->typeAndLevel, (ItemTypeAndLevel{EnumItemType::GingerbreadHouse, 1}));
    EXPECT_EQ(first->record->data->accessState, EnumItemAccessState::Opened);
    EXPECT_EQ(first->record->data->spawnReason, EnumItemSpawnReason::Generator);
    EXPECT_NEAR(static_cast<double>(house->record->data->lastAutoGenerationTicks - built) / platform::TicksPerSecond,
                0.0, 0.1);
    EXPECT_EQ(house->record->data->StoredItemsCountLeft(), 1);
    EXPECT_EQ(Given(*house), 0);
    EXPECT_TRUE(EnergyMeter().TakePendingTransactions().empty());

    Minutes(10.1);
    Frames(2);
    EXPECT_EQ(Occupancy().size(), 5u) << "the new house builds too";
}

TEST_F(Generators, GingerbreadHousesStopBuildingWhenTheBoardIsFull) {
    StartFeatures(WithGingerbreadHouses());
    Place(EnumItemType::GingerbreadHouse, {1, 1});
    const size_t expected[] = {2, 4, 8, 9, 9};
    for (size_t houses : expected) {
        Minutes(10.1);
        Frames(2);
        EXPECT_EQ(Occupancy().size(), houses);
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// The refill steps look only at the generators the frame's walk over the board found: each change of which
// items have a table must be seen in the frame it happens.
TEST_F(Generators, TheRefillsSeeEveryChangeOfTheBoardsGeneratorsInTheFrameItHappens) {
    StoredItemsSettings early = Table({}, {2});
    early.refillIfEmpty = true;
    early.playerLevelsRange = {5, std::numeric_limits<int32_t>::max()};
    Experience::ExperienceFeature& player = Player(4);
    StartFeatures(WithHut(early));

    ItemRefs* tableless = Place(EnumItemType::Hut, {0, 0});
    ASSERT_NE(tableless, nullptr);
    ASSERT_EQ(tableless->record->storedSettings, nullptr) << "no table below level 5";
    ItemRefs* doomed = Place(EnumItemType::Apple, {2, 2});
    ASSERT_NE(doomed, nullptr);

    // Each change returns the saved data of the item to look at.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<ItemData>()> change;
        int32_t stockAfterAFrame;
    };
    const Case cases[] = {
        {"a hut that takes a table on a level up is refilled in that frame",
         [&] {
             player.playerLevel = 5;
             return tableless->record->data;
         },
         2},
        {"a hut emptied is full again after a frame",
         [&] {
             tableless->record->data->SetStoredItemsCountLeft(0);
             return tableless->record->data;
         },
         2},
        {"a hut on its way out is not refilled",
         [&] {
             auto data = tableless->record->data;
             data->SetStoredItemsCountLeft(0);
             Items().DestroyItem(tableless, 0.0f);
             return data;
         },
         0},
        {"a hut spawned where an apple was is served from its first frame on the board",
         [&]() -> std::shared_ptr<ItemData> {
             Items().DestroyItem(doomed, 0.0f);
             Frame();
             Queue(EnumItemType::Hut, 1, {2, 2});
             Frame();
             ItemRefs* hut = ViewAt({2, 2});
             if (!hut)
                 return nullptr;
             hut->record->data->SetStoredItemsCountLeft(0);
             return hut->record->data;
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<ItemData> watched = c.change();
        ASSERT_NE(watched, nullptr);
        ASSERT_EQ(watched->StoredItemsCountLeft(), 0) << "empty before the frame";
        Frame();
        EXPECT_EQ(watched->StoredItemsCountLeft(), c.stockAfterAFrame);
    }
}
