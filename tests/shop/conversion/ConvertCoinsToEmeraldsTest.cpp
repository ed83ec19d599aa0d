// The coins-to-emeralds offer after a failed coin spend: what it costs, what accepting does, when the shop
// opens at the coin packs instead, and the spends it does not answer (among them one that is not short of
// coins at all).
#include "shop/ShopTestSupport.h"

#include "shop/conversion/ConvertCoinsToEmeraldsLogic.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/views/ConvertCoinsToEmeraldsViewRefs.h"

#include "platform/core/Input.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Shop::Data::CurrencyTransaction;
using Shop::Data::EnumCurrencyChangeCategory;
using Shop::Data::EnumCurrencyType;
using Shop::Data::EnumShopPart;

// Each test starts the shop, fills the wallet and sends a failed transaction, then reads the
// pop-up's active flag, the emerald price or the shop part asked for. Spend builds the transaction
// with a completion callback that counts in granted, so a test can tell goods handed out from
// money taken. The two happen at different times, so tests that check the final wallet first let
// frames run.
class Conversion : public shoptest::ShopTest {
protected:
    void SetWallet(int32_t coins, int32_t emeralds) {
        Shop().SetCurrencyAmount(EnumCurrencyType::Coins, coins, false);
        Shop().SetCurrencyAmount(EnumCurrencyType::Emeralds, emeralds, false);
    }
    // A purchase for coins whose buyer's test of the wallet said no, as a shop tile makes it.
    std::shared_ptr<CurrencyTransaction> Spend(int32_t price, EnumCurrencyType currency = EnumCurrencyType::Coins) {
        // The price is passed positive and negated here, because a spend is a negative change:
        // Spend(1000) asks for -1000 coins.
        auto transaction = std::make_shared<CurrencyTransaction>("box", EnumCurrencyChangeCategory::BoxesAtShop,
                                                                 currency, -price, false);
        transaction->TransactionComplete = [this](CurrencyTransaction&) { ++granted; };
        Shop().CreateTransaction(transaction);
        return transaction;
    }
    bool Open() { return Shop().convertCoinsToEmeraldsView->isActive; }
    Shop::Logic::ConvertCoinsToEmeraldsLogic& Logic() { return Get<Shop::Logic::ConvertCoinsToEmeraldsLogic>(); }

    int granted = 0;
};

TEST_F(Conversion, TheMissingCoinsCostAWholeEmeraldPerStartedTen) {
    struct Case {
        int32_t coins;
        int32_t price;
        int32_t gems;
    };
    // Fractions round up: 45 missing coins cost 5 emeralds, 50 also cost 5, 51 cost 6, and a
    // single missing coin costs 1.
    for (const Case c : {Case{955, 1000, 5}, Case{0, 50, 5}, Case{0, 51, 6}, Case{99, 100, 1}}) {
        // Each case needs a fresh game: an offer left open by the case before would make the logic
        // ignore the next failed spend.
        StartOver();
        StartShop();
        // 20 emeralds cover the dearest case, 6, so the offer opens every time instead of the coin
        // packs.
        SetWallet(c.coins, 20);
        Spend(c.price);
        EXPECT_TRUE(Open()) << c.price - c.coins << " missing";
        EXPECT_EQ(Logic().RequiredGems(), c.gems) << c.price - c.coins << " missing";
        EXPECT_EQ(Shop().convertCoinsToEmeraldsView->emeraldsText->text, std::to_string(c.gems));
    }
}

TEST_F(Conversion, AcceptingGrantsTheGoodsAndThenTakesEveryCoinAndTheEmeralds) {
    StartShop();
    SetWallet(955, 10);
    Spend(1000);
    Logic().Convert();
    EXPECT_EQ(granted, 1) << "the buyer grants what was bought at once";
    EXPECT_FALSE(Open());
    EXPECT_EQ(Shop().money, 955) << "paid a moment later";
    Frames(20);
    EXPECT_EQ(Shop().money, 0);
    EXPECT_EQ(Shop().emeralds, 5);
    // Still one after the payment has gone through: paying must not complete the purchase a second
    // time.
    EXPECT_EQ(granted, 1);
}

TEST_F(Conversion, WithoutTheEmeraldsTheShopOpensAtTheCoinPacks) {
    StartShop();
    // The 45 missing coins cost 5 emeralds, so 4 is one too few.
    SetWallet(955, 4);
    Spend(1000);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Shop().shopPartToOpen, EnumShopPart::MoneyPacks);
}

TEST_F(Conversion, TheBackKeyClosesTheOfferAndNothingIsBoughtOrSpent) {
    StartShop();
    SetWallet(955, 10);
    Spend(1000);
    // Must stop here on failure: everything checked below would also hold if the offer had never
    // opened.
    ASSERT_TRUE(Open());
    engine->GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Frames(20);
    EXPECT_FALSE(Open());
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Shop().money, 955);
    EXPECT_EQ(Shop().emeralds, 10);
}

TEST_F(Conversion, OnlyAFailedCoinSpendThatIsReallyShortIsAnswered) {
    StartShop();
    struct Case {
        const char* name;
        EnumCurrencyType currency;
        int32_t delta;
    };
    const Case cases[] = {
        {"a failed gain of coins", EnumCurrencyType::Coins, 100},
        {"a failed emerald spend", EnumCurrencyType::Emeralds, -100},
        // The player holds the price: nothing is missing, and accepting would take every coin.
        {"a spend the coins cover", EnumCurrencyType::Coins, -500},
    };
    for (const Case& c : cases) {
        // Refilled for each case: 50 emeralds leave the 100 emerald spend truly short, while 955
        // coins cover the 500 coin spend.
        SetWallet(955, 50);
        auto transaction = std::make_shared<CurrencyTransaction>("x", EnumCurrencyChangeCategory::BoxesAtShop,
                                                                 c.currency, c.delta, false);
        Shop().CreateTransaction(transaction);
        EXPECT_FALSE(Open()) << c.name;
        Shop().shopPartToOpen = EnumShopPart::None;
    }
    SetWallet(955, 50);
    Spend(1000);
    ASSERT_TRUE(Open());
    // This spend alone would be 1045 coins short and cost 105 emeralds, so a price still at 5
    // shows the first offer was kept.
    Spend(2000);
    EXPECT_EQ(Logic().RequiredGems(), 5) << "a second failure while the offer is open is ignored";
}

} // namespace
