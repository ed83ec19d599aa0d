// Generators: the tap rule, the stock's credit and balance, the energy charge, the vetoes, the cooldown
// window and the refills, the last item of a generator that vanishes, and the type's fixed first outputs.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/data/ItemGenerationResult.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"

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
        const auto& counts = generator.data->givenItemsCount;
        return std::accumulate(counts.begin(), counts.end(), 0);
    }
};

} // namespace

TEST_F(Generators, TheSecondSelectionGivesIntoTheNearestFreeCellDrawingOnTheBalanceBeforeTheCredit) {
    StartFeatures(SmallSettings(3, 3));
    ItemRefs* caldron = Place(EnumItemType::Caldron, {1, 1});
    ASSERT_EQ(caldron->data->storedCreditItemsCountLeft, 5) << "the first cooldown group's quantities, 3 and 2";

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
        EXPECT_EQ(ViewAt(step.landed)->data, result->item);
        EXPECT_EQ(result->item->spawnReason, EnumItemSpawnReason::Generator);
        EXPECT_EQ(caldron->data->storedCreditItemsCountLeft, step.credit);
        EXPECT_EQ(caldron->data->storedBalanceItemsCountLeft, step.balance);
    }
    EXPECT_EQ(Given(*caldron), 3);
    EXPECT_EQ(caldron->metaData->storedItemGivenTimes, 3);
    EXPECT_EQ(caldron->data->openedAtPlayerLevel, 1);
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
        EXPECT_EQ(hut->data->StoredItemsCountLeft(), c.gives ? 4 : 5) << c.energy;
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
    Items().AddGenerateItemResultListener([&](ItemRefs* item) {
        asked.push_back(item);
        return false;
    });
    TapTwice({1, 1});

    EXPECT_EQ(asked, std::vector<ItemRefs*>{hut});
    EXPECT_EQ(Items().itemGenerationResult, nullptr);
    EXPECT_EQ(hut->data->StoredItemsCountLeft(), 5);
}

TEST_F(Generators, TheCooldownRunsFromTheFirstItemOfTheWindowNotFromTheEmptying) {
    StartFeatures(WithHut(Table({60}, {2})));
    ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
    hut->metaData->openedTimes = 1; // emptied before: the rest is the regular 60 minutes
    Frame();
    ASSERT_EQ(hut->data->cooldownTimeTotalInMinutes, 60.0f);

    TapTwice({1, 1});
    Minutes(10);
    Tap({1, 1});
    Frame();
    Frame();
    ASSERT_EQ(hut->data->StoredItemsCountLeft(), 0);
    EXPECT_NEAR(hut->data->cooldownTimeLeftInMinutes, 50.0f, 0.1f);
    EXPECT_EQ(hut->metaData->openedTimes, 2);

    Tap({1, 1});
    Frame();
    Frame();
    EXPECT_TRUE(Items().itemGenerationResult && !Items().itemGenerationResult->success) << "cooling down";

    Minutes(49.8);
    Frame();
    EXPECT_EQ(hut->data->StoredItemsCountLeft(), 0);
    Minutes(0.3);
    Frame();
    EXPECT_EQ(hut->data->StoredItemsCountLeft(), 2) << "refilled at minute 60, not 70";
    EXPECT_TRUE(hut->data->refilled);
    EXPECT_EQ(ViewAt({1, 1}), hut) << "a generator with cooldowns stays";
}

TEST_F(Generators, AnIdleGeneratorWhoseCreditWasDrawnOnGainsAFreshCreditOnTopOfItsItems) {
    StartFeatures(SmallSettings(3, 3));
    ItemRefs* caldron = Place(EnumItemType::Caldron, {1, 1});
    caldron->metaData->openedTimes = 1;
    TapTwice({1, 1});
    ASSERT_EQ(caldron->data->storedCreditItemsCountLeft, 0);
    ASSERT_EQ(caldron->data->StoredItemsCountLeft(), 4);

    Minutes(59);
    Frame();
    EXPECT_EQ(caldron->data->StoredItemsCountLeft(), 4);
    Minutes(2);
    Frame();
    EXPECT_EQ(caldron->data->storedCreditItemsCountLeft, 5);
    EXPECT_EQ(caldron->data->StoredItemsCountLeft(), 9);
}

TEST_F(Generators, AGeneratorWithoutCooldownsPutsItsLastItemIntoItsOwnCellAndIsGone) {
    StartFeatures(WithHut(Table({}, {1})));
    ItemRefs* hut = Place(EnumItemType::Hut, {1, 1});
    Tap({1, 1});
    Frame();
    Tap({1, 1});
    Frame();
    EXPECT_TRUE(hut->needToDestroy) << "queued in the frame of the tap";
    Frame();
    Frame();
    ASSERT_NE(ViewAt({1, 1}), nullptr);
    EXPECT_EQ(ViewAt({1, 1})->data->typeAndLevel, Apple1);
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
    EXPECT_EQ(hut->data->StoredItemsCountLeft(), 1);
    EXPECT_TRUE(hut->data->refilled);
    Frame();
    EXPECT_EQ(ViewAt({1, 1}), hut);
    EXPECT_EQ(ViewAt({1, 0})->data->typeAndLevel, Apple1) << "its item went to the nearest free cell";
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
