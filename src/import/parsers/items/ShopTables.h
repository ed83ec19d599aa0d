// The shop-side tables: the interstitial advert's rewards (shop/ads.json), the flash-sale offers and their
// prices (shop/shop.json); and the mortar's recipes (items/ItemsSettings.json).
#pragma once

#include "items/settings/ItemsSettings.h"
#include "shop/ads/AdsSettings.h"
#include "shop/settings/ShopSettings.h"
#include "import/ConcreteDataParser.h"

#include <string>

namespace Tools::Import {

// One row of the offers table. An empty pack means the last pack named above, and a row with an
// empty item yields no offer.
struct FlashSalesOfferRawData {
    std::string pack, item;
    int level_start = 0;
    int level_end = 0;
    // Fields hands the visitor each column's name together with the member for its value, so a
    // column renamed in the table has to be renamed here too.
    template <class V> void Fields(V& v) {
        v("pack", pack);
        v("item", item);
        v("level_start", level_start);
        v("level_end", level_end);
    }
};

// One row of the price table. Nothing is carried from row to row here, and a row without an item
// is skipped.
struct FlashSaleOfferPriceRawData {
    std::string item;
    int coins_discounted = 0, coins_discount = 0, emeralds_discounted = 0, emeralds_discount = 0;
    template <class V> void Fields(V& v) {
        v("item", item);
        v("coins_discounted", coins_discounted);
        v("coins_discount", coins_discount);
        v("emeralds_discounted", emeralds_discounted);
        v("emeralds_discount", emeralds_discount);
    }
};

// One recipe as written in the table: the items are still unparsed text, and time is a whole
// number, so half a minute can't be given.
struct RecipeRawData {
    int level = 0;
    std::string name, ingredient1, ingredient2, ingredient3, ingredient4, ingredient5, result;
    int time = 0;
    template <class V> void Fields(V& v) {
        v("level", level);
        v("name", name);
        v("ingredient1", ingredient1);
        v("ingredient2", ingredient2);
        v("ingredient3", ingredient3);
        v("ingredient4", ingredient4);
        v("ingredient5", ingredient5);
        v("result", result);
        v("time", time);
    }
};

inline constexpr const char* AdsSettingsFile = "shop/ads.json";
// Shared by both flash-sale parsers; each replaces its own list in these settings and leaves the
// other's alone.
inline constexpr const char* ShopSettingsFile = "shop/shop.json";

// Columns "Type" (a currency) and "Amount".
class AdInterstitialParser final : public ConcreteDataParser<Ads::Settings::AdsSettings> {
public:
    AdInterstitialParser() : ConcreteDataParser(AdsSettingsFile) {}

protected:
    // Works from dataMap and leaves json unused, so its column names stand in the method body and
    // not in a row struct.
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Builds one flat list in table order, in which each offer carries its own pack id and level
// range.
class FlashSalesOffersParser final : public ConcreteDataParser<Shop::Settings::ShopSettings> {
public:
    FlashSalesOffersParser() : ConcreteDataParser(ShopSettingsFile) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Prices are listed by item alone, without a pack or a level range.
class FlashSalesPricesParser final : public ConcreteDataParser<Shop::Settings::ShopSettings> {
public:
    FlashSalesPricesParser() : ConcreteDataParser(ShopSettingsFile) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// The recipes up to the first row without a name; "time" is in minutes.
class ParseRecipesLogic final : public ConcreteDataParser<Items::Settings::ItemsSettings> {
public:
    ParseRecipesLogic() : ConcreteDataParser(Items::Settings::ItemsSettings::PackagedPath) {}

protected:
    // Replaces only the mortar's recipes; the other item settings are not touched.
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import
