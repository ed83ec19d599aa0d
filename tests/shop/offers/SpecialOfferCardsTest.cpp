// The special-offer cards of the shop window and the extended shop's holder: the running shop offers drawn
// highest priority first (equal priorities in order of start), what a card shows of an offer, the window
// turning to the shop tab when the last offer ends, and the holder's coins, price and buy button.
#include "shop/ShopTestSupport.h"

#include "shop/offers/SpecialOffersLogic.h"
#include "shop/views/ExtendedShopRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SpecialOffersRefs.h"

#include "core/localization/Loc.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Shop::Data::EnumShopPart;
using Shop::Data::SpecialOfferSettings;
using Shop::Logic::ShopFeature;
using Shop::Views::SpecialOffersRefs;

// Puts offers straight into the shop's running list, so the cards are tested apart from the rules
// that decide whether an offer may start. StartShop has to come before Run, which works on the
// started shop's features.
class SpecialOfferCards : public shoptest::ShopTest {
protected:
    // The duration is in minutes: 600 is ten hours, far longer than a test runs unless it shortens
    // it. The offers share one product, which is enough for showing a price but would not tell two
    // purchases apart.
    static std::shared_ptr<SpecialOfferSettings> Offer(const std::string& id, float priority) {
        auto offer = std::make_shared<SpecialOfferSettings>();
        offer->id = id;
        offer->priority = priority;
        offer->duration = 600;
        offer->purchaseKeyWithDiscount = "merge.specialoffer_10_04";
        return offer;
    }
    // Runs the offers as if started now, in this order, and opens the window at the special offers.
    void Run(const std::vector<std::shared_ptr<SpecialOfferSettings>>& offers) {
        ShopFeature::Offers running;
        for (const auto& offer : offers)
            running.push_back(std::make_shared<Shop::Data::SpecialOfferData>(offer, Get<Time::TimeFeature>().nowUtc));
        // The running list is shared as const, so it is replaced as a whole and not edited in
        // place.
        Shop().activeSpecialOffers = std::make_shared<const ShopFeature::Offers>(std::move(running));
        // The active offers are worked out again after the swap and before the window opens, so
        // that it opens on the new list. The frames that follow give the window and its cards time
        // to fill.
        Get<Shop::Logic::SpecialOffersLogic>().CalculateActiveSpecialOffers();
        Shop().OpenShop(EnumShopPart::SpecialOffer);
        Frames(10);
    }
    // `at` throws for a card that is not there, which fails the test instead of reading past the
    // end.
    SpecialOffersRefs& Card(size_t i) const {
        return *Shop().shopView->specialOffersViews.at(i)->GetComponent<SpecialOffersRefs>();
    }
    bool Shown(size_t i) const { return Shop().shopView->specialOffersViews.at(i)->ActiveSelf(); }
};

TEST_F(SpecialOfferCards, CardsShowTheShopOffersHighestPriorityFirst) {
    StartShop();
    auto low = Offer("low", 1);
    auto first = Offer("first_seven", 7);
    auto second = Offer("second_seven", 7);
    // The lowest priority goes in first, so cards left in list order would fail. The two offers of
    // priority 7 must keep their order, which an unstable sort would not promise.
    Run({low, first, second});
    ASSERT_EQ(Shop().openedShopPart, EnumShopPart::SpecialOffer);
    ASSERT_TRUE(Shown(0) && Shown(1) && Shown(2));
    EXPECT_EQ(Card(0).data->settings->id, "first_seven");
    EXPECT_EQ(Card(1).data->settings->id, "second_seven");
    EXPECT_EQ(Card(2).data->settings->id, "low");
}

TEST_F(SpecialOfferCards, ACardShowsWhatItsOfferGrantsAndItsPrices) {
    StartShop();
    auto offer = Offer("bonus", 1);
    offer->type = Shop::Data::EnumSpecialOffer::Bonus;
    offer->coins = 500;
    offer->discount = 30;
    offer->purchaseKeyFullPrice = "merge.specialoffer_10_05";
    // The last number of an item is its count: 3 is shown as "x3", while 1 hides the multiplier.
    // Two items also leave the third slot unused, and it has to be switched off.
    offer->items = {{Items::Data::EnumItemType::InfiniteEnergy, 1, 3},
                    {Items::Data::EnumItemType::InfiniteEnergy, 1, 1}};
    Run({offer});
    SpecialOffersRefs& card = Card(0);
    EXPECT_TRUE(card.coinsMainObj->ActiveSelf()) << "coins alone are the main content";
    EXPECT_FALSE(card.coinsBonusObj->ActiveSelf());
    EXPECT_TRUE(card.coinsPacks[0].obj->ActiveSelf());
    EXPECT_FALSE(card.emeraldsPacks[0].obj->ActiveSelf());
    EXPECT_EQ(card.coinsPacks[0].amountText->text, "500");
    for (const auto& size : card.coinsPacks[0].sizes)
        EXPECT_EQ(size.obj->ActiveSelf(), size.size == Shop::Data::EnumResourcesSize::Medium) << "no size: Medium";
    // The expected word goes through the same localization as the card, so the check does not
    // depend on the language.
    EXPECT_EQ(card.discountText->text, Localization::Loc::Localize("sale") + "\n30%");
    EXPECT_TRUE(card.items[0]->multiplierText->GetGameObject().ActiveSelf());
    EXPECT_EQ(card.items[0]->multiplierText->text, "x3");
    EXPECT_FALSE(card.items[1]->multiplierText->GetGameObject().ActiveSelf()) << "a single item shows no count";
    EXPECT_FALSE(card.items[2]->GetGameObject().ActiveSelf());
    // Prices are compared with what the purchases report for the key, not with a fixed text. The
    // price without discount is shown here because the offer names a full-price product; the
    // holder's offer in the last test names none and hides it.
    EXPECT_EQ(card.costsTexts[0]->text, Purchases().GetProductKeyCost("merge.specialoffer_10_04"));
    EXPECT_TRUE(card.costsWithoutDiscountTexts[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(card.costsWithoutDiscountTexts[0]->text, Purchases().GetProductKeyCost("merge.specialoffer_10_05"));
}

TEST_F(SpecialOfferCards, ACardShowsOnlyThePictureOfItsOffersCharacterAndKind) {
    using Room::Data::EnumCharacter;
    using Shop::Data::EnumSpecialOffer;
    StartShop();
    struct Case {
        EnumCharacter character;
        EnumSpecialOffer type;
        bool masked;
    };
    const Case cases[] = {
        {EnumCharacter::Cat, EnumSpecialOffer::Bonus, true},
        {EnumCharacter::Girl, EnumSpecialOffer::Sale, false},
        {EnumCharacter::Meg, EnumSpecialOffer::None, false},
        // A character without a picture on the cards shows none.
        {EnumCharacter::Phantom, EnumSpecialOffer::Sale, false},
    };
    for (const Case& c : cases) {
        auto offer = Offer("presented", 1);
        offer->character = c.character;
        offer->type = c.type;
        Run({offer});
        Frames(1);
        SpecialOffersRefs& card = Card(0);
        // Without this check an empty list of pictures would let the loop below pass without
        // comparing anything.
        ASSERT_GE(card.characters.size(), 2u) << "hidden pictures are collected too";
        int shown = 0;
        for (const auto& picture : card.characters) {
            // Character and kind must both match: a picture of the Cat made for another kind of
            // offer has to stay hidden.
            const bool wanted = picture->character == c.character && picture->offer == c.type;
            EXPECT_EQ(picture->GetGameObject().ActiveSelf(), wanted);
            shown += picture->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.character == EnumCharacter::Phantom ? 0 : 1);
        ASSERT_TRUE(card.characterMask);
        EXPECT_EQ(card.characterMask->IsEnabled(), c.masked) << "the frame clips the close-up of a bonus offer";
        // Each row reuses the first card and the same id, so the running list is emptied and given
        // two frames before the next row; its pictures are then chosen from a card with no offer.
        Shop().activeSpecialOffers = std::make_shared<const ShopFeature::Offers>();
        Frames(2);
    }
}

TEST_F(SpecialOfferCards, WhenTheLastOfferEndsTheWindowTurnsToTheShopTab) {
    StartShop();
    auto offer = Offer("short", 1);
    offer->duration = 1;
    Run({offer});
    ASSERT_TRUE(Shown(0));
    // The duration of 1 minute is over after 60 seconds; 61 puts the clock just past the end.
    Advance(61);
    Frames(10);
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(Shop().openedShopPart, EnumShopPart::Energy);
}

TEST_F(SpecialOfferCards, TheExtendedShopHolderShowsItsOffersCoinsAndSellsIt) {
    StartShop();
    auto offer = Offer("extended", 1);
    offer->placement = Shop::Data::EnumSpecialOfferPlacement::ExtendedItemsShop;
    offer->coins = 2000;
    // The offer is announced by the event alone and never joins activeSpecialOffers, so the holder
    // has to fill itself from the event's data.
    Shop().OnSpecialOfferStarted.Invoke(std::make_shared<Shop::Data::SpecialOfferData>(offer, 1));
    Frames(2);
    Shop::Views::SpecialOfferHolderRefs& holder = *Shop().extendedShopView->specialOffer;
    // The holder writes a plus before the amount, unlike the window's card, which shows a bare
    // "500".
    EXPECT_EQ(holder.amountText->text, "+2000");
    EXPECT_EQ(holder.costText->text, Purchases().GetProductKeyCost("merge.specialoffer_10_04"));
    EXPECT_FALSE(holder.fullCostText->GetGameObject().ActiveSelf());
    std::shared_ptr<Shop::Data::SpecialOfferData> handed;
    auto onBuy = Shop().OnBuySpecialOfferCallback.Subscribe([&](const auto& data) { handed = data; });
    holder.buyBtn->onClick.Invoke();
    // ASSERT stops the test here when the button handed over nothing, as the next line reads
    // through the pointer.
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->settings->id, "extended");
    EXPECT_EQ(Shop().moneySource.Get(), holder.spawnZone.Get()) << "the coins fly from the holder";
    // The event of completion is what has to hide the holder; it is sent by hand, since no
    // purchase runs to its end here.
    Shop().OnSpecialOfferComplete.Invoke(handed);
    Frames(1);
    EXPECT_FALSE(holder.GetGameObject().ActiveSelf());
}

} // namespace
