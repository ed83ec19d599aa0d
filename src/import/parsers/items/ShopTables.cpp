/*
 * Turns four spreadsheet tables into settings: interstitial rewards, flash-sale offers, flash-sale
 * prices and mortar recipes. Each Parse builds a local list and mostly logs a cell it can't read
 * and goes on, so one run can report several bad cells. Only when ParseLoggedError finds nothing
 * does the finished list replace the old one whole, followed by SettingsSetDirty. The advert
 * parser reads its cells through the column map; the other three let ReadRows fill row structs
 * from the JSON text.
 */
#include "import/parsers/items/ShopTables.h"

#include "common/StringExtensions.h"
#include "wallet/currency/EnumCurrencyType.h"
#include "import/parsers/items/ItemTableCells.h"

#include <limits>

namespace Tools::Import {

using namespace ItemTables;
using Items::Data::ItemTypeAndLevel;

void AdInterstitialParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string&) {
    using Shop::Data::EnumCurrencyType;
    std::vector<Ads::Settings::InterstitialRewardSetting> rewards;
    for (size_t i = 0; i < dataMap.RowCount(); ++i) {
        const std::string row = std::to_string(ColumnMap::SpreadsheetRow(i));
        const std::string type = dataMap.At("Type", i).value_or("");
        const std::string amount = dataMap.At("Amount", i).value_or("");
        Ads::Settings::InterstitialRewardSetting reward;
        reward.type = Extensions::StringExtensions::ToEnum<EnumCurrencyType>(type);
        // A type that comes out as None ends the parse at once with an exception, unlike a bad
        // amount, which is logged and skipped. The settings are still untouched at this point.
        if (reward.type == EnumCurrencyType::None)
            throw TableStructureError("row " + row + " names no currency: \"" + type + "\"");
        if (!ParseInvariantInt(amount, reward.amount)) {
            LogCellError(table, row, "Amount", amount);
            continue;
        }
        rewards.push_back(reward);
    }
    if (ParseLoggedError())
        return;
    Settings().interstitialSetting.rewards = std::move(rewards);
    SettingsSetDirty();
}

void FlashSalesOffersParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<FlashSalesOfferRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<Shop::Settings::FlashSalesOfferSettings> offers;
    std::string pack;
    for (const FlashSalesOfferRawData& row : rows) {
        if (row.item.empty())
            continue;
        // The pack is written once and carried down: rows with the packs "a", "" and "b" give
        // offers for a, a and b. A row without an item is skipped before this line, so a pack
        // named there is not carried.
        if (!row.pack.empty())
            pack = row.pack;
        const auto item = ItemText(StringToType(), row.item);
        if (!item) {
            // Messages from this table are keyed by the pack in force, not by a row number.
            LogCellError(table, pack, "item", row.item);
            continue;
        }
        Shop::Settings::FlashSalesOfferSettings offer;
        offer.packId = pack;
        offer.item = *item;
        offer.levelStart = row.level_start;
        offer.levelEnd = row.level_end;
        offers.push_back(std::move(offer));
    }
    if (ParseLoggedError())
        return;
    Settings().flashSalesOffers = std::move(offers);
    SettingsSetDirty();
}

void FlashSalesPricesParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<FlashSaleOfferPriceRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<Shop::Settings::FlashSalesOfferPriceSettings> prices;
    for (const FlashSaleOfferPriceRawData& row : rows) {
        if (row.item.empty())
            continue;
        const auto item = ItemText(StringToType(), row.item);
        if (!item) {
            LogCellError(table, row.item, "item", row.item);
            continue;
        }
        Shop::Settings::FlashSalesOfferPriceSettings price;
        price.item = *item;
        // The cost comes from the "_discounted" column and the discount from the "_discount" one;
        // the names are easy to swap.
        price.costInCoins = row.coins_discounted;
        price.discountForCoins = row.coins_discount;
        price.costInEmeralds = row.emeralds_discounted;
        price.discountForEmeralds = row.emeralds_discount;
        prices.push_back(std::move(price));
    }
    if (ParseLoggedError())
        return;
    Settings().flashSalesOffersPrices = std::move(prices);
    SettingsSetDirty();
}

void ParseRecipesLogic::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<RecipeRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<Items::Settings::RecipeSettings> recipes;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RecipeRawData& row = rows[i];
        // Stops instead of skipping, so text below the recipes is neither parsed nor reported as
        // an error.
        if (row.name.empty())
            break;
        // Errors name the row as the spreadsheet shows it, not the index into rows.
        const std::string rowNumber = std::to_string(ColumnMap::SpreadsheetRow(i));
        Items::Settings::RecipeSettings recipe;
        recipe.name = row.name;
        recipe.requiredPlayerLevel = row.level;
        // The bound keeps the product within 32 bits: 2147483647 / 60 is 35791394, and that many
        // minutes make 2147483640 seconds. It has to be tested before multiplying, because signed
        // overflow is undefined. A time of 5 becomes 300 seconds.
        if (row.time < 0 || row.time > std::numeric_limits<int32_t>::max() / 60)
            LogCellError(table, rowNumber, "time", std::to_string(row.time));
        else
            recipe.cookTimeInSeconds = static_cast<float>(row.time * 60);
        if (const auto result = ItemText(StringToType(), row.result))
            recipe.result = *result;
        else
            LogCellError(table, rowNumber, "result", row.result);
        const std::pair<const char*, const std::string*> ingredients[] = {
            {"ingredient1", &row.ingredient1}, {"ingredient2", &row.ingredient2}, {"ingredient3", &row.ingredient3},
            {"ingredient4", &row.ingredient4}, {"ingredient5", &row.ingredient5}};
        for (const auto& [column, text] : ingredients) {
            // Empty ingredient cells may stand anywhere among the five; the filled ones keep their
            // column order.
            if (text->empty())
                continue;
            if (const auto item = ItemText(StringToType(), *text))
                recipe.ingredients.push_back(*item);
            else
                LogCellError(table, rowNumber, column, *text);
        }
        // The recipe is added even after a bad cell; the check after the loop then drops the whole
        // list.
        recipes.push_back(std::move(recipe));
    }
    if (ParseLoggedError())
        return;
    Settings().mortar.recipes = std::move(recipes);
    SettingsSetDirty();
}

} // namespace Tools::Import
