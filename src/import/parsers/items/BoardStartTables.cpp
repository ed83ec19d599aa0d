/*
 * Fills start cells, stored items and selling rules of the item settings from three tables. Each
 * parser reads its rows, edits loaded settings in memory and writes only once the whole table has
 * passed without a logged error, so one bad cell holds back the whole table while the remaining
 * cells are still checked. The start cell parser rewrites one board file; the other two work on
 * the item types through ItemTypeFiles.
 */
#include "import/parsers/items/BoardStartTables.h"

#include "items/settings/FieldConfig.h"
#include "items/settings/ItemsSettings.h"
#include "tools/StringToTypeConverter.h"
#include "import/SettingsStore.h"
#include "import/parsers/items/ItemTableCells.h"

#include <algorithm>
#include <limits>

namespace Tools::Import {

using namespace ItemTables;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Settings::FieldConfig;
using Items::Settings::ItemSettings;
using Items::Settings::StartCellSettings;

// There are two kinds of failure: a missing board or malformed cell text throws and ends the table
// at once, while an unknown item or state is logged and the loop goes on. A table without rows
// changes nothing.
void StartCellsParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<StartCellsRawData> rows;
    if (!ReadRows(table, json, rows) || rows.empty())
        return;
    const Items::Data::EnumField field = ToField(rows.front().field);

    // The board's file: the one of the fields folder that configures it.
    const std::string folder = Items::Settings::ItemsSettings::FieldsFolder;
    std::string path;
    FieldConfig config;
    for (const std::string& name : Store().ListFiles(folder)) {
        FieldConfig candidate;
        // The first matching file wins. Without the None test, a field name that converts to None
        // could match a file whose own field is None.
        if (Store().Read(folder + "/" + name, candidate, Log()) && candidate.field == field &&
            field != Items::Data::EnumField::None) {
            path = folder + "/" + name;
            config = std::move(candidate);
            break;
        }
    }
    if (path.empty())
        throw TableStructureError("no board \"" + rows.front().field + "\" in the item settings");

    std::vector<StartCellSettings> cells;
    for (size_t i = 0; i < rows.size(); ++i) {
        const StartCellsRawData& row = rows[i];
        const std::string rowNumber = std::to_string(ColumnMap::SpreadsheetRow(i));
        const std::string* columns[] = {&row.column1, &row.column2, &row.column3, &row.column4,
                                        &row.column5, &row.column6, &row.column7};
        // Cells are stored row by row, seven to a row, so a cell's index is i * 7 + c: row i = 2,
        // column4 (c = 3) lands at 17.
        for (int c = 0; c < 7; ++c) {
            const std::string& text = *columns[c];
            // A bad cell stays an empty cell, so the cells after it keep their places.
            cells.emplace_back();
            if (text.empty())
                continue;
            const std::vector<std::string> parts = Split(text, '-', true, false);
            if (parts.size() < 3)
                throw TableStructureError("the start cell \"" + text + "\" in row " + rowNumber +
                                          " is not level-itemId-state");
            // For a text such as "2-a-b", "2-a" is read as the item and "b" as the state.
            const std::string itemText = parts[0] + "-" + parts[1];
            const auto item = ItemText(StringToType(), itemText);
            if (!item) {
                LogCellError(table, rowNumber, std::to_string(c + 1), itemText);
                continue;
            }
            const EnumItemAccessState state = ToItemAccessState(parts[2]);
            if (state == EnumItemAccessState::None) {
                LogCellError(table, rowNumber, std::to_string(c + 1), parts[2]);
                continue;
            }
            cells.back() = StartCellSettings(item->level, item->type, state);
        }
    }
    if (ParseLoggedError())
        return;
    // config still holds everything else read from the file, so only the cells change.
    config.startCells = std::move(cells);
    Store().Write(path, config);
}

// A row with an id opens a generator and may carry its first item; rows with an empty id add
// further items to it. After an unknown id there is no open generator, so item rows are skipped
// until the next id.
void GeneratorsAtStartParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<GeneratorAtStartRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    ItemTypeFiles files(Store(), Log());
    std::vector<EnumItemType> filled;
    std::vector<ItemTypeAndLevel> pending;
    ItemSettings* current = nullptr;
    // Closes the open generator. One without items is not added to filled, so the sweep at the end
    // empties it unless an earlier block filled it; if an id opens twice, the later non-empty list
    // replaces the earlier.
    const auto storePending = [&] {
        if (current && !pending.empty()) {
            current->firstStoredItems = std::move(pending);
            filled.push_back(current->type);
            pending.clear();
            current = nullptr;
        }
    };

    for (size_t i = 0; i < rows.size(); ++i) {
        const GeneratorAtStartRawData& row = rows[i];
        const std::string rowNumber = std::to_string(ColumnMap::SpreadsheetRow(i));
        if (row.id.empty() && row.item.empty())
            continue;
        if (!row.id.empty()) {
            storePending();
            const EnumItemType type = StringToType().ToItemType(row.id);
            ItemSettings* settings = type == EnumItemType::None ? nullptr : files.Find(type);
            if (!settings) {
                LogCellError(table, rowNumber, "id", row.id);
                current = nullptr;
                continue;
            }
            current = settings;
            pending.clear();
        }
        // A generator listed without items holds nothing at start.
        if (!current || row.item.empty())
            continue;
        const auto item = ItemText(StringToType(), row.item);
        if (!item) {
            LogCellError(table, rowNumber, "item", row.item);
            continue;
        }
        pending.push_back(*item);
    }
    // The last generator has no following id to close it.
    storePending();
    for (ItemSettings* settings : files.All())
        if (std::find(filled.begin(), filled.end(), settings->type) == filled.end())
            settings->firstStoredItems.clear();
    if (!ParseLoggedError())
        files.WriteAll(Store());
}

// There is no early return for an empty list of rows, so such a table resets the rules of all
// loaded item types. A repeated item takes the values of its last row.
void NotForSaleItemsParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<NotForSaleRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    ItemTypeFiles files(Store(), Log());
    // Every rule comes from the table: an item whose row was taken out loses all of its rules.
    for (ItemSettings* settings : files.All()) {
        settings->minPlayerLevelForSellingItem = 0;
        settings->sellDisabled = false;
        settings->topLevelItemSellDisabled = false;
        // Rests at the largest int32, unlike the zero used for the player level.
        settings->minLevelForAcceptToSell = std::numeric_limits<int32_t>::max();
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const NotForSaleRawData& row = rows[i];
        if (row.item.empty())
            continue;
        const EnumItemType type = StringToType().ToItemType(row.item);
        ItemSettings* settings = type == EnumItemType::None ? nullptr : files.Find(type);
        if (!settings) {
            LogCellError(table, std::to_string(ColumnMap::SpreadsheetRow(i)), "item", row.item);
            continue;
        }
        // Any text at all sets the flag, even "false" or "0".
        settings->sellDisabled = !row.sell_disabled.empty();
        settings->minPlayerLevelForSellingItem = row.min_player_level_for_selling;
        settings->minLevelForAcceptToSell = row.min_level_for_sell_accept;
        settings->topLevelItemSellDisabled = !row.top_level_sell_disabled.empty();
    }
    if (!ParseLoggedError())
        files.WriteAll(Store());
}

} // namespace Tools::Import
