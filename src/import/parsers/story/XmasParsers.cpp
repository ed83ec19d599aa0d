/*
 * Three parsers turn spreadsheet tables into event settings along the same path: check that the
 * needed columns exist, walk the rows into local vectors, then replace the settings and mark them
 * dirty. A bad cell is logged and the walk goes on, so one import reports as many errors as it
 * can; the settings are left untouched if ParseLoggedError reports one. In the task and shop
 * tables a stage cell holds for the rows below it until another is met, so the rows must be read
 * from top to bottom.
 */
#include "import/parsers/story/XmasParsers.h"

#include "tools/StringToTypeConverter.h"
#include "import/parsers/story/StoryParserTools.h"

#include <limits>
#include <memory>

namespace Tools::Import::Story {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Room::Data::EnumCharacter;
using Shop::Data::EnumCurrencyType;
using namespace Xmas::Data;

namespace {

// Names a row in error messages when it has no id of its own to be found by.
std::string Line(size_t row) { return std::to_string(ColumnMap::SpreadsheetRow(row)); }

} // namespace

void XmasTasksParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)json;
    if (const auto missing =
            MissingColumn(dataMap, {"stage_id", "id", "stages", "placement", "x_points", "exp", "extra_reward", "amount"})) {
        LogTableError(table, "the column " + *missing + " is missing");
        return;
    }
    std::vector<std::shared_ptr<XmasPackTaskData>> packs;
    std::vector<XmasTaskPtr> pending;
    // Carried from row to row: a stage id written once applies to the tasks below it. A new id
    // alone does not close the pack; an empty "stages" cell does.
    std::string stage;
    // Copies the pending tasks into a pack named after the stage in force at this moment, then
    // empties the list so that the next pack starts fresh.
    auto closePack = [&] {
        auto pack = std::make_shared<XmasPackTaskData>();
        pack->id = stage;
        pack->tasks = pending;
        packs.push_back(std::move(pack));
        pending.clear();
    };
    for (size_t row = 0; row < dataMap.RowCount(); ++row) {
        const std::string stageId = CellText(dataMap, "stage_id", row);
        if (!stageId.empty())
            stage = stageId;
        const std::string itemCell = CellText(dataMap, "stages", row);
        // Several separator rows in a row act as one, because after the first there is nothing
        // pending to close.
        if (itemCell.empty()) {
            if (!pending.empty())
                closePack();
            continue;
        }
        const std::string id = CellText(dataMap, "id", row);
        // The fallback name serves the messages alone; the task itself keeps its empty id.
        const std::string name = id.empty() ? Line(row) : id;
        auto task = std::make_shared<XmasTaskData>();
        task->packId = stage;
        task->id = id;
        const auto item = StringToType().ToItemTypeAndLevel(itemCell);
        // After an error the task is still read to its end, so the mistakes in its other columns
        // are reported in the same run.
        if (!item || item->type == EnumItemType::None)
            LogCellError(table, name, "stages", itemCell);
        else
            task->item = *item;
        const std::string placement = CellText(dataMap, "placement", row);
        task->character = StringToTypeConverter::ToCharacter(placement);
        if (task->character == EnumCharacter::None)
            LogCellError(table, name, "placement", placement);
        // Both numbers follow one rule: an empty cell counts as 0 without a message, while a text
        // that is not a number is logged.
        for (const auto& [column, target] : {std::pair{"x_points", &task->xPoints}, std::pair{"exp", &task->xp}}) {
            const std::string cell = CellText(dataMap, column, row);
            int value = 0;
            if (!cell.empty() && !ParseInvariantInt(cell, value))
                LogCellError(table, name, column, cell);
            *target = value;
        }
        const std::string extra = CellText(dataMap, "extra_reward", row);
        if (!extra.empty()) {
            const std::string amountCell = CellText(dataMap, "amount", row);
            int amount = 0;
            if (!amountCell.empty() && !ParseInvariantInt(amountCell, amount))
                LogCellError(table, name, "amount", amountCell);
            // The reward is a currency or an item. "coin" with amount 50 gives 50 Coins; an item
            // text fills itemReward and leaves the currency at None. The two currency words are
            // compared exactly and before the item conversion.
            EnumCurrencyType currency = EnumCurrencyType::None;
            if (extra == "coin")
                currency = EnumCurrencyType::Coins;
            else if (extra == "emerald")
                currency = EnumCurrencyType::Emeralds;
            else if (!TryConvert(extra, task->itemReward))
                LogCellError(table, name, "extra_reward", extra);
            task->currencyReward = XmasCurrencyReward(currency, amount);
        }
        pending.push_back(std::move(task));
    }
    // The last pack is closed in any case: a table that ends with a separator ends with an empty pack.
    closePack();
    // All or nothing: one logged error keeps the previous packs, so a half-read table never
    // replaces them.
    if (ParseLoggedError())
        return;
    Settings().packs = std::move(packs);
    SettingsSetDirty();
}

void XmasRecipesParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)json;
    // One list serves the column check and the row loop, so a column that is read has also been
    // checked.
    static constexpr const char* Ingredients[] = {"ingredient1", "ingredient2", "ingredient3", "ingredient4",
                                                  "ingredient5"};
    if (const auto missing = MissingColumn(dataMap, {"name", Ingredients[0], Ingredients[1], Ingredients[2],
                                                     Ingredients[3], Ingredients[4], "result", "time"})) {
        LogTableError(table, "the column " + *missing + " is missing");
        return;
    }
    std::vector<XmasRecipe> recipes;
    for (size_t row = 0; row < dataMap.RowCount(); ++row) {
        const std::string name = CellText(dataMap, "name", row);
        // Stops instead of skipping: named rows further down are not read either.
        if (name.empty())
            break;
        std::vector<ItemTypeAndLevel> ingredients;
        // Set to false by a bad ingredient. The row is still read on, so that its result and time
        // are checked too, but it adds no recipe.
        bool ok = true;
        for (const char* column : Ingredients) {
            const std::string cell = CellText(dataMap, column, row);
            // Gaps are allowed: with just ingredient1 and ingredient3 filled, the recipe has two
            // ingredients, in column order.
            if (cell.empty())
                continue;
            ItemTypeAndLevel ingredient;
            if (!TryConvert(cell, ingredient)) {
                LogTypeParseError(cell, "ItemTypeAndLevel");
                LogCellError(table, name, column, cell);
                ok = false;
                continue;
            }
            ingredients.push_back(ingredient);
        }
        // Without the test of ok, a row whose filled cells had all failed to convert would be
        // reported a second time as having no ingredients.
        if (ok && ingredients.empty()) {
            LogCellError(table, name, "ingredient1", "a recipe without ingredients");
            continue;
        }
        const std::string resultCell = CellText(dataMap, "result", row);
        std::vector<ItemTypeAndLevel> results;
        if (!TryConvert(resultCell, results)) {
            LogTypeParseError(resultCell, "ItemTypeAndLevel[]");
            LogCellError(table, name, "result", resultCell);
            continue;
        }
        const std::string timeCell = CellText(dataMap, "time", row);
        int time = 0;
        // A time of 0 is accepted; a negative one is an error.
        if (!ParseInvariantInt(timeCell, time) || time < 0) {
            LogTypeParseError(timeCell, "Int32");
            LogCellError(table, name, "time", timeCell);
            continue;
        }
        if (ok)
            recipes.emplace_back(std::move(ingredients), std::move(results), time);
    }
    if (ParseLoggedError())
        return;
    // A table that starts with a row without a name holds no recipe: the recipes stay as they were.
    if (recipes.empty()) {
        LogInfo("Table " + table.tableName + " holds no recipe; the recipes are kept");
        return;
    }
    Settings().recipes = std::move(recipes);
    SettingsSetDirty();
}

void XmasShopParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)json;
    if (const auto missing = MissingColumn(dataMap, {"stage", "item_for_purchase", "purchase_currency", "price"})) {
        LogTableError(table, "the column " + *missing + " is missing");
        return;
    }
    std::vector<XmasShopFlashSalesOffersPack> packs;
    std::vector<XmasShopFlashSalesOfferData> offers;
    std::string stage;
    for (size_t row = 0; row < dataMap.RowCount(); ++row) {
        const std::string stageCell = CellText(dataMap, "stage", row);
        // An empty cell or a repeat of the current name continues the stage. A name that comes
        // back after another stage opens a second pack.
        if (!stageCell.empty() && stageCell != stage) {
            // Row - 1 cannot wrap below zero here: offers can be filled only by an earlier row, so
            // row is at least 1.
            if (!stage.empty())
                packs.push_back(XmasShopFlashSalesOffersPack{stage, offers});
            else if (!offers.empty())
                LogCellError(table, Line(row - 1), "stage", "offers before the first stage");
            offers.clear();
            stage = stageCell;
        }
        const std::string itemCell = CellText(dataMap, "item_for_purchase", row);
        // Tested after the stage cell, so a row that holds nothing but a stage name still opens
        // its pack.
        if (itemCell.empty())
            continue;
        XmasShopFlashSalesOfferData offer;
        if (!TryConvert(itemCell, offer.item)) {
            LogTypeParseError(itemCell, "ItemTypeAndLevel");
            LogCellError(table, Line(row), "item_for_purchase", itemCell);
            continue;
        }
        const std::string currencyCell = CellText(dataMap, "purchase_currency", row);
        const auto currency = CurrencyByName(currencyCell);
        if (!currency) {
            LogTypeParseError(currencyCell, "EnumCurrencyType");
            LogCellError(table, Line(row), "purchase_currency", currencyCell);
            continue;
        }
        offer.priceCurrency = *currency;
        const std::string priceCell = CellText(dataMap, "price", row);
        int price = 0;
        // The range is checked on the int, before the narrowing below: 65535 passes, while 65536
        // would otherwise be stored as 0.
        if (!ParseInvariantInt(priceCell, price) || price < 0 || price > std::numeric_limits<uint16_t>::max()) {
            LogTypeParseError(priceCell, "UInt16");
            LogCellError(table, Line(row), "price", priceCell);
            continue;
        }
        offer.price = static_cast<uint16_t>(price);
        offers.push_back(offer);
    }
    // Packs are closed by the next stage's name, and the last stage has none after it.
    packs.push_back(XmasShopFlashSalesOffersPack{stage, offers});
    if (ParseLoggedError())
        return;
    Settings().InitializeFromConfig(packs);
    SettingsSetDirty();
}

} // namespace Tools::Import::Story
