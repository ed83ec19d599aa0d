// The special offer of the get-more-energy window: a running offer of that placement takes the holder (the
// energy it gives, its price, the crossed full price when it has a discounted one, its countdown unless it
// never ends), offers of other placements leave it alone, and the holder goes when its offer ends. The
// shop's energy part carries the window's ad and emerald tiles, answered the same way.
#include "shop/ShopTestSupport.h"

#include "resources/energy/SpecialOfferAtGetMoreEnergyViewLogic.h"
#include "resources/energy/views/GetMoreEnergyBuilder.h"
#include "resources/energy/views/SpecialOfferHolderRefs.h"

#include "wallet/energy/views/GetMoreEnergyOfferRefs.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/data/SpecialOfferData.h"
#include "shop/views/ShopViewRefs.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Shop::Data::EnumSpecialOfferPlacement;
using Shop::Logic::ShopFeature;

class SpecialOfferAtGetMoreEnergy : public shoptest::ShopTest {
protected:
    void StartGame() {
        StartShop([](platform::Scene& scene) { Energy::Views::BuildGetMoreEnergy(scene); });
    }
    Energy::Views::SpecialOfferHolderRefs& Holder() const {
        return *Get<Energy::SpecialOfferAtGetMoreEnergyViewLogic>().holder;
    }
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
        Get<::Views::IViews>().SetActive(::Views::Data::EnumView::GetMoreEnergy, true);
        Frames(30);
    }
};

TEST_F(SpecialOfferAtGetMoreEnergy, ARunningOfferOfThisPlacementTakesTheHolderUntilItEnds) {
    StartGame();
    OpenWindow();
    EXPECT_FALSE(Holder().GetGameObject().ActiveSelf()) << "no offer, no holder";
    Shop().OnSpecialOfferStarted.Invoke(Offer(EnumSpecialOfferPlacement::None, "", 60));
    Frames(2);
    EXPECT_FALSE(Holder().GetGameObject().ActiveSelf()) << "a shop offer is not placed here";

    const ShopFeature::OfferPtr offer = Offer(EnumSpecialOfferPlacement::GetMoreEnergy, "merge.specialoffer_05_08", 90);
    Shop().OnSpecialOfferStarted.Invoke(offer);
    Frames(2);
    ASSERT_TRUE(Holder().GetGameObject().ActiveSelf());
    EXPECT_EQ(Holder().data, offer);
    EXPECT_EQ(Holder().amountText->text, "+150");
    EXPECT_EQ(Holder().costText->text, Purchases().GetProductKeyCost("merge.specialoffer_05_08"));
    EXPECT_FALSE(Holder().costText->text.empty());
    EXPECT_TRUE(Holder().fullCostText->GetGameObject().ActiveSelf());
    EXPECT_EQ(Holder().fullCostText->text, Purchases().GetProductKeyCost("merge.specialoffer_10_06"));
    EXPECT_TRUE(Holder().timeLeftText->GetGameObject().ActiveSelf());

    Shop().OnSpecialOfferComplete.Invoke(Offer(EnumSpecialOfferPlacement::None, "", 0));
    Frames(2);
    EXPECT_TRUE(Holder().GetGameObject().ActiveSelf()) << "another placement's end changes nothing";
    Shop().OnSpecialOfferComplete.Invoke(offer);
    Frames(2);
    EXPECT_FALSE(Holder().GetGameObject().ActiveSelf());
}

TEST_F(SpecialOfferAtGetMoreEnergy, AFullPriceOnlyOfferShowsOnePriceAndAnEndlessOneNoCountdown) {
    StartGame();
    Shop().OnSpecialOfferStarted.Invoke(Offer(EnumSpecialOfferPlacement::GetMoreEnergy, "", -1));
    Frames(2);
    EXPECT_FALSE(Holder().GetGameObject().ActiveSelf()) << "shown once the window is on screen";
    OpenWindow();
    ASSERT_TRUE(Holder().GetGameObject().ActiveSelf());
    EXPECT_EQ(Holder().costText->text, Purchases().GetProductKeyCost("merge.specialoffer_10_06"));
    EXPECT_FALSE(Holder().fullCostText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Holder().timeLeftText->GetGameObject().ActiveSelf());
}

TEST_F(SpecialOfferAtGetMoreEnergy, TheShopsEmeraldTileBuysEnergyAsTheShopsPurchaseAndClosesTheShop) {
    StartGame();
    Shop().SetCurrencyAmount(Shop::Data::EnumCurrencyType::Emeralds, 1000, false);
    std::vector<std::string> ids;
    framework::Connection heard = Shop().OnTransactionComplete.Subscribe(
        [&](const Shop::Data::CurrencyTransactionPtr& t) { ids.push_back(t ? t->id : std::string()); });
    ASSERT_TRUE(Shop().OpenShop(Shop::Data::EnumShopPart::Energy));
    Frames(30);
    ASSERT_NE(Shop().openedShopPart, Shop::Data::EnumShopPart::None);
    Shop::Views::ShopViewRefs& shop = *Shop().shopView;
    ASSERT_TRUE(shop.energyForEmeraldsOffer && shop.energyForEmeraldsOffer->getBtn);
    EXPECT_FALSE(shop.energyForEmeraldsOffer->amountText->text.empty()) << "drawn while the shop is open";
    const int32_t energy = EnergyMeter().energy;
    shop.energyForEmeraldsOffer->getBtn->onClick.Invoke();
    Frames(5);
    EXPECT_EQ(ids, std::vector<std::string>{"more_energy_at_shop"});
    EXPECT_EQ(EnergyMeter().energy, energy + EnergyMeter().settings.energyForEmeralds);
    EXPECT_EQ(Shop().openedShopPart, Shop::Data::EnumShopPart::None) << "the shop closes after the purchase";
}

} // namespace
