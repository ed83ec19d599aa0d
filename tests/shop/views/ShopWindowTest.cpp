// The shop window as the player reaches it: the top-bar button opens it at a part and tab, a request waits
// while the shop is locked, any feature closes it by clearing the open part, a failed emerald spend opens the
// emerald packs, the pack tiles show their amounts and store prices, and a block of the list with no tile to
// show is hidden; the subscription tile opens the subscription window over the shop.
#include "shop/ShopTestSupport.h"

#include "wallet/currency/CurrencyTransaction.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SubscribeAtShopRefs.h"
#include "views/ViewRefs.h"
#include "views/components/MyScrollRect.h"

#include "resources/experience/ExperienceFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/ViewsFeature.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Shop::Data::EnumShopPart;
using Shop::Data::EnumShopTab;
using ViewId = Views::Data::EnumView;

// Drives the shop on a started scene and reads back both the feature's fields (openedShopPart,
// shopTab, shopPartToOpen) and what the view objects show. A test starts the shop, makes its
// request by a tap, by OpenShop or by a currency transaction, and lets frames run before it looks,
// because the window follows the feature's fields over frames. Tests that loop over cases call
// StartOver before each StartShop, since all their cases share one fixture object. State that the
// window reads while it opens, such as running offers, the tutorial step or the subscription's
// lock, has to be set before the request.
class ShopWindow : public shoptest::ShopTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so callers that depend
    // on the open window assert ShopShown() themselves.
    void TapShopButton() {
        ASSERT_FALSE(Shop().openShopBtns.empty());
        Shop().openShopBtns[0]->btn->onClick.Invoke();
        Frames(15);
    }
    bool ShopShown() { return Get<Views::ViewsFeature>().IsActive(ViewId::Shop); }
    // Builds offers that differ only in their id: a count of 3 gives starter_1, starter_2 and
    // starter_3, in that order, so back() is the one with the highest number.
    void RunShopPlacementOffer(int count = 1) {
        Shop::Logic::ShopFeature::Offers offers;
        for (int i = 0; i < count; ++i) {
            auto settings = std::make_shared<Shop::Data::SpecialOfferSettings>();
            settings->id = "starter_" + std::to_string(i + 1);
            // Running until its end date; an offer without an end would end at the first frame.
            settings->endTicks = resourcestest::StartTicks() + 10 * platform::TicksPerDay;
            offers.push_back(std::make_shared<Shop::Data::SpecialOfferData>(settings, 1));
        }
        // The finished list is assigned as a new read-only vector, so it replaces the offers that
        // were active and does not add to them.
        Shop().activeSpecialOffers = std::make_shared<const Shop::Logic::ShopFeature::Offers>(offers);
    }
};

TEST_F(ShopWindow, TheTopBarButtonOpensTheShopTabAtEnergyOrTheOffersTabWhileAnOfferRuns) {
    struct Case {
        bool offer;
        EnumShopPart part;
        EnumShopTab tab;
    };
    // The same tap is made in both cases and only the running offer differs: without one the
    // window opens at Energy on the Shop tab, with one at SpecialOffer on the SpecialOffers tab.
    for (const Case c : {Case{false, EnumShopPart::Energy, EnumShopTab::Shop},
                         Case{true, EnumShopPart::SpecialOffer, EnumShopTab::SpecialOffers}}) {
        StartOver();
        StartShop();
        if (c.offer)
            RunShopPlacementOffer();
        TapShopButton();
        EXPECT_TRUE(ShopShown()) << "offer " << c.offer;
        EXPECT_EQ(Shop().openedShopPart, c.part) << "offer " << c.offer;
        EXPECT_EQ(Shop().shopTab, c.tab) << "offer " << c.offer;
        // The Shop tab's content is active in the first case and inactive in the second, so the
        // two tabs never show together.
        EXPECT_EQ(Shop().shopView->shopObj->ActiveSelf(), c.tab == EnumShopTab::Shop);
    }
}

TEST_F(ShopWindow, ANewOffersCardIsBroughtToTheTopOfTheOffersList) {
    // However few cards are listed, the list is long enough to bring the newest one to its top (the cards
    // are drawn highest priority first, so a new offer's card may be any of them).
    for (const int count : {1, 2, 3}) {
        StartOver();
        StartShop();
        RunShopPlacementOffer(count);
        Common::MyScrollRect& list = *Shop().shopView->specialOffersScroll;
        // Has to be set before OpenShop: opening uses it to choose the card to scroll to and then
        // clears it, which the null check below confirms.
        Shop().lastNewSpecialOffer = Shop().activeSpecialOffers->back();
        ASSERT_TRUE(Shop().OpenShop(EnumShopPart::SpecialOffer));
        Frames(20);
        ASSERT_TRUE(ShopShown());
        EXPECT_EQ(Shop().shopTab, EnumShopTab::SpecialOffers);
        EXPECT_EQ(Shop().lastNewSpecialOffer, nullptr) << "shown once";
        // The last offer's card is the last one in use: with 3 offers starter_3 is at index 2, and
        // the two cards above it must be scrolled out of view.
        const platform::GameObject& card = *Shop().shopView->specialOffersViews[count - 1];
        ASSERT_TRUE(card.ActiveSelf()) << count << " cards";
        // The view is measured against itself so that its top edge and the card's are in the same
        // space and their y values can be compared.
        const float viewTop = Common::MyScrollRect::TransformBoundsTo(&list.View(), list.View()).y;
        EXPECT_NEAR(Common::MyScrollRect::TransformBoundsTo(&card, list.View()).y, viewTop, 1.0f)
            << "the newest card's top edge at the top of the view, " << count << " cards";
    }
}

TEST_F(ShopWindow, TheSubscriptionTileOpensTheSubscriptionWindowOverTheShop) {
    StartShop();
    // Unlocked before the shop opens, because the list settles at opening whether the
    // subscription's tile is shown.
    Get<Subscription::SubscriptionFeature>().SetIsUnlocked(true);
    Frames(2);
    Shop().OpenShop(EnumShopPart::Energy);
    Frames(15);
    ASSERT_TRUE(ShopShown());
    Shop::Views::SubscribeAtShopRefs& tile = *Shop().shopView->subscribeAtShop;
    // ActiveInHierarchy also fails when a parent of the button is switched off, so this proves the
    // tile is on screen before its click is invoked directly.
    ASSERT_TRUE(tile.subscribeBtn && tile.subscribeBtn->GetGameObject().ActiveInHierarchy());
    tile.subscribeBtn->onClick.Invoke();
    Frames(3);
    Views::ViewsFeature& views = Get<Views::ViewsFeature>();
    ASSERT_TRUE(views.IsActive(ViewId::Subscription));
    EXPECT_TRUE(ShopShown()) << "the shop stays open under it";
    // Among siblings the later one is drawn over the earlier, so the subscription window needs the
    // higher index.
    EXPECT_GT(views.ToRefs(ViewId::Subscription)->GetGameObject().SiblingIndex(),
              views.ToRefs(ViewId::Shop)->GetGameObject().SiblingIndex())
        << "drawn in front of the shop";
}

TEST_F(ShopWindow, WhileTheShopTutorialLeadsTheWindowOpensAtEnergyOnTheShopTab) {
    using Tutorial::Data::EnumTutorialStep;
    using Tutorial::Data::EnumTutorialStepType;
    struct Case {
        EnumTutorialStepType previous, current;
        EnumShopPart part;
    };
    // The request is for Boxes in every case, so Energy can only come from the tutorial. It wins
    // when the current step is OpenShop or TapSubscription, or when the step just before was
    // OpenShop; going from Use to Match leaves the request as it was, and Boxes opens.
    for (const Case c : {Case{EnumTutorialStepType::OpenShop, EnumTutorialStepType::Use, EnumShopPart::Energy},
                         Case{EnumTutorialStepType::None, EnumTutorialStepType::OpenShop, EnumShopPart::Energy},
                         Case{EnumTutorialStepType::None, EnumTutorialStepType::TapSubscription, EnumShopPart::Energy},
                         Case{EnumTutorialStepType::Use, EnumTutorialStepType::Match, EnumShopPart::Boxes}}) {
        StartOver();
        // The tutorial feature is added while the scene is being built, so that it is there when
        // the shop starts.
        StartShop(
            [](platform::Scene& scene) { scene.CreateRoot("Tutorial")->AddComponent<Tutorial::TutorialFeature>(); });
        auto& tutorial = Get<Tutorial::TutorialFeature>();
        // Two calls in a row make the first type the previous step's and the second the current
        // one's. The step itself stays None, so only the types decide the result.
        tutorial.SetStep(EnumTutorialStep::None, c.previous);
        tutorial.SetStep(EnumTutorialStep::None, c.current);
        ASSERT_TRUE(Shop().OpenShop(EnumShopPart::Boxes));
        Frames(15);
        const int index = static_cast<int>(c.current);
        EXPECT_TRUE(ShopShown()) << index;
        EXPECT_EQ(Shop().openedShopPart, c.part) << index;
    }
}

TEST_F(ShopWindow, ClearingTheOpenPartClosesTheWindowInTheNextFrames) {
    StartShop();
    TapShopButton();
    ASSERT_TRUE(ShopShown());
    // Writing the field is the whole request to close; no method of the shop is called.
    Shop().openedShopPart = EnumShopPart::None;
    Frames(30);
    EXPECT_FALSE(ShopShown());
    EXPECT_EQ(Shop().shopTab, EnumShopTab::None);
    // The pending part must be empty too, or the window could open again by itself.
    EXPECT_EQ(Shop().shopPartToOpen, EnumShopPart::None);
}

TEST_F(ShopWindow, RequestsAreDroppedWhileThePlayerLevelIsZero) {
    StartShop();
    Get<Experience::ExperienceFeature>().playerLevel = 0;
    // The lock is worked out anew in a frame, so the changed level shows in isUnlocked only after
    // this one.
    Frame();
    EXPECT_FALSE(Shop().isUnlocked);
    Shop().OpenShop(EnumShopPart::Boxes);
    Frames(15);
    EXPECT_FALSE(ShopShown());
    // An empty pending part tells a dropped request from one that is still waiting for the unlock.
    EXPECT_EQ(Shop().shopPartToOpen, EnumShopPart::None);
}

TEST_F(ShopWindow, AFailedEmeraldSpendOpensTheEmeraldPacks) {
    StartShop();
    // The spend of 999 emeralds has to be more than the player holds at the start; if a larger
    // starting balance covered it, nothing would fail and the shop would stay closed.
    Shop().CreateTransaction(
        std::make_shared<Shop::Data::CurrencyTransaction>("skip", Shop::Data::EnumCurrencyChangeCategory::SkipCooldown,
                                                          Shop::Data::EnumCurrencyType::Emeralds, -999, false));
    Frames(15);
    EXPECT_TRUE(ShopShown());
    EXPECT_EQ(Shop().openedShopPart, EnumShopPart::EmeraldsPacks);
}

TEST_F(ShopWindow, PackTilesShowTheirAmountsAndTheStorePricesWithTheCurrencySymbol) {
    StartShop();
    TapShopButton();
    const auto& tiles = Shop().shopView->emeraldsOffers;
    // Guards the indexing below, and tile i belongs to pack i of the settings.
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->amountText->text, std::to_string(Shop().settings.emeraldsAtPacks[0]));
    EXPECT_EQ(tiles[0]->realMoneyText->text, "€ 0.99");
    EXPECT_EQ(tiles[1]->realMoneyText->text, "€ 4.99");
}

} // namespace

TEST_F(ShopWindow, ABlockWithNoTileToShowIsHiddenAndTheListClosesUpOverIt) {
    StartShop();
    // This reference is used again after the window has closed and reopened, so the list's content
    // object must stay the same one throughout.
    platform::GameObject& content = *Shop().shopView->shopScroll->content;
    const auto block = [&](const char* name) { return content.Find(name); };
    // World y grows downwards here: y is a block's top edge and y plus height its bottom. Both
    // helpers dereference the found block, so the name must exist in the list.
    const auto top = [&](const char* name) { return platform::ui::RectTransform::WorldRect(*block(name)).y; };
    const auto bottom = [&](const char* name) {
        const platform::Rect r = platform::ui::RectTransform::WorldRect(*block(name));
        return r.y + r.height;
    };
    TapShopButton();
    ASSERT_TRUE(ShopShown());
    EXPECT_FALSE(block("SubscriptionBlock")->ActiveSelf()) << "the subscription is locked: its tile is hidden";
    // With the subscription's block hidden, the emerald packs follow the energy block after a
    // single spacing, with no gap left in its place.
    EXPECT_NEAR(top("EmeraldsPacksBlock"), bottom("EnergyBlock") + Shop::Views::ShopListSpacing, 1.0f);
    const float shortList = content.GetTransform().size.y;

    // The shop is closed and opened again because the unlock reaches the list at an opening.
    Shop().openedShopPart = EnumShopPart::None;
    Frames(15);
    Get<Subscription::SubscriptionFeature>().SetIsUnlocked(true);
    Frames(2);
    TapShopButton();
    EXPECT_TRUE(block("SubscriptionBlock")->ActiveSelf()) << "unlocked: shown at the next opening";
    EXPECT_NEAR(top("SubscriptionBlock"), bottom("EnergyBlock") + Shop::Views::ShopListSpacing, 1.0f);
    EXPECT_NEAR(top("EmeraldsPacksBlock"), bottom("SubscriptionBlock") + Shop::Views::ShopListSpacing, 1.0f);
    // The list grows by the shown block and one spacing: a block 200 high with a spacing of 10
    // would make it 210 longer than shortList.
    EXPECT_NEAR(content.GetTransform().size.y,
                shortList + block("SubscriptionBlock")->GetTransform().size.y + Shop::Views::ShopListSpacing, 1.0f);
}
