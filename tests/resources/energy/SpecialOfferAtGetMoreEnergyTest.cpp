// The special offer of the get-more-energy window: a running offer of that placement takes the holder (the
// energy it gives, its price, the crossed full price when it has a discounted one, its countdown unless it
// never ends), offers of other placements leave it alone, and the holder goes when its offer ends. The
// shop's energy part carries the window's ad and emerald tiles, answered the same way. The ad tile shows
// its cooldown, and a new subscriber's advert cooldowns are cleared once per save. The window closes after
// every grant or purchase made through it, a store purchase only once its grant is saved on the disk.
#include "shop/ShopTestSupport.h"

#include "resources/energy/GetMoreEnergyViewLogic.h"
#include "resources/energy/SpecialOfferAtGetMoreEnergyViewLogic.h"
#include "resources/energy/views/GetMoreEnergyBuilder.h"
#include "resources/energy/views/GetMoreEnergyViewRefs.h"
#include "resources/energy/views/SpecialOfferHolderRefs.h"

#include "wallet/energy/views/GetMoreEnergyOfferRefs.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/ads/AdData.h"
#include "shop/ads/AdsBuilder.h"
#include "shop/ads/AdsFeature.h"
#include "shop/data/SpecialOfferData.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "shop/views/ShopViewRefs.h"

#include "core/time/TimeFeature.h"
#include "wallet/energy/EnergyFeature.h"

#include "platform/store/LocalStoreService.h"

#include "support/FullDisk.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::LocalPurchaseOutcome;
using Shop::Data::EnumSpecialOfferPlacement;
using Shop::Logic::ShopFeature;
using ::Views::Data::EnumView;

// Drives the holder through the shop's own events: a test makes an offer, raises its start or its
// end, and reads what the holder shows.
class SpecialOfferAtGetMoreEnergy : public shoptest::ShopTest {
protected:
    void StartGame() {
        // Leaves the adverts out. Tests that need them build their own scene with both the window
        // and the ads.
        StartShop([](platform::Scene& scene) { Energy::Views::BuildGetMoreEnergy(scene); });
    }
    Energy::Views::SpecialOfferHolderRefs& Holder() const {
        // Looked up at each call and dereferenced unchecked, so the scene must be started first.
        return *Get<Energy::SpecialOfferAtGetMoreEnergyViewLogic>().holder;
    }
    // Makes an offer without telling the shop about it; it runs once a test raises
    // OnSpecialOfferStarted. An empty discounted key means that only the full price applies, and
    // negative seconds mean an offer without an end.
    ShopFeature::OfferPtr Offer(EnumSpecialOfferPlacement placement, std::string discounted, float secondsLeft) {
        auto settings = std::make_shared<Shop::Data::SpecialOfferSettings>();
        settings->id = "energy_refill";
        settings->placement = placement;
        settings->energy = 150;
        settings->purchaseKeyWithDiscount = std::move(discounted);
        settings->purchaseKeyFullPrice = "merge.specialoffer_10_06";
        auto offer = std::make_shared<Shop::Data::SpecialOfferData>(settings, 0);
        offer->secondsLeft = secondsLeft;
        return offer;
    }
    void OpenWindow() {
        Get<::Views::IViews>().SetActive(EnumView::GetMoreEnergy, true);
        // Time for the window to finish opening, since the holder appears only once it is on
        // screen.
        Frames(30);
    }
    bool WindowOpen() const { return Get<::Views::IViews>().IsActive(EnumView::GetMoreEnergy); }
    // A running offer of the window's placement, sold as a product the store has, shown in the open window.
    void ShowSellableOffer(const std::string& id) {
        ShopFeature::OfferPtr offer = Offer(EnumSpecialOfferPlacement::GetMoreEnergy, "merge.specialoffer_10_04", 600);
        // The settings are created anew for each offer, so changing the id here touches no other
        // offer.
        offer->settings->id = id;
        // Starts the offer's time at the current tick, where Offer leaves it unset.
        offer->startTicks = Get<Time::TimeFeature>().now;
        Shop().OnSpecialOfferStarted.Invoke(offer);
        OpenWindow();
        // A fatal assertion in a helper leaves the helper, not the test that called it, so the
        // test still runs on after a failure here.
        ASSERT_TRUE(Holder().GetGameObject().ActiveSelf());
    }
};

TEST_F(SpecialOfferAtGetMoreEnergy, ARunningOfferOfThisPlacementTakesTheHolderUntilItEnds) {
    StartGame();
    OpenWindow();
    EXPECT_FALSE(Holder().GetGameObject().ActiveSelf()) << "no offer, no holder";
    // This offer has time left and differs in its placement, so the placement alone has to keep
    // the holder hidden.
    Shop().OnSpecialOfferStarted.Invoke(Offer(EnumSpecialOfferPlacement::None, "", 60));
    Frames(2);
    EXPECT_FALSE(Holder().GetGameObject().ActiveSelf()) << "a shop offer is not placed here";

    const ShopFeature::OfferPtr offer = Offer(EnumSpecialOfferPlacement::GetMoreEnergy, "merge.specialoffer_05_08", 90);
    Shop().OnSpecialOfferStarted.Invoke(offer);
    Frames(2);
    ASSERT_TRUE(Holder().GetGameObject().ActiveSelf());
    // Compares the pointers: the holder keeps the very offer that was started, not a copy of its
    // values.
    EXPECT_EQ(Holder().data, offer);
    EXPECT_EQ(Holder().amountText->text, "+150");
    EXPECT_EQ(Holder().costText->text, Purchases().GetProductKeyCost("merge.specialoffer_05_08"));
    // Guards the comparison above, which would also pass if the store knew no such product and
    // both texts were empty.
    EXPECT_FALSE(Holder().costText->text.empty());
    // The offer has a discounted key, so that price is the one to pay and the full price stands
    // beside it, crossed out.
    EXPECT_TRUE(Holder().fullCostText->GetGameObject().ActiveSelf());
    EXPECT_EQ(Holder().fullCostText->text, Purchases().GetProductKeyCost("merge.specialoffer_10_06"));
    EXPECT_TRUE(Holder().timeLeftText->GetGameObject().ActiveSelf());

    // An offer that was never in the holder ends here, so the handler has to check whose end it is
    // told about before it hides anything.
    Shop().OnSpecialOfferComplete.Invoke(Offer(EnumSpecialOfferPlacement::None, "", 0));
    Frames(2);
    EXPECT_TRUE(Holder().GetGameObject().ActiveSelf()) << "another placement's end changes nothing";
    Shop().OnSpecialOfferComplete.Invoke(offer);
    Frames(2);
    EXPECT_FALSE(Holder().GetGameObject().ActiveSelf());
}

TEST_F(SpecialOfferAtGetMoreEnergy, AFullPriceOnlyOfferShowsOnePriceAndAnEndlessOneNoCountdown) {
    StartGame();
    // Started while the window is closed, so the offer has to be remembered and drawn at the
    // opening, without a second event.
    Shop().OnSpecialOfferStarted.Invoke(Offer(EnumSpecialOfferPlacement::GetMoreEnergy, "", -1));
    Frames(2);
    EXPECT_FALSE(Holder().GetGameObject().ActiveSelf()) << "shown once the window is on screen";
    OpenWindow();
    ASSERT_TRUE(Holder().GetGameObject().ActiveSelf());
    // With no discounted key the full price moves into the main text. The crossed text is hidden,
    // or the same price would show twice.
    EXPECT_EQ(Holder().costText->text, Purchases().GetProductKeyCost("merge.specialoffer_10_06"));
    EXPECT_FALSE(Holder().fullCostText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Holder().timeLeftText->GetGameObject().ActiveSelf());
}

TEST_F(SpecialOfferAtGetMoreEnergy, TheShopsEmeraldTileBuysEnergyAsTheShopsPurchaseAndClosesTheShop) {
    StartGame();
    Shop().SetCurrencyAmount(Shop::Data::EnumCurrencyType::Emeralds, 1000, false);
    std::vector<std::string> ids;
    // The transaction ids tell a purchase made from the shop's tile apart from one made in the
    // window, though both give the same energy.
    framework::Connection heard = Shop().OnTransactionComplete.Subscribe(
        [&](const Shop::Data::CurrencyTransactionPtr& t) { ids.push_back(t ? t->id : std::string()); });
    ASSERT_TRUE(Shop().OpenShop(Shop::Data::EnumShopPart::Energy));
    Frames(30);
    ASSERT_NE(Shop().openedShopPart, Shop::Data::EnumShopPart::None);
    Shop::Views::ShopViewRefs& shop = *Shop().shopView;
    ASSERT_TRUE(shop.energyForEmeraldsOffer && shop.energyForEmeraldsOffer->getBtn);
    EXPECT_FALSE(shop.energyForEmeraldsOffer->amountText->text.empty()) << "drawn while the shop is open";
    const int32_t energy = EnergyMeter().energy;
    // Clicks the tile's own button, so its wiring to the purchase is tested along with the
    // purchase.
    shop.energyForEmeraldsOffer->getBtn->onClick.Invoke();
    Frames(5);
    EXPECT_EQ(ids, std::vector<std::string>{"more_energy_at_shop"});
    // Measured with the packaged amount, since this test doesn't replace the energy settings.
    EXPECT_EQ(EnergyMeter().energy, energy + EnergyMeter().settings.energyForEmeralds);
    EXPECT_EQ(Shop().openedShopPart, Shop::Data::EnumShopPart::None) << "the shop closes after the purchase";
}

TEST_F(SpecialOfferAtGetMoreEnergy, TheAdTileWaitsOutItsCooldownAndANewSubscriberFindsItReadyOnce) {
    StartShop([](platform::Scene& scene) {
        Energy::Views::BuildGetMoreEnergy(scene);
        Ads::BuildAds(scene);
    });
    Ads::AdsFeature& ads = Get<Ads::AdsFeature>();
    Subscription::SubscriptionFeature& subscription = Get<Subscription::SubscriptionFeature>();
    const auto now = [this] { return Get<Time::TimeFeature>().now; };
    // The test keeps a pointer to the record it hands to the feature, so it can set the time of
    // the last show and later read what the feature wrote there. It is the feature's one record,
    // so no other placement interferes.
    auto record = std::make_shared<Ads::Data::AdData>();
    record->type = Ads::Data::EnumAdType::Rewarded;
    record->placement = Ads::Data::EnumAdPlacementType::GetMoreEnergy;
    ads.adsDatas = {record};
    // An advert just watched, the run of adverts used up: the placement waits out its cooldown.
    const auto watchedJustNow = [&] {
        record->lastShowTicks = now();
        // A count equal to the table's length is one past its last entry, so the run has no advert
        // left to offer.
        EnergyMeter().rewardedForEnergyWatchCount = static_cast<int32_t>(EnergyMeter().settings.energyForAd.size());
        Frames(2);
    };
    OpenWindow();
    Energy::Views::GetMoreEnergyOfferRefs& tile = *Get<Energy::Views::GetMoreEnergyViewRefs>().forAdOffer;
    const auto onCooldown = [&] {
        // The button and the countdown take turns: exactly one of them is active, whichever state
        // the tile is in.
        EXPECT_NE(tile.getBtn->GetGameObject().ActiveSelf(), tile.onCooldownObj->ActiveSelf());
        return tile.onCooldownObj->ActiveSelf();
    };
    watchedJustNow();
    EXPECT_TRUE(onCooldown()) << "the countdown shows while the advert waits";

    // Read before the subscription starts, because the cleared times below must lie exactly one
    // day before this tick.
    const int64_t subscribedAt = now();
    subscription.SetIsActive(true);
    Frames(2);
    EXPECT_TRUE(EnergyMeter().subscriptionEnergyValidated);
    // A day back puts the last show far enough in the past for the cooldown to be over. The
    // feature's own time of the last advert has to move with it, or it would still hold the tile
    // back.
    EXPECT_EQ(record->lastShowTicks, subscribedAt - platform::TicksPerDay);
    EXPECT_EQ(ads.lastAdTicks, subscribedAt - platform::TicksPerDay);
    EXPECT_FALSE(onCooldown()) << "a new subscriber may watch at once";

    // Once per save: the subscription seen again after a lapse clears nothing.
    watchedJustNow();
    // The mark in the energy meter is already set by now, so starting the subscription again must
    // leave this time as it is.
    const int64_t watched = record->lastShowTicks;
    subscription.SetIsActive(false);
    // One frame without the subscription, so that the next call counts as a new start and not as a
    // repeat of the same state.
    Frames(1);
    subscription.SetIsActive(true);
    Frames(2);
    EXPECT_EQ(record->lastShowTicks, watched) << "not cleared again";
    EXPECT_TRUE(onCooldown()) << "the subscriber waits out this cooldown";
}

TEST_F(SpecialOfferAtGetMoreEnergy, TheWindowClosesAfterEachGrantOrPurchaseMadeThroughItAndStaysAfterAFailedOne) {
    StartShop([](platform::Scene& scene) {
        Energy::Views::BuildGetMoreEnergy(scene);
        Ads::BuildAds(scene);
    });
    Energy::EnergyFeature& energy = EnergyMeter();
    Energy::GetMoreEnergyViewLogic& window = Get<Energy::GetMoreEnergyViewLogic>();
    // The outcome is set before the click, because the store answers according to it. The caller
    // says how much energy that outcome should give.
    const auto buyOffer = [&](LocalPurchaseOutcome outcome, int32_t gives) {
        Store().SetOutcome(outcome);
        Holder().buyBtn->onClick.Invoke();
        return gives;
    };
    const auto advert = [&](bool watched) {
        // Read before the event, because a watched advert moves the run on and the amount then
        // belongs to the next one.
        const int32_t amount = energy.EnergyAmountForGetMoreEnergyRewardedAd(Purchases().IsPayer());
        // The watched event carries just a yes or no. Which advert it was is read from these
        // shared values, so they have to be set first.
        Ads::AdsFeature::LastAdType = Ads::Data::EnumAdType::Rewarded;
        Ads::AdsFeature::LastAdPlacement = Ads::Data::EnumAdPlacementType::GetMoreEnergy;
        Get<Ads::AdsFeature>().OnWatched.Invoke(watched);
        return watched ? amount : 0;
    };
    const auto emeralds = [&](bool enough) {
        // Also read before the click, since a purchase raises the price. One emerald less than the
        // price is the closest refusal.
        const int32_t price = energy.EmeraldsForNextEnergyPurchase();
        Shop().SetCurrencyAmount(Shop::Data::EnumCurrencyType::Emeralds, enough ? price : price - 1, false);
        window.GetForEmeraldsBtnClicked();
        return enough ? energy.settings.energyForEmeralds : 0;
    };
    struct Case {
        const char* name;
        // Acts in the open window and answers the energy it should give.
        std::function<int32_t()> act;
        bool closes;
    };
    // Failed and cancelled store purchases and an unfinished advert leave the window open. A click
    // on the emerald tile closes it even when the wallet refuses, though it gives nothing then.
    const Case cases[] = {
        {"the offer's purchase fails", [&] { return buyOffer(LocalPurchaseOutcome::Fail, 0); }, false},
        {"the offer's purchase is cancelled", [&] { return buyOffer(LocalPurchaseOutcome::Cancel, 0); }, false},
        {"the offer is bought", [&] { return buyOffer(LocalPurchaseOutcome::Success, 150); }, true},
        {"the advert is closed early", [&] { return advert(false); }, false},
        {"the advert is watched", [&] { return advert(true); }, true},
        {"energy bought for emeralds", [&] { return emeralds(true); }, true},
        {"too few emeralds", [&] { return emeralds(false); }, true},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new id each round, energy_refill_1 and on, so an offer already bought or still waiting
        // isn't mistaken for this one.
        ShowSellableOffer("energy_refill_" + std::to_string(++round));
        ASSERT_TRUE(WindowOpen());
        // Full: no refill comes meanwhile.
        energy.energy = energy.MaxEnergy();
        const int32_t gives = c.act();
        Frames(30);
        // The meter was full before the action, so grants go above the maximum: buying the offer
        // ends at the maximum plus 150.
        EXPECT_EQ(energy.energy, energy.MaxEnergy() + gives);
        EXPECT_EQ(WindowOpen(), !c.closes);
        EXPECT_EQ(Store().HeldPurchases().size(), 0u) << "nothing paid is left unconfirmed";
        // Closes the window for the cases that leave it open, so that each round begins from a
        // closed one.
        Get<::Views::IViews>().SetActive(EnumView::GetMoreEnergy, false);
        Frames(30);
    }
    // Three rounds ask the store and one of them succeeds, so one purchase is confirmed over the
    // whole run.
    EXPECT_EQ(Store().ConfirmedCount(), 1);
}

TEST_F(SpecialOfferAtGetMoreEnergy, AnOfferGrantedWhileItsSaveCannotReachTheDiskKeepsTheWindowOpenUntilASaveDoes) {
    StartGame();
    ShowSellableOffer("energy_refill");
    EnergyMeter().energy = EnergyMeter().MaxEnergy();
    // Holds back the store's answer, so the disk can be filled after the request has been saved
    // and before the grant arrives.
    Store().SetReplyDelay({20, 0});
    Holder().buyBtn->onClick.Invoke();
    Frames(2);
    // The disk must not fill earlier than this: the purchase goes to the store only after the
    // waiting offer has been saved.
    ASSERT_TRUE(Purchases().IsPurchaseInFlight()) << "asked of the store once the waiting offer was saved";
    {
        // The store's small file still fits; the device save's pages do not.
        testsupport::FullDisk full(2048);
        Frames(60);
        EXPECT_EQ(EnergyMeter().energy, EnergyMeter().MaxEnergy() + 150) << "granted in the running game";
        // Confirming tells the store that the purchase is settled. It waits for the save, because
        // a game that stopped now would lose the grant and needs the store to offer the purchase
        // again.
        EXPECT_EQ(Store().ConfirmedCount(), 0);
        EXPECT_FALSE(Holder().GetGameObject().ActiveSelf()) << "the offer has ended";
        EXPECT_TRUE(WindowOpen()) << "open while the grant is only in memory";
    }
    // The disk has room again after the block, and these frames give the save time to be tried
    // anew. The confirmation and the closing of the window both follow from it, with no further
    // click.
    Frames(90);
    EXPECT_EQ(Store().ConfirmedCount(), 1);
    EXPECT_FALSE(WindowOpen()) << "closed once the grant is saved";
}

} // namespace
