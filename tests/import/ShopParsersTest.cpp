/*
 * Checks how tables for ad rewards, flash sales and recipes are merged into existing settings
 * files. Each test parses good rows, reads the record back from the file, then runs bad rows
 * through the same parser and compares the file with the text just written. Offers and prices go
 * through two parsers but share one file, so the second import must keep what the first one wrote.
 */
#include "import/parsers/items/ShopTables.h"

#include "ImportFixture.h"

namespace Tools::Import {
namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Shop::Data::EnumCurrencyType;

class ShopTablesTest : public Testing::ImportFixture {
protected:
    ShopTablesTest() {
        CopyFromRepository(AdsSettingsFile);
        CopyFromRepository(ShopSettingsFile);
        CopyFromRepository(Items::Settings::ItemsSettings::PackagedPath);
    }
    // Reads a new copy from the file, so a record taken earlier isn't changed by a later import. A
    // failed read marks the test as failed but still returns a record.
    template <class T> T Record(const std::string& path) {
        T record;
        EXPECT_TRUE(store.Read(path, record, log)) << path;
        return record;
    }
};

struct BadTable {
    const char* rows;
    const char* message;
};

// A currency can be given by name in any case or by number as text: "2" gives Emeralds. An unknown
// name and a missing Type end in the same message.
TEST_F(ShopTablesTest, InterstitialRewardsNameTheirCurrencyInAnyCase) {
    const auto before = Record<Ads::Settings::AdsSettings>(AdsSettingsFile);
    AdInterstitialParser parser;
    ASSERT_TRUE(Parse(parser, "InterstitialRewards", R"([{"Type": "coins", "Amount": 30}, {"Type": "2", "Amount": "4"}])"))
        << LogText();
    const auto ads = Record<Ads::Settings::AdsSettings>(AdsSettingsFile);
    ASSERT_EQ(ads.interstitialSetting.rewards.size(), 2u);
    EXPECT_EQ(ads.interstitialSetting.rewards[0].type, EnumCurrencyType::Coins);
    EXPECT_EQ(ads.interstitialSetting.rewards[0].amount, 30);
    EXPECT_EQ(ads.interstitialSetting.rewards[1].type, EnumCurrencyType::Emeralds);
    EXPECT_EQ(ads.sdkKey, before.sdkKey) << "the rest of the ads settings stays";

    const BadTable cases[] = {
        {R"([{"Type": "Coins", "Amount": 1}, {"Type": "Coins", "Amount": "ten"}])",
         "InterstitialRewards-3: Error in Amount: ten"},
        {R"([{"Type": "Coins", "Amount": "1,000"}])", "InterstitialRewards-2: Error in Amount: 1,000"},
        {R"([{"Type": "Gold", "Amount": 1}])", "row 2 names no currency"},
        {R"([{"Amount": 1}])", "row 2 names no currency"},
    };
    // The baseline is the file after the good import, so a failing table must leave the new
    // rewards untouched.
    const std::string written = Text(AdsSettingsFile);
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_FALSE(Parse(parser, "InterstitialRewards", c.rows));
        EXPECT_TRUE(Logged(c.message)) << LogText();
        EXPECT_EQ(Text(AdsSettingsFile), written);
    }
}

// The pack is taken only from rows with an item. The first offer comes before any pack and gets an
// empty packId; the second sets p1; the p9 row has no item, so the last offer is still filed under
// p1.
TEST_F(ShopTablesTest, FlashSaleOffersAreFiledUnderThePackAboveAndWritten) {
    FlashSalesOffersParser offers;
    ASSERT_TRUE(Parse(offers, "FlashSalesOffers", R"([
        {"item": "1-Apple", "level_start": 1, "level_end": 5},
        {"pack": "p1", "item": "2-Herb"},
        {"pack": "p9"},
        {"item": "3-Bean", "level_start": 6, "level_end": 9}
    ])")) << LogText();
    FlashSalesPricesParser prices;
    ASSERT_TRUE(Parse(prices, "FlashSalesPrices", R"([
        {"item": "2-Herb", "coins_discounted": 40, "coins_discount": 20, "emeralds_discounted": 4, "emeralds_discount": 10},
        {"item": ""}
    ])")) << LogText();
    const auto shop = Record<Shop::Settings::ShopSettings>(ShopSettingsFile);
    ASSERT_EQ(shop.flashSalesOffers.size(), 3u);
    EXPECT_EQ(shop.flashSalesOffers[0].packId, "");
    EXPECT_EQ(shop.flashSalesOffers[0].levelEnd, 5);
    EXPECT_EQ(shop.flashSalesOffers[1].packId, "p1");
    EXPECT_EQ(shop.flashSalesOffers[2].packId, "p1") << "a row without an item names no pack";
    EXPECT_EQ(shop.flashSalesOffers[2].item, (ItemTypeAndLevel{EnumItemType::Bean, 3}));
    EXPECT_EQ(shop.flashSalesOffers[2].levelStart, 6);
    ASSERT_EQ(shop.flashSalesOffersPrices.size(), 1u);
    EXPECT_EQ(shop.flashSalesOffersPrices[0].item, (ItemTypeAndLevel{EnumItemType::Herb, 2}));
    // coins_discounted fills costInCoins and coins_discount fills discountForCoins. The four
    // values differ, 40, 20, 4 and 10, so swapped columns would show.
    EXPECT_EQ(shop.flashSalesOffersPrices[0].costInCoins, 40);
    EXPECT_EQ(shop.flashSalesOffersPrices[0].discountForCoins, 20);
    EXPECT_EQ(shop.flashSalesOffersPrices[0].costInEmeralds, 4);
    EXPECT_EQ(shop.flashSalesOffersPrices[0].discountForEmeralds, 10);

    // Item errors name the pack for an offer and the raw item text for a price, while a bad level
    // names the row. 9.5 is refused, not cut to 9.
    const std::string written = Text(ShopSettingsFile);
    EXPECT_FALSE(Parse(offers, "FlashSalesOffers", R"([{"pack": "p1", "item": "2-Nothing"}])"));
    EXPECT_TRUE(Logged("FlashSalesOffers-p1: Error in item: 2-Nothing")) << LogText();
    EXPECT_FALSE(Parse(offers, "FlashSalesOffers", R"([{"pack": "p1", "item": "2-Herb", "level_end": "9.5"}])"));
    EXPECT_TRUE(Logged("FlashSalesOffers-2: Error in level_end: 9.5")) << LogText();
    EXPECT_FALSE(Parse(prices, "FlashSalesPrices", R"([{"item": "2-Nothing", "coins_discounted": 1}])"));
    EXPECT_TRUE(Logged("FlashSalesPrices-2-Nothing: Error in item: 2-Nothing")) << LogText();
    EXPECT_EQ(Text(ShopSettingsFile), written);
}

// The last row's result would be an error if it were read, so the successful parse shows that
// reading stops at the empty name and doesn't merely skip that row.
TEST_F(ShopTablesTest, RecipesEndAtTheFirstRowWithoutAName) {
    const auto before = Record<Items::Settings::ItemsSettings>(Items::Settings::ItemsSettings::PackagedPath);
    ParseRecipesLogic parser;
    ASSERT_TRUE(Parse(parser, "Recipes", R"([
        {"level": 2, "name": "tonic", "ingredient1": "3-Apple", "ingredient3": "2-Herb", "result": "1-Bean", "time": 5},
        {"level": 4, "name": "stew", "result": "2-Bean", "time": 0},
        {"name": ""},
        {"level": 1, "name": "after", "result": "1-Nothing"}
    ])")) << LogText();
    const auto items = Record<Items::Settings::ItemsSettings>(Items::Settings::ItemsSettings::PackagedPath);
    const auto& recipes = items.mortar.recipes;
    ASSERT_EQ(recipes.size(), 2u);
    EXPECT_EQ(recipes[0].name, "tonic");
    EXPECT_EQ(recipes[0].requiredPlayerLevel, 2);
    // The table gives minutes and the record keeps seconds: 5 * 60 = 300.
    EXPECT_FLOAT_EQ(recipes[0].cookTimeInSeconds, 300);
    EXPECT_EQ(recipes[0].result, (ItemTypeAndLevel{EnumItemType::Bean, 1}));
    // Ingredient columns may have gaps; ingredient1 and ingredient3 are packed into a list of two.
    EXPECT_EQ(recipes[0].ingredients, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 3}, {EnumItemType::Herb, 2}}));
    EXPECT_TRUE(recipes[1].ingredients.empty());
    // These two fields stand for the settings the import must keep while it replaces the recipes.
    EXPECT_EQ(items.mortar.maxRecipesCookedCount, before.mortar.maxRecipesCookedCount);
    EXPECT_EQ(items.gridSize, before.gridSize);

    // A time of 40000000 minutes would be 2,400,000,000 seconds, more than a signed 32-bit integer
    // holds (2,147,483,647), and is refused; so is a fraction such as 1.5.
    const BadTable cases[] = {
        {R"([{"name": "a", "result": "1-Bean"}, {"name": "b", "result": "1-Nothing"}])", "Recipes-3: Error in result: 1-Nothing"},
        {R"([{"name": "a", "result": "1-Bean", "ingredient5": "1-Nothing"}])", "Recipes-2: Error in ingredient5: 1-Nothing"},
        {R"([{"name": "a", "result": "1-Bean", "time": 40000000}])", "Recipes-2: Error in time: 40000000"},
        {R"([{"name": "a", "result": "1-Bean", "time": "1.5"}])", "Recipes-2: Error in time: 1.5"},
    };
    const std::string written = Text(Items::Settings::ItemsSettings::PackagedPath);
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_FALSE(Parse(parser, "Recipes", c.rows));
        EXPECT_TRUE(Logged(c.message)) << LogText();
        EXPECT_EQ(Text(Items::Settings::ItemsSettings::PackagedPath), written);
    }
}

} // namespace
} // namespace Tools::Import
