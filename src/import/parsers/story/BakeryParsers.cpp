/*
 * Reads two bakery tables: the menus with their tasks, and the start table with its fixed tasks
 * for menus 3 to 5. In the menus a number opens a menu that the rows below belong to, so row order
 * matters; the start table is read column by column instead. Both parsers collect into local
 * lists, go on past bad cells so that one run logs them all, and replace the settings only if
 * ParseLoggedError is false.
 */
#include "import/parsers/story/BakeryParsers.h"

#include "tools/StringToTypeConverter.h"

#include <optional>

namespace Tools::Import::Story {

using Bakery::Settings::BakeryMenuSettings;
using Bakery::Settings::BakeryMenuTaskSettings;
using Bakery::Settings::BakeryTaskData;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

namespace {

// A menu of 0 means that the row belongs to the menu opened above it.
struct MenuTaskRow {
    int menu = 0;
    std::string task;
    int points = 0;
    int exp = 0;
    int coins = 0;
    int chance = 0;
    template <class V> void Fields(V& v) {
        v("menu", menu);
        v("task", task);
        v("points", points);
        v("exp", exp);
        v("coins", coins);
        v("chance", chance);
    }
};

struct StartTaskRow {
    std::string task;
    std::string menu_3;
    std::string menu_4;
    std::string menu_5;
    template <class V> void Fields(V& v) {
        v("task", task);
        v("menu_3", menu_3);
        v("menu_4", menu_4);
        v("menu_5", menu_5);
    }
    // Any level other than 3 or 4 falls through to menu_5, so callers must keep to 3, 4 and 5.
    const std::string& Menu(int level) const { return level == 3 ? menu_3 : level == 4 ? menu_4 : menu_5; }
};

} // namespace

void BakeryMenusParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<MenuTaskRow> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<BakeryMenuSettings> menus;
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuTaskRow& row = rows[i];
        const std::string line = std::to_string(ColumnMap::SpreadsheetRow(i));
        // Tested before the menu number, so a number on a row without a task opens no menu.
        if (row.task.empty())
            continue;
        // Each non-zero number opens a new entry, even when it repeats the last one. Rows with
        // menu 3, 0, 4 give menu 3 with two tasks and menu 4 with one.
        if (row.menu != 0) {
            menus.emplace_back();
            menus.back().level = row.menu;
        }
        if (menus.empty()) {
            LogCellError(table, line, "menu", "a task before the first menu");
            continue;
        }
        const auto item = StringToType().ToItemTypeAndLevel(row.task);
        if (!item || item->type == EnumItemType::None) {
            LogCellError(table, line, "task", row.task);
            continue;
        }
        menus.back().tasks.push_back(BakeryMenuTaskSettings{*item, row.points, row.exp, row.coins, row.chance});
    }
    if (ParseLoggedError())
        return;
    Settings().menus = std::move(menus);
    SettingsSetDirty();
}

void BakeryStartTasksParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<StartTaskRow> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<ItemTypeAndLevel> startTasks;
    std::vector<BakeryTaskData> staticTasks;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Only the start task is skipped here; the menu cells of such a row are still read by the
        // loop below.
        if (rows[i].task.empty())
            continue;
        const auto item = StringToType().ToItemTypeAndLevel(rows[i].task);
        if (!item || item->type == EnumItemType::None)
            LogCellError(table, std::to_string(ColumnMap::SpreadsheetRow(i)), "task", rows[i].task);
        else
            startTasks.push_back(*item);
    }
    // The level is the outer loop so that the fixed tasks come out grouped by menu. With A in
    // menu_3 and B in menu_4 on the first row, and C in menu_3 on the second, the list is (3, A),
    // (3, C), (4, B).
    for (int level = 3; level <= 5; ++level)
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string& cell = rows[i].Menu(level);
            if (cell.empty())
                continue;
            const auto item = StringToType().ToItemTypeAndLevel(cell);
            if (!item || item->type == EnumItemType::None) {
                LogTableError(table, "Error in Parsing table: " + table.tableName + ", parameter: menu_" +
                                         std::to_string(level) + ", value cant be parsed: " + cell + " (row " +
                                         std::to_string(ColumnMap::SpreadsheetRow(i)) + ")");
                continue;
            }
            staticTasks.emplace_back(level, *item);
        }
    // One test covers both lists, so an error in a menu column also holds back the start tasks.
    if (ParseLoggedError())
        return;
    Settings().startTasks = std::move(startTasks);
    Settings().staticTasks = std::move(staticTasks);
    SettingsSetDirty();
}

} // namespace Tools::Import::Story
