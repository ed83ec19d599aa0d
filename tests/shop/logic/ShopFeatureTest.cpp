// The shop facade's own operations and the shop's developer commands: opening requests and the Bakery board,
// where the fly effects start, currency icons (a missing one is logged, not thrown), the offer records'
// equality, and "money" / "emeralds" only in developer mode.
#include "shop/ShopTestSupport.h"

#include "shop/data/FlashSaleOfferData.h"
#include "shop/logic/ShopFeature.h"
#include "shop/settings/FlashSalesOfferPriceSettings.h"
#include "shop/settings/SpecialOffersPlacementSettings.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/GameObject.h"
#include "platform/json/Fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fails the calling test when the console does not take the line, and hands back its reply. A
// refused command still counts as taken: the developer-mode refusal and the usage text below both
// arrive as the reply. EXPECT is used because gtest's ASSERT macros cannot return from a function
// that has a result.
std::string RunCommand(platform::DebugConsole& console, const std::string& line) {
    std::string reply;
    EXPECT_TRUE(console.Run(line, reply)) << line;
    return reply;
}

using Shop::Data::EnumCurrencyType;
using Shop::Data::EnumShopPart;

class ShopFacade : public shoptest::ShopTest {};

TEST_F(ShopFacade, OpenShopIsRefusedOnTheBakeryBoardWithoutAnEvent) {
    StartShop();
    std::vector<EnumShopPart> heard;
    // The handler writes to `heard` by reference, so the vector is declared first and is destroyed
    // after `opened`.
    auto opened = Shop().OnShopPartOpened.Subscribe([&](EnumShopPart part) { heard.push_back(part); });
    Board().field = Items::Data::EnumField::Bakery;
    EXPECT_FALSE(Shop().OpenShop(EnumShopPart::Boxes));
    EXPECT_TRUE(heard.empty());
    // The refusal has to come before any change of state: no event was heard above, and the
    // requested part stays None.
    EXPECT_EQ(Shop().shopPartToOpen, EnumShopPart::None);
    // Nothing but the board differs between the two calls, so the first refusal is due to the
    // board.
    Board().field = Items::Data::EnumField::Main;
    EXPECT_TRUE(Shop().OpenShop(EnumShopPart::Boxes));
    EXPECT_EQ(heard, std::vector<EnumShopPart>{EnumShopPart::Boxes});
    EXPECT_EQ(Shop().shopPartToOpen, EnumShopPart::Boxes);
}

TEST_F(ShopFacade, SetSourceChangesOnlyTheCoinAndEmeraldSources) {
    StartShop();
    platform::GameObject* zone = engine->CreateGameObject("Zone");
    Shop().SetSource(EnumCurrencyType::Energy, zone);
    EXPECT_FALSE(Shop().moneySource);
    EXPECT_FALSE(Shop().emeraldsSource);
    Shop().SetSource(EnumCurrencyType::Coins, zone);
    EXPECT_EQ(Shop().moneySource.Get(), zone);
    Shop().SetSource(EnumCurrencyType::Emeralds, zone);
    EXPECT_EQ(Shop().emeraldsSource.Get(), zone);
    // A screen rectangle (a task card's reward) takes the place of the zone; none leaves the default place.
    const platform::Rect card{10, 20, 30, 40};
    // The optional is spelled out so that the call goes to the overload for a rectangle and not to
    // the one for a game object.
    Shop().SetSource(EnumCurrencyType::Energy, std::optional<platform::Rect>(card));
    EXPECT_FALSE(Shop().moneySourceRect || Shop().emeraldsSourceRect);
    // A currency has one source at a time: setting the rectangle drops the zone set earlier for
    // coins. The emeralds keep their zone, as each of the two currencies is handled by itself.
    Shop().SetSource(EnumCurrencyType::Coins, std::optional<platform::Rect>(card));
    EXPECT_FALSE(Shop().moneySource);
    ASSERT_TRUE(Shop().moneySourceRect);
    EXPECT_EQ(Shop().moneySourceRect->x, 10);
    EXPECT_EQ(Shop().emeraldsSource.Get(), zone);
    // An empty optional is a request too: it clears the emeralds' zone and sets no rectangle.
    Shop().SetSource(EnumCurrencyType::Emeralds, std::optional<platform::Rect>());
    EXPECT_FALSE(Shop().emeraldsSource || Shop().emeraldsSourceRect);
}

TEST_F(ShopFacade, ACurrencyWithoutAnIconIsLoggedAndGetsAnEmptyPicture) {
    StartShop();
    EXPECT_EQ(Shop().GetCurrencySprite(EnumCurrencyType::Emeralds), "gem");
    // Taking the entry out of the settings forces the failed lookup. The log line then has to
    // carry the currency's name, not its number.
    Shop().settings.currencySprites.erase(EnumCurrencyType::Stars);
    EXPECT_EQ(Shop().GetCurrencySprite(EnumCurrencyType::Stars), "");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Cant Find Currency of Type: Stars"));
}

TEST_F(ShopFacade, TheWalletCommandsWorkOnlyInDeveloperMode) {
    StartShop();
    platform::DebugConsole& console = engine->Console();
    // `coins` and `emeralds` are the expected changes of the wallet, not its totals. An empty
    // `reply` means the command worked silently.
    struct Case {
        bool developer;
        const char* command;
        const char* args;
        int32_t coins;
        int32_t emeralds;
        std::string reply;
    };
    // The amount is signed, so -3 takes three emeralds away. An amount that is no number changes
    // nothing and is answered with the usage text.
    const std::vector<Case> cases = {
        {false, "money", "100", 0, 0, "This command works only in developer mode"},
        {false, "emeralds", "5", 0, 0, "This command works only in developer mode"},
        {true, "money", "100", 100, 0, ""},
        {true, "emeralds", "-3", 0, -3, ""},
        {true, "money", "lots", 0, 0, "Usage: money <amount>"},
    };
    for (const Case& c : cases) {
        // The rows share one shop, so the mode is set and the wallet read anew for each. After
        // "money 100" the next row starts with 100 more coins, and the check adds its own change
        // to that.
        SetDeveloperMode(c.developer);
        const int32_t coins = Shop().money;
        const int32_t emeralds = Shop().emeralds;
        EXPECT_EQ(RunCommand(console, std::string(c.command) + " " + c.args), c.reply) << c.command << " " << c.args;
        EXPECT_EQ(Shop().money, coins + c.coins) << c.command << " " << c.args;
        EXPECT_EQ(Shop().emeralds, emeralds + c.emeralds) << c.command << " " << c.args;
        EXPECT_FALSE(Shop().moneySource) << "the effect starts from its default place";
    }
}

TEST_F(ShopFacade, TheOffersCommandListsTheFinishedOffers) {
    StartShop();
    // The second record has a completion time of 0 and is still listed: the command goes by the
    // records present, not by their times. Each id is followed by a space, hence the one at the
    // end of the reply.
    Shop().completeSpecialOffers = {{"starter_1", 5}, {"summer", 0}};
    EXPECT_EQ(RunCommand(engine->Console(), "offers"), "Complete special offers: starter_1 summer ");
}

TEST(ShopOfferRecords, FlashSaleOffersAreEqualOnlyWhenEveryFieldIs) {
    Shop::Data::FlashSaleOfferData a;
    Shop::Data::FlashSaleOfferData b;
    EXPECT_TRUE(a == b) << "two empty values mean no offer alike";
    b.boughtTicks = 1;
    EXPECT_TRUE(a != b);
    // Copying `a` back undoes the change of boughtTicks, so that packId alone makes the next
    // difference.
    b = a;
    b.packId = "1";
    EXPECT_TRUE(a != b);
    EXPECT_EQ(Shop::Settings::FlashSalesOfferPriceSettings::Dummy().costInCoins, 5000);
}

TEST(ShopOfferRecords, APlacementLimitIsReadUnderItsFormerNameToo) {
    Shop::Settings::SpecialOffersPlacementSettings older;
    ASSERT_TRUE(platform::json::FromJson(R"({"placement":1,"maxActiveOffers":2})", older));
    EXPECT_EQ(older.MaxActiveOffersCount(), 2);
    // A second object is read, so a limit left from the first cannot pass for the one under the
    // newer name; 2 and 3 differ for the same reason.
    Shop::Settings::SpecialOffersPlacementSettings newer;
    ASSERT_TRUE(platform::json::FromJson(R"({"placement":1,"maxActiveOffersCount":3})", newer));
    EXPECT_EQ(newer.MaxActiveOffersCount(), 3);
}

} // namespace
