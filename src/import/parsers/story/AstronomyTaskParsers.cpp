/*
 * Reads the astronomy task tables: the weighted task pool, the tasks of one generator set and the
 * start table. Item turns cell text into an item for all three and gives no value for text that
 * names none, leaving the caller to log it with its row. In the first two, a generator written in
 * "level" carries down to the rows below, so row order matters; in the start table each first task
 * needs its own level. Results are built locally and stored only once ParseLoggedError is false.
 */
#include "import/parsers/story/AstronomyTaskParsers.h"

#include "tools/StringToTypeConverter.h"

#include <optional>

namespace Tools::Import::Story {

using Astronomy::Settings::AstronomyGeneratorTasksSettings;
using Astronomy::Settings::AstronomyStaticTaskSettings;
using Astronomy::Settings::AstronomyTaskSettings;
using Astronomy::Settings::AstronomyTasksSettings;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

namespace {

// The order is relied on by StaticGenerator, which works out type and level from the position:
// three blocks of seven, levels rising within each. AstronomyTaskRow fills its statics array in
// this order too.
constexpr const char* StaticColumns[21] = {
    "weather1", "weather2", "weather3", "weather4", "weather5", "weather6", "weather7",
    "maps1",    "maps2",    "maps3",    "maps4",    "maps5",    "maps6",    "maps7",
    "tools1",   "tools2",   "tools3",   "tools4",   "tools5",   "tools6",   "tools7"};

// The generator of a static column: Weather, Maps or Tools at the column's level.
ItemTypeAndLevel StaticGenerator(size_t index) {
    // Index 9, the column maps3, gives 9 / 7 = 1 for Maps and 9 % 7 + 1 = 3 for the level.
    static constexpr EnumItemType Types[] = {EnumItemType::Weather, EnumItemType::Maps, EnumItemType::Tools};
    return ItemTypeAndLevel(Types[index / 7], static_cast<int32_t>(index % 7) + 1);
}

struct ReducedRow {
    std::string level;
    std::string task;
    int points = 0;
    int exp = 0;
    int coins = 0;
    float quantity = 0;
    template <class V> void Fields(V& v) {
        v("level", level);
        v("task", task);
        v("points", points);
        v("exp", exp);
        v("coins", coins);
        v("quantity", quantity);
    }
};

std::optional<ItemTypeAndLevel> Item(const StringToTypeConverter& converter, const std::string& text) {
    const auto item = converter.ToItemTypeAndLevel(text);
    // Folds two kinds of failure, no result and an item of type None, into one empty result, so
    // callers have a single test to make.
    if (!item || item->type == EnumItemType::None)
        return std::nullopt;
    return item;
}

} // namespace

// The index must be below 21, the size of the table.
const char* AstronomyTaskRow::StaticColumn(size_t index) { return StaticColumns[index]; }

void AstronomyTaskParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<ReducedRow> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<AstronomyTaskSettings> tasks;
    AstronomyTasksSettings::Weights weights;
    // Kept apart from the generator so that a level that could not be read can be told from no
    // level so far.
    std::string generatorText;
    std::optional<ItemTypeAndLevel> generator;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ReducedRow& row = rows[i];
        const std::string line = std::to_string(ColumnMap::SpreadsheetRow(i));
        if (row.level.empty() && row.task.empty())
            continue;
        if (!row.level.empty()) {
            generatorText = row.level;
            // An unreadable level also clears the previous generator, so the tasks below are not
            // credited to the wrong one.
            generator = Item(StringToType(), generatorText);
            if (!generator)
                LogCellError(table, line, "level", row.level);
        }
        if (!generator) {
            // Logged only if no level has been seen yet. Below an unreadable level the tasks are
            // skipped quietly, since that level has been logged once already.
            if (generatorText.empty())
                LogCellError(table, line, "level", "a task before the first generator");
            continue;
        }
        const auto item = Item(StringToType(), row.task);
        if (!item) {
            LogTableError(table, "Item is NONE for level " + row.level + " for task " + row.task + " (row " + line + ")");
            continue;
        }
        // Weights add up by generator, not by block: tasks of quantity 2 and 3 give 5, even if the
        // generator is written again further down. The sum grows only after the item was read, so
        // it matches the tasks kept.
        weights[*generator] += row.quantity;
        tasks.push_back(AstronomyTaskSettings{*generator, *item, row.points, row.exp, row.coins, row.quantity});
    }
    if (ParseLoggedError())
        return;
    Settings().task = std::move(tasks);
    Settings().weight = std::move(weights);
    SettingsSetDirty();
}

bool GeneratorsTasksForAstronomyParser::ParseTask(const Table& table, ItemTypeAndLevel generator,
                                                  std::vector<AstronomyTaskSettings>& tasks,
                                                  const AstronomyTaskRow& row, int lineId) const {
    const auto item = Item(StringToType(), row.task);
    if (!item) {
        LogCellError(table, std::to_string(lineId), "task", row.task);
        return false;
    }
    tasks.push_back(AstronomyTaskSettings{generator, *item, row.points, row.exp, row.coins, row.quantity});
    return true;
}

void GeneratorsTasksForAstronomyParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    // The id is the key under which the sets are stored, so without one there is no point in
    // reading the table.
    if (_id.empty()) {
        LogError("Id can't be empty");
        return;
    }
    std::vector<AstronomyTaskRow> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<AstronomyGeneratorTasksSettings> sets;
    for (size_t i = 0; i < rows.size(); ++i) {
        const AstronomyTaskRow& row = rows[i];
        const int lineId = ColumnMap::SpreadsheetRow(i);
        // A row with no task may still list an item the generator above brings.
        if (row.task.empty() && (row.New.empty() || !row.level.empty()))
            continue;
        // Each readable level opens a new set, even if the same generator appeared earlier. The
        // test above has already skipped level rows without a task, so those open nothing.
        if (!row.level.empty()) {
            const auto generator = Item(StringToType(), row.level);
            if (!generator) {
                LogCellError(table, std::to_string(lineId), "level", row.level);
                continue;
            }
            sets.emplace_back();
            sets.back().generator = *generator;
        }
        if (sets.empty()) {
            LogCellError(table, std::to_string(lineId), "level", "a task before the first generator");
            continue;
        }
        // Handled before the task and independently of it, so a row can add a new item, a task or
        // both to the set opened last.
        if (!row.New.empty()) {
            if (const auto item = Item(StringToType(), row.New))
                sets.back().newItems.push_back(*item);
            else
                LogCellError(table, std::to_string(lineId), "New", row.New);
        }
        // The result can be ignored because ParseTask logs its own failure and adds nothing in
        // that case.
        if (!row.task.empty())
            ParseTask(table, sets.back().generator, sets.back().tasks, row, lineId);
    }
    if (ParseLoggedError())
        return;
    Settings().InitializeGeneratorTasksFromConfig(_id, sets);
    SettingsSetDirty();
}

void StartTasksForAstronomyParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<AstronomyTaskRow> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<AstronomyTaskSettings> firstTasks;
    std::vector<AstronomyStaticTaskSettings> staticTasks;
    for (size_t i = 0; i < rows.size(); ++i) {
        const AstronomyTaskRow& row = rows[i];
        const int lineId = ColumnMap::SpreadsheetRow(i);
        if (!row.task.empty()) {
            // The level is read from this row alone, so a task with a blank level is not given the
            // generator above it.
            if (const auto generator = Item(StringToType(), row.level)) {
                const auto item = Item(StringToType(), row.task);
                if (item)
                    firstTasks.push_back(
                        AstronomyTaskSettings{*generator, *item, row.points, row.exp, row.coins, row.quantity});
                else
                    LogCellError(table, std::to_string(lineId), "task", row.task);
            } else {
                LogCellError(table, std::to_string(lineId), "level", row.level);
            }
        }
        // Runs for each row, with or without a task, because the static columns are lists of their
        // own beside the first tasks.
        for (size_t c = 0; c < 21; ++c) {
            const std::string& cell = row.statics[c];
            if (cell.empty())
                continue;
            const auto item = Item(StringToType(), cell);
            if (!item) {
                LogCellError(table, std::to_string(lineId), StaticColumns[c], cell);
                continue;
            }
            const ItemTypeAndLevel generator = StaticGenerator(c);
            AstronomyStaticTaskSettings* entry = nullptr;
            // One entry per generator: A in weather1 on one row and B in weather1 on a later row
            // end up as A, B in the same entry. Entries stand in the order in which their first
            // item was found.
            for (auto& existing : staticTasks)
                if (existing.generator == generator) {
                    entry = &existing;
                    break;
                }
            if (!entry) {
                staticTasks.push_back(AstronomyStaticTaskSettings{generator, {}});
                // Taken after the push, which may move the vector's elements, and used before the
                // next one, so the pointer stays valid.
                entry = &staticTasks.back();
            }
            entry->tasks.push_back(*item);
        }
    }
    if (ParseLoggedError())
        return;
    Settings().firstTasks = std::move(firstTasks);
    Settings().staticTasks = std::move(staticTasks);
    SettingsSetDirty();
}

} // namespace Tools::Import::Story
