// The bakery shop in a running game: each purchase pays for and grants exactly what was bought (a purchase
// completed later, its coins made up with emeralds, grants its own row, never the row tapped last), an
// appliance at its top level takes no money, a dough pack's count is the pack's own, the menu upgrade raises
// the menu once, the elves' free one comes back after a UTC midnight, a saved level list that lacks types is
// completed, and the board's elves and dragons do their work.
#include "events/bakery/BakeryElfLogic.h"
#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryMatchLogic.h"
#include "events/bakery/BakerySaveAndLoadDataLogic.h"
#include "events/bakery/BakeryShopFeature.h"
#include "events/bakery/BakeryUnsortedLogic.h"
#include "events/bakery/BakeryUpgradesCallbacksLogic.h"
#include "events/bakery/DragonsLogic.h"
#include "events/bakery/ITutorialProgress.h"
#include "events/bakery/views/BakeryMenuUpgradeViewLogic.h"
#include "events/bakery/views/BakeryShopBuyBakerLogic.h"
#include "events/bakery/views/BakeryShopViewLogic.h"
#include "items/ChestBatchesSent.h"

#include "events/game-events/GameEventsBuilder.h"
#include "resources/ResourcesTestSupport.h"
#include "support/FakeViews.h"

#include "game/save/StoredDataRecords.h"
#include "items/refs/ItemRefs.h"
#include "wallet/currency/CurrencyTransaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Bakery::BakeryFeature;
using Bakery::BakeryItemData;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Shop::Data::EnumCurrencyType;

constexpr double Hours = 3600.0;

// The tutorial as the bakery sees it: every step asked for is complete.
class DoneTutorial : public framework::SingleBehaviour, public Bakery::ITutorialProgress {
public:
    bool IsStepComplete(int32_t) const override { return true; }
    int32_t CompleteStepsCount() const override { return 100; }
    int32_t CurrentStepType() const override { return 0; }
};

const BakeryItemData StoveRow{{EnumItemType::Stove, 1}, 0, "bakery_shop_stove", "bakery_shop_stove_desc", true};
const BakeryItemData DragonRow{{EnumItemType::DragonIce, 1}, 0, "DragonIce", "", false};

class BakeryShopTest : public resourcestest::ResourcesTest {
protected:
    SceneTweak BakeryScene() {
        return [](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            platform::GameObject* root = scene.CreateRoot("Bakery");
            auto* bakery = root->AddComponent<BakeryFeature>();
            Bakery::Settings::BakerySettings& s = bakery->settings;
            s.bakeryEventDurationInDays = 7;
            s.menus = {{1, {{{EnumItemType::Bun, 1}, 1, 1, 1, 1}}}, {2, {{{EnumItemType::Bun, 2}, 1, 1, 1, 1}}}};
            s.pricesData.menuUpgradesCosts = {20, 60};
            s.pricesData.costsData = {{EnumItemType::Stove, {40, 90}, EnumCurrencyType::Coins},
                                      {EnumItemType::Cooker, {40, 90}, EnumCurrencyType::Coins},
                                      {EnumItemType::Fridge, {40, 90}, EnumCurrencyType::Coins},
                                      {EnumItemType::DragonIce, {5}, EnumCurrencyType::Emeralds},
                                      {EnumItemType::DragonFire, {5}, EnumCurrencyType::Emeralds},
                                      {EnumItemType::DragonFruit, {5}, EnumCurrencyType::Emeralds},
                                      {EnumItemType::Dough, {10, 45, 80}, EnumCurrencyType::Coins}};
            s.dragonIceCooldowns = {2, 5, 15};
            s.bakeryElfPrices = {10, 20};
            s.bakeryElfUsageCount = 2;
            root->AddComponent<Bakery::BakeryShopFeature>();
            root->AddComponent<DoneTutorial>();
            root->AddComponent<Bakery::BakerySaveAndLoadDataLogic>();
            root->AddComponent<Bakery::BakeryUpgradesCallbacksLogic>();
            root->AddComponent<Bakery::BakeryUnsortedLogic>();
            root->AddComponent<Bakery::Views::BakeryShopViewLogic>();
            root->AddComponent<Bakery::Views::BakeryMenuUpgradeViewLogic>();
            root->AddComponent<Bakery::Views::BakeryShopBuyBakerLogic>();
            root->AddComponent<Bakery::BakeryElfLogic>();
            root->AddComponent<Bakery::BakeryMatchLogic>();
            root->AddComponent<Bakery::DragonsLogic>();
            GameEvents::BuildGameEvents(scene);
        };
    }
    void StartBakery() {
        Start(BakeryScene());
        Bakery().SetEventState(Bakery::Data::EnumBakeryState::InProgress);
        Bakery().startTicks = Get<Time::TimeFeature>().now;
        Board().ChangeField(EnumField::Bakery);
        Frames(3);
    }
    BakeryFeature& Bakery() { return Get<BakeryFeature>(); }
    Bakery::Views::BakeryShopViewLogic& ShopLogic() { return Get<Bakery::Views::BakeryShopViewLogic>(); }
    void SetBalance(int32_t coins, int32_t emeralds) {
        Shop().SetCurrencyAmount(EnumCurrencyType::Coins, coins, false);
        Shop().SetCurrencyAmount(EnumCurrencyType::Emeralds, emeralds, false);
        Frame();
    }
    // Every item sent to the Bakery board's chest since the start, by identity.
    int32_t InBakeryChest(ItemTypeAndLevel item) {
        int32_t count = 0;
        for (const auto& batch : chesttest::SentChestBatches(Board()))
            if (batch.field == EnumField::Bakery)
                for (const Items::Data::ItemInChestData& sent : batch.items)
                    count += sent.item == item ? 1 : 0;
        return count;
    }
    Items::Refs::ItemRefs* PlaceOnBakery(ItemTypeAndLevel item, Items::Data::EnumItemSpawnReason reason) {
        Items::Refs::CellRefs* cell = Board().GetFreeCell(EnumField::Bakery);
        auto data = std::make_shared<Items::Data::ItemData>(item, EnumField::Bakery, cell->position,
                                                            EnumItemAccessState::Opened);
        Board().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(data, reason, 0.0f));
        Frames(2);
        return Board().GetItem(EnumField::Bakery, cell->position);
    }
    int32_t OnBakery(EnumItemType type, int32_t level) {
        int32_t count = 0;
        for (Items::Refs::ItemRefs* view : Board().GetItems(EnumField::Bakery))
            count += view->record->data && view->record->data->typeAndLevel == ItemTypeAndLevel{type, level} ? 1 : 0;
        return count;
    }
};

TEST_F(BakeryShopTest, ARowPurchasePaysItsLadderPriceAndRaisesTheLevelOnceOnlyWhenPaid) {
    StartBakery();
    SetBalance(100, 10);
    ShopLogic().BuyRow(StoveRow, nullptr);
    EXPECT_EQ(Shop().money, 60);
    EXPECT_EQ(Bakery().GetEventItemLevel(EnumItemType::Stove), 1);
    EXPECT_EQ(Board().GetItemMaxKnownLevel(EnumItemType::Stove), 2);
    // Not enough coins: nothing charged, nothing raised.
    ShopLogic().BuyRow(StoveRow, nullptr);
    EXPECT_EQ(Shop().money, 60);
    EXPECT_EQ(Bakery().GetEventItemLevel(EnumItemType::Stove), 1);
    SetBalance(200, 10);
    ShopLogic().BuyRow(StoveRow, nullptr);
    EXPECT_EQ(Shop().money, 110);
    EXPECT_EQ(Bakery().GetEventItemLevel(EnumItemType::Stove), 2);
    // At the top the row takes no money.
    ShopLogic().BuyRow(StoveRow, nullptr);
    ShopLogic().BuyRow(BakeryItemData{{EnumItemType::Stove, 1}, 0, "x", "", false}, nullptr);
    EXPECT_EQ(Shop().money, 110);
    EXPECT_EQ(Bakery().GetEventItemLevel(EnumItemType::Stove), 2);
    // A dragon goes to the Bakery board's chest, also at its top level.
    ShopLogic().BuyRow(DragonRow, nullptr);
    ShopLogic().BuyRow(DragonRow, nullptr);
    EXPECT_EQ(Shop().emeralds, 0);
    EXPECT_EQ(InBakeryChest({EnumItemType::DragonIce, 1}), 2);
}

TEST_F(BakeryShopTest, APurchaseCompletedLaterGrantsItsOwnRowNotTheOneTappedLast) {
    StartBakery();
    // The stove's next upgrade costs 90 coins, the pack of five dough 45.
    Bakery().SetEventItemLevel(EnumItemType::Stove, 1);
    SetBalance(50, 0);
    // The stove is short of coins; its failed spend waits for the emeralds' offer.
    Shop::Logic::ShopFeature::TransactionPtr waiting;
    framework::Connection failed = Shop().OnTransactionFailed.Subscribe(
        [&](const Shop::Logic::ShopFeature::TransactionPtr& transaction) { waiting = transaction; });
    ShopLogic().BuyRow(StoveRow, nullptr);
    failed.Disconnect();
    ASSERT_TRUE(waiting);
    // Then a dough pack of five is tapped and paid.
    ShopLogic().BuyDough(1, nullptr);
    Frames(2);
    EXPECT_EQ(InBakeryChest({EnumItemType::Dough, 1}), 5);
    // The stove's spend is completed (as the emeralds' offer does): the stove is raised, no more dough.
    Shop().CompleteTransaction(waiting);
    Frames(2);
    EXPECT_EQ(Bakery().GetEventItemLevel(EnumItemType::Stove), 2);
    EXPECT_EQ(InBakeryChest({EnumItemType::Dough, 1}), 5);
}

TEST_F(BakeryShopTest, EachDoughPackGivesItsOwnCountForItsOwnPrice) {
    StartBakery();
    SetBalance(200, 0);
    ShopLogic().BuyDough(2, nullptr);
    ShopLogic().BuyDough(0, nullptr);
    EXPECT_EQ(Shop().money, 200 - 80 - 10);
    EXPECT_EQ(InBakeryChest({EnumItemType::Dough, 1}), 11);
}

TEST_F(BakeryShopTest, TheMenuUpgradeRaisesTheMenuOnceAndStopsAtTheLastMenu) {
    StartBakery();
    SetBalance(100, 0);
    Bakery().currentStaticTask = 3;
    auto& upgrade = Get<Bakery::Views::BakeryMenuUpgradeViewLogic>();
    upgrade.BuyUpgrade();
    EXPECT_EQ(Bakery().menuLevel, 1);
    EXPECT_EQ(Bakery().currentStaticTask, 0);
    EXPECT_EQ(Shop().money, 80);
    upgrade.BuyUpgrade();
    upgrade.BuyUpgrade();
    EXPECT_EQ(Bakery().menuLevel, 2);
    EXPECT_EQ(Shop().money, 20);
    // The bought menus are in the save at once.
    ASSERT_TRUE(Save().data && Save().data->bakery);
    EXPECT_EQ(Save().data->bakery->menuLevel, 2);
}

TEST_F(BakeryShopTest, TheFirstElfOfEachUtcDayIsFreeThenTheLadderClimbs) {
    StartBakery();
    SetBalance(0, 100);
    Bakery().menuLevel = 4;
    Frames(2);
    auto& elves = Get<Bakery::Views::BakeryShopBuyBakerLogic>();
    ASSERT_TRUE(elves.IsShopActivated());
    EXPECT_TRUE(elves.CheckIsElfBakerIsFreeNow());
    std::vector<int32_t> prices;
    for (int i = 0; i < 4; ++i) {
        prices.push_back(elves.Price());
        elves.OnBuyBakeryElf();
    }
    EXPECT_EQ(prices, (std::vector<int32_t>{0, 10, 20, 20}));
    EXPECT_EQ(Shop().emeralds, 50);
    EXPECT_EQ(InBakeryChest({EnumItemType::BakeryElf, 1}), 4);
    EXPECT_FALSE(elves.CheckIsElfBakerIsFreeNow());
    // The test day starts at 08:00 UTC: 16 hours later it is the next day.
    Advance(16 * Hours + 60);
    EXPECT_EQ(elves.Price(), 0);
    EXPECT_TRUE(elves.CheckIsElfBakerIsFreeNow());
    EXPECT_EQ(Bakery().bakeryElfPurchaseCount, 0);
}

TEST_F(BakeryShopTest, ASavedLevelListThatLacksTypesIsCompletedAtLevelZero) {
    StartBakery();
    // A save written with only the stove's level (an older or damaged record).
    Bakery().itemsLevelsData = {{EnumItemType::Stove, 1}};
    Restart(60, BakeryScene());
    for (EnumItemType type : Bakery::BakeryUpgradesCallbacksLogic::ItemTypes)
        EXPECT_EQ(Bakery().GetEventItemLevel(type), type == EnumItemType::Stove ? 1 : 0) << static_cast<int>(type);
    EXPECT_EQ(Bakery().itemsLevelsData.size(), 6u);
    EXPECT_EQ(Bakery().lastItemsLevelsData.size(), 6u);
}

TEST_F(BakeryShopTest, AWorkingElfRaisesGeneratedGoodsTwoLevelsAndIsUsedUp) {
    StartBakery();
    const int32_t buns = OnBakery(EnumItemType::Bun, 1);
    Items::Refs::ItemRefs* elf = PlaceOnBakery({EnumItemType::BakeryElf, 1}, Items::Data::EnumItemSpawnReason::Chest);
    ASSERT_TRUE(elf && elf->record->data);
    EXPECT_EQ(elf->record->data->usagesLeft, 2);
    PlaceOnBakery({EnumItemType::Bun, 1}, Items::Data::EnumItemSpawnReason::Generator);
    EXPECT_EQ(OnBakery(EnumItemType::Bun, 3), 1);
    EXPECT_EQ(elf->record->data->usagesLeft, 1);
    // Dough and goods that come for another reason are left as they are.
    PlaceOnBakery({EnumItemType::Dough, 1}, Items::Data::EnumItemSpawnReason::Generator);
    PlaceOnBakery({EnumItemType::Bun, 1}, Items::Data::EnumItemSpawnReason::Chest);
    EXPECT_EQ(OnBakery(EnumItemType::Dough, 1), 1);
    EXPECT_EQ(OnBakery(EnumItemType::Bun, 1), buns + 1);
    PlaceOnBakery({EnumItemType::Bun, 1}, Items::Data::EnumItemSpawnReason::Generator);
    EXPECT_EQ(OnBakery(EnumItemType::Bun, 3), 2);
    Frames(2);
    EXPECT_EQ(OnBakery(EnumItemType::BakeryElf, 1), 0);
    // With no elf left, goods come at their own level.
    PlaceOnBakery({EnumItemType::Bun, 1}, Items::Data::EnumItemSpawnReason::Generator);
    EXPECT_EQ(OnBakery(EnumItemType::Bun, 1), buns + 2);
}

TEST_F(BakeryShopTest, ADragonDroppedOnDoughMakesTheNextApplianceAndRestsByItsUses) {
    StartBakery();
    Bakery().SetEventItemLevel(EnumItemType::Fridge, 1);
    Items::Refs::ItemRefs* dragon =
        PlaceOnBakery({EnumItemType::DragonIce, 1}, Items::Data::EnumItemSpawnReason::Chest);
    Items::Refs::ItemRefs* dough = PlaceOnBakery({EnumItemType::Dough, 1}, Items::Data::EnumItemSpawnReason::Chest);
    ASSERT_TRUE(dragon && dough);
    const Common::Vec2Int doughCell = dough->record->data->position;
    const int32_t fridges = OnBakery(EnumItemType::Fridge, 2);
    auto drop = [&](Items::Refs::ItemRefs* dragged, Items::Refs::ItemRefs* target) {
        auto result = std::make_shared<Items::Data::MatchResult>();
        result->item1 = dragged->record->data;
        result->item2 = target->record->data;
        Board().matchResult = result;
        Frames(3);
    };
    drop(dragon, dough);
    EXPECT_EQ(OnBakery(EnumItemType::Fridge, 2), fridges + 1);
    EXPECT_EQ(OnBakery(EnumItemType::Dough, 1), 0);
    Items::Refs::ItemRefs* product = Board().GetItem(EnumField::Bakery, doughCell);
    ASSERT_TRUE(product && product->record->data);
    EXPECT_EQ(product->record->data->typeAndLevel, (ItemTypeAndLevel{EnumItemType::Fridge, 2}));
    EXPECT_EQ(dragon->record->data->cooldownTimeTotalInMinutes, 2.0f);
    // While it rests, dough stays dough.
    dough = PlaceOnBakery({EnumItemType::Dough, 1}, Items::Data::EnumItemSpawnReason::Chest);
    drop(dough, dragon);
    EXPECT_EQ(OnBakery(EnumItemType::Dough, 1), 1);
    // Rested, the second use rests longer; after twelve idle hours the count starts again.
    Advance(3 * 60);
    drop(dough, dragon);
    EXPECT_EQ(OnBakery(EnumItemType::Dough, 1), 0);
    EXPECT_EQ(dragon->record->data->cooldownTimeTotalInMinutes, 5.0f);
    Advance(12 * Hours);
    dough = PlaceOnBakery({EnumItemType::Dough, 1}, Items::Data::EnumItemSpawnReason::Chest);
    drop(dragon, dough);
    EXPECT_EQ(dragon->record->data->cooldownTimeTotalInMinutes, 2.0f);
}

TEST_F(BakeryShopTest, OnTheBakeryBoardGoodsMergeOnlyUpToWhatTheMenuOrders) {
    StartBakery();
    Items::Refs::ItemRefs* a = PlaceOnBakery({EnumItemType::Bun, 1}, Items::Data::EnumItemSpawnReason::Chest);
    Items::Refs::ItemRefs* b = PlaceOnBakery({EnumItemType::Bun, 1}, Items::Data::EnumItemSpawnReason::Chest);
    ASSERT_TRUE(a && b);
    auto before = Board().ItemsCanBeMatched(false, a, b);
    EXPECT_FALSE(before->success);
    EXPECT_TRUE(before->needToUpgradeMenuLevel);
    Bakery().menuLevel = 2;
    auto after = Board().ItemsCanBeMatched(false, a, b);
    EXPECT_TRUE(after->success);
    EXPECT_FALSE(after->needToUpgradeMenuLevel);
}

} // namespace
