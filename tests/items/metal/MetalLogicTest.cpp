/*
 * Takes an emptied metal generator through its repair: the offer, the payment in emeralds, the
 * build effect, and the refill that follows it. EmptyMetal puts a used-up generator on the board,
 * Restore asks for the repair and hands back the transaction, and Pay completes it, which starts
 * the effect; the refill comes after the effect's delay and is recorded in the fixture's restored
 * list. Other tests cover refused payments, a generator removed in mid-repair, a repair resumed at
 * start-up, and the bubble with its yes/no question. Views are pooled, so the tests follow
 * generators by their data.
 */
#include "items/SpecialsTestSupport.h"

#include "items/metal/MetalBuilder.h"
#include "items/metal/MetalFeature.h"
#include "items/metal/MetalLogic.h"
#include "items/metal/MetalViewRefs.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "views/ViewsBuilder.h"

#include "core/localization/Loc.h"
#include "items/settings/StoredItemsSettings.h"
#include "meta/room/RoomFeature.h"
#include "meta/room/RoomRefs.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/logic/ShopFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using namespace specialstest;
using Items::Metal::MetalLogic;
using Shop::Data::CurrencyTransaction;
using Shop::Data::EnumCurrencyChangeCategory;
using Shop::Data::EnumCurrencyType;

class MetalLogicTest : public SpecialsTest {
protected:
    void SetUp() override {
        ItemsSettings settings = SpecialSettings();
        ItemSettings metal = Chain(EnumItemType::Metal, "metal", 4);
        Items::Settings::StoredItemsSettings content;
        content.level = 4;
        // The quantities add up to the refill: 3 + 2 = 5 stored items.
        content.quantities = {3, 2};
        content.itemsCountAtQuantityGroup = {1, 1};
        content.items = {{EnumItemType::Apple, 1}, {EnumItemType::Herb, 1}};
        content.itemWeights = {50, 50};
        metal.storedItems = {content};
        settings.items.push_back(metal);
        settings.metalRepairCostInEmeralds = 10;
        StartWith(settings,
                  [this](platform::Scene& scene) {
                      Views::BuildViews(scene);
                      Items::Metal::BuildMetal(scene);
                      itemInfo = scene.CreateRoot("ItemInfo")->AddComponent<ItemInfo::ItemInfoFeature>();
                      scene.CreateRoot("Shop")->AddComponent<Shop::Logic::ShopFeature>();
                      // The refill waits for this delay of two seconds, so the frame counts in the
                      // tests are chosen around it.
                      scene.CreateRoot("Room")->AddComponent<Room::RoomFeature>()->settings.destroyBuildEffectDelay =
                          2.0f;
                  },
                  {.withPools = true});
        // Subscribed after StartWith, because the feature does not exist until the scene is built.
        onRestored = engine.FindObjectOfType<Items::Metal::MetalFeature>(true)->OnRestored.Subscribe(
            [this](ItemRefs* item) { restored.push_back(item->record->data); });
    }

    MetalLogic& Metal() { return *engine.FindObjectOfType<MetalLogic>(true); }
    Shop::Logic::ShopFeature& Shop() { return *engine.FindObjectOfType<Shop::Logic::ShopFeature>(true); }

    std::shared_ptr<ItemData> EmptyMetal(Common::Vec2Int cell) {
        auto metal = Queue(EnumItemType::Metal, 4, cell);
        metal->SetStoredItemsCountLeft(0);
        metal->givenItemsCount = {3, 2};
        // The item needs its record before the event below can be raised with it, so the frames
        // come first.
        Frames(2);
        // Raised by hand, since the count was set directly and no item was taken out. This is what
        // marks the generator as in need of repair.
        Items().OnItemEmptified.Invoke(*Items().GetRecord(metal.get()));
        return metal;
    }

    // Pays for the restore as the wallet would, with the answer given.
    void Pay(const std::shared_ptr<CurrencyTransaction>& transaction) { Shop().CompleteTransaction(transaction); }

    // The transaction the restore created.
    std::shared_ptr<CurrencyTransaction> Restore(const std::shared_ptr<ItemData>& metal) {
        // Stays null if the restore creates no transaction, so callers check it before reading its
        // fields.
        std::shared_ptr<CurrencyTransaction> created;
        auto connection = Shop().OnTransactionCreated.Subscribe([&created](const auto& t) { created = t; });
        Metal().RestoreMetal(Items().ToRefs(metal.get()));
        Shop().TakeWaitingTransactions();
        // The handler writes to a local variable by reference, so it must be cut off before this
        // function returns.
        connection.Disconnect();
        return created;
    }

    // Holds the item data and not the views, because a pooled view may later show another
    // generator.
    std::vector<std::shared_ptr<ItemData>> restored;
    framework::Connection onRestored;
    // Set while the scene is being built; the scene's object owns the component.
    ItemInfo::ItemInfoFeature* itemInfo = nullptr;
};

TEST_F(MetalLogicTest, APaidRestoreRefillsTheGeneratorAfterTheBuildEffect) {
    auto metal = EmptyMetal({1, 1});
    EXPECT_TRUE(metal->needRepair);
    EXPECT_TRUE(MetalLogic::NeedsRepairOffer(Items().GetRecord(metal.get()).get()));
    Shop().emeralds = 12;
    auto transaction = Restore(metal);
    ASSERT_NE(transaction, nullptr);
    EXPECT_EQ(transaction->category, EnumCurrencyChangeCategory::RestoreMetal);
    EXPECT_EQ(transaction->currencyType, EnumCurrencyType::Emeralds);
    // The cost is booked as a negative change: 10 of the 12 emeralds, hence a successful
    // transaction.
    EXPECT_EQ(transaction->delta, -10);
    EXPECT_TRUE(transaction->success);

    Pay(transaction);
    EXPECT_TRUE(metal->isRepairing);
    EXPECT_FALSE(MetalLogic::NeedsRepairOffer(Items().GetRecord(metal.get()).get())) << "no offer while it is repaired";
    // The two waits bracket the two-second effect: after 60 frames it is still running, after 130
    // it has ended.
    Frames(60);
    EXPECT_TRUE(restored.empty()) << "the build effect still plays";
    Frames(70);
    EXPECT_EQ(restored, std::vector<std::shared_ptr<ItemData>>{metal});
    EXPECT_EQ(metal->StoredItemsCountLeft(), 5) << "the sum of its content's quantities";
    // The record of items already given starts again as well; it stood at 3 for this group.
    EXPECT_EQ(metal->givenItemsCount[0], 0);
    EXPECT_FALSE(metal->needRepair);
    EXPECT_FALSE(metal->isRepairing);
}

TEST_F(MetalLogicTest, OnlyASuccessfulRestorePaymentStartsARepair) {
    auto metal = EmptyMetal({1, 1});
    // Three emeralds against a cost of ten: the transaction is still created, but marked as not
    // successful.
    Shop().emeralds = 3;
    auto refused = Restore(metal);
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->success) << "too few emeralds";
    Shop().FailTransaction(refused);
    // A successful payment of another category must not be taken for the restore, even while an
    // empty generator stands on the board.
    Pay(std::make_shared<CurrencyTransaction>("shop", EnumCurrencyChangeCategory::SellItem, EnumCurrencyType::Coins, 5,
                                              true));
    // Longer than the 130 frames in which a paid repair finishes, so a repair started by mistake
    // would show up here.
    Frames(150);
    EXPECT_FALSE(metal->isRepairing);
    EXPECT_TRUE(restored.empty());
    EXPECT_EQ(metal->StoredItemsCountLeft(), 0);
}

TEST_F(MetalLogicTest, ARepairDueAfterTheGeneratorLeftTheBoardRefillsNothingElse) {
    auto metal = EmptyMetal({1, 1});
    Shop().emeralds = 20;
    Pay(Restore(metal));
    // Removes the generator while its repair is still running; the frames that follow let its view
    // return to the pool.
    Items().DestroyItem(metal, 0.0f);
    Frames(2);
    // Put in the same cell and also empty, so a refill that goes by view or cell instead of by
    // generator would reach it.
    auto other = EmptyMetal({1, 1});
    Frames(150);
    EXPECT_TRUE(restored.empty()) << "the pooled view now shows another generator";
    EXPECT_EQ(other->StoredItemsCountLeft(), 0);
}

TEST_F(MetalLogicTest, ARestoreCutShortByClosingTheGameFinishesAtTheNextStart) {
    // The first frame that holds items is the start-up pass.
    auto metal = Queue(EnumItemType::Metal, 4, {2, 2});
    metal->SetStoredItemsCountLeft(0);
    // Sets the state a saved game would hold in mid-repair. EmptyMetal would not do, as it runs
    // frames of its own and would use up the start-up pass before these flags are set. No payment
    // is made here, and three frames are far fewer than the effect needs.
    metal->isRepairing = true;
    metal->needRepair = true;
    Frames(3);
    EXPECT_EQ(restored, std::vector<std::shared_ptr<ItemData>>{metal});
    EXPECT_EQ(metal->StoredItemsCountLeft(), 5);
    EXPECT_FALSE(metal->isRepairing);
}

TEST_F(MetalLogicTest, TheBubbleOfASelectedEmptyGeneratorAsksBeforeSellingItOnce) {
    auto full = Queue(EnumItemType::Metal, 4, {0, 0});
    full->SetStoredItemsCountLeft(4);
    auto metal = EmptyMetal({1, 1});
    std::vector<std::shared_ptr<ItemData>> sold;
    auto connection =
        itemInfo->OnSellItem.Subscribe([&sold](const auto& item, ItemInfo::Data::EnumSource) { sold.push_back(item); });
    Items::Metal::RestoreMetalViewRefs& bubble = *Metal().restoreMetalView;
    Items::Metal::MetalConfirmationViewRefs& question = *Metal().metalConfirmationView;
    // Writes the selected cell and its view directly, as a pair, then runs frames so the bubble
    // can follow the selection.
    auto select = [this](Common::Vec2Int cell) {
        Items().selectedCell = Items().GetCell(EnumField::Main, cell);
        Items().selectedItem = ViewAt(cell);
        Frames(2);
    };
    select({0, 0});
    EXPECT_FALSE(bubble.view->ActiveSelf()) << "a generator with items left offers nothing";
    select({1, 1});
    ASSERT_TRUE(bubble.view->ActiveSelf());
    // The "10" is the repair cost from SetUp, passed into the localized text.
    EXPECT_EQ(bubble.restoreCostText->text, Localization::Loc::Localize("restore_the_metal", "10"));
    EXPECT_EQ(bubble.sellCoinsText->text, Localization::Loc::Localize("sell") + " <sprite=\"coin\" index=0> " +
                                              std::to_string(Items().GetItemSellCost(*metal)));

    EXPECT_FALSE(question.view->ActiveSelf());
    // The button merely opens the question, and a no closes it again without any sale.
    bubble.restoreBtn->onClick.Invoke();
    EXPECT_TRUE(question.view->ActiveSelf());
    EXPECT_TRUE(question.restoreForText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(question.sellForText->GetGameObject().ActiveSelf());
    question.noBtn->onClick.Invoke();
    EXPECT_FALSE(question.view->ActiveSelf());

    // Both buttons share one question view, so opening it for the sale must also hide the restore
    // text shown before.
    bubble.sellBtn->onClick.Invoke();
    EXPECT_TRUE(question.sellForText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(question.restoreForText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sold.empty()) << "nothing is sold before the yes";
    question.yesBtn->onClick.Invoke();
    // A list of exactly one entry shows that the yes sold the empty generator once and left the
    // full one alone.
    EXPECT_EQ(sold, std::vector<std::shared_ptr<ItemData>>{metal});
    EXPECT_FALSE(question.view->ActiveSelf());
}

} // namespace

// Follows a single view through repair, refill and reuse. Two objects matter: the effect's root,
// which stays active after the refill so that the dust can be seen, and the animator's cloud
// inside it, which is hidden at that moment. The fixture's unnamed namespace is closed above, but
// its names remain visible in the rest of this source file.
TEST_F(MetalLogicTest, TheGeneratorKeepsAHiddenBuildCloudThatAPaidRestoreShowsUntilItsDustMarksTheRefill) {
    auto metal = EmptyMetal({1, 1});
    ItemRefs* view = Items().ToRefs(metal.get());
    ASSERT_NE(view, nullptr);
    Room::Refs::RoomBuildEffectRefs* effect = view->buildEffect.Get();
    ASSERT_NE(effect, nullptr) << "made with the generator's view";
    EXPECT_TRUE(effect->GetGameObject().IsChildOf(view->buildEffectParent.Get()));
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf()) << "shown only while it is repaired";
    ASSERT_TRUE(effect->animator && effect->effectPs);

    Shop().emeralds = 20;
    Pay(Restore(metal));
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    platform::GameObject& cloud = effect->animator->GetGameObject();
    EXPECT_TRUE(cloud.ActiveSelf());
    Frames(2);
    EXPECT_EQ(effect->animator->CurrentState(), "Build");
    // Sampled in the Build state and compared ten frames later; a differing value is enough to
    // show that the animation moves.
    const float scale = cloud.GetTransform().localScale.x;
    Frames(10);
    EXPECT_NE(cloud.GetTransform().localScale.x, scale) << "the cloud plays";
    // The dust belongs to the refill, so no particle may exist while the cloud is still playing.
    EXPECT_EQ(effect->effectPs->ParticleCount(), 0);

    // With the 12 frames before, this makes 132, past the end of the two-second delay.
    Frames(120);
    ASSERT_FALSE(metal->isRepairing);
    EXPECT_FALSE(cloud.ActiveSelf()) << "the cloud goes with the refill";
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    EXPECT_GT(effect->effectPs->ParticleCount(), 0) << "and its dust flies";

    // The view goes back to its pool with its cloud, hidden, and keeps it for its next generator.
    Items().DestroyItem(metal, 0.0f);
    Frames(2);
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    Queue(EnumItemType::Metal, 4, {2, 2});
    Frames(2);
    // The same pointer proves the reuse; without it, the checks below would say nothing about an
    // effect being kept.
    ASSERT_EQ(ViewAt({2, 2}), view) << "the pool hands the view out again";
    EXPECT_EQ(view->buildEffect.Get(), effect) << "made once per view";
    // A second effect made on reuse would raise this count to 2.
    EXPECT_EQ(view->buildEffectParent->ChildCount(), 1);
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
}
