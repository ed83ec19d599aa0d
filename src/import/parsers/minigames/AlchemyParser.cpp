/*
 * Reads the alchemy table from top to bottom into stages, their tasks, their rewards and a pool of
 * daily items. One row may carry several of these at once, and the stage id and road type stay in
 * force for the rows below until another is given. Parse collects everything in local lists,
 * calling ParseTask for each row that holds a task, and closes a stage when the next one starts or
 * the table ends. The settings are written only at the end and only if no error was logged.
 */
#include "import/parsers/minigames/AlchemyParser.h"
#include "common/TextParts.h"

#include "tools/StringToTypeConverter.h"
#include "import/parsers/minigames/MiniGameCells.h"

namespace Tools::Import::MiniGames {

using namespace Alchemy::Settings;
using Alchemy::Data::EnumAlchemyObstacleType;
using Alchemy::Data::EnumAlchemyRoadType;
using Items::Data::ItemTypeAndLevel;

void AlchemyParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<AlchemyRawData> rows;
    if (!ReadRows(table, json, rows))
        return;

    std::vector<AlchemyPartSettings> parts;
    std::vector<AlchemyTaskSettings> tasks;
    std::vector<ItemTypeAndLevel> dailies;
    std::vector<std::vector<ItemTypeAndLevel>> rewards;
    std::string partId;
    // Carried down from row to row and not reset by a new stage, so a stage that names no road
    // goes on with the one before.
    EnumAlchemyRoadType road = EnumAlchemyRoadType::None;

    for (size_t i = 0; i < rows.size(); ++i) {
        const AlchemyRawData& row = rows[i];
        const std::string rowId = RowId(i);
        // The daily pool belongs to the table as a whole: its cells are collected from whichever
        // rows they stand in, independent of the stage there.
        if (!row.daily_specials.empty()) {
            ItemTypeAndLevel item;
            if (ReadItem(StringToType(), row.daily_specials, item))
                dailies.push_back(item);
            else
                LogCellError(table, rowId, "daily_specials", row.daily_specials);
        }
        if (!row.alch_reward.empty()) {
            std::vector<ItemTypeAndLevel> reward;
            // Empty pieces are kept, so a doubled comma hands ReadItem an empty text instead of
            // vanishing unnoticed.
            for (const std::string& piece : SplitKeepingEmpty(row.alch_reward, ',')) {
                ItemTypeAndLevel item;
                if (ReadItem(StringToType(), std::string(Common::Text::Trimmed(piece)), item))
                    reward.push_back(item);
                else
                    LogCellError(table, rowId, "alch_reward", piece);
            }
            // Added even if a piece was bad, so that later reward cells keep their position and
            // don't cause misleading errors about missing rewards.
            rewards.push_back(std::move(reward));
        }
        // A new stage first closes the one before, so this has to run before the row's own task is
        // added; otherwise that task would go to the previous stage.
        if (!row.alchem_id.empty()) {
            if (!parts.empty())
                parts.back().alchemyTaskSettings = std::move(tasks);
            else if (!tasks.empty())
                LogTableError(table, "tasks above row " + rowId + " belong to no stage");
            // After the move the vector's content is unspecified, so it is cleared before reuse.
            // Stray tasks above the first stage are dropped here as well.
            tasks.clear();
            AlchemyPartSettings part;
            part.id = row.alchem_id;
            partId = row.alchem_id;
            // The n-th stage takes the n-th reward cell; a stage's own row may carry it.
            if (parts.size() < rewards.size())
                part.rewards = rewards[parts.size()];
            else
                LogCellError(table, rowId, "alch_reward", "no reward for stage " + row.alchem_id);
            parts.push_back(std::move(part));
        }
        // A bad road goes back to None, so the tasks below don't silently take the previous road;
        // each of them is then logged as having no road.
        if (!row.road_type.empty() && !ReadEnum(row.road_type, road)) {
            LogCellError(table, rowId, "road_type", row.road_type);
            road = EnumAlchemyRoadType::None;
        }
        // Zero, the member's default, marks a row without a task. Negative ids do go through and
        // are refused in ParseTask.
        if (row.road_part_id != 0)
            tasks.push_back(ParseTask(table, row, rowId, partId, road));
    }
    if (!parts.empty())
        parts.back().alchemyTaskSettings = std::move(tasks);
    else if (!tasks.empty())
        LogTableError(table, "the table's tasks belong to no stage");
    // Checked only here, since a reward cell may stand above its stage. Too few cells were already
    // logged when the stage was opened: a third stage with two reward cells down to its row has
    // none to take.
    if (rewards.size() > parts.size())
        LogTableError(table, "more reward cells than stages");

    if (ParseLoggedError())
        return;
    // Replaces these two lists and leaves the other fields as loaded.
    AlchemySettings& settings = Settings();
    settings.parts = std::move(parts);
    settings.dailyRewards = std::move(dailies);
    SettingsSetDirty();
}

// Builds the task of one row from the stage and road in force there. It returns a task even when
// cells are bad; the errors it logs make Parse discard the result.
AlchemyTaskSettings AlchemyParser::ParseTask(const Table& table, const AlchemyRawData& row, const std::string& rowId,
                                             const std::string& partId, EnumAlchemyRoadType road) {
    AlchemyTaskSettings task;
    task.alchemyId = partId;
    task.roadType = road;
    task.roadPartId = row.road_part_id;
    if (road == EnumAlchemyRoadType::None)
        LogCellError(table, rowId, "road_type", "no road above this task");
    if (row.road_part_id < 0)
        LogCellError(table, rowId, "road_part_id", std::to_string(row.road_part_id));

    const std::pair<const char*, const std::string*> items[] = {
        {"task_1", &row.task_1}, {"task_2", &row.task_2}, {"task_3", &row.task_3}};
    for (const auto& [column, cell] : items) {
        if (cell->empty())
            continue;
        ItemTypeAndLevel item;
        if (ReadItem(StringToType(), *cell, item))
            task.taskItems.push_back(item);
        else
            LogCellError(table, rowId, column, *cell);
    }
    // Looks at the cells, not at the items read, so a task whose only cell is unreadable is logged
    // once and not also as empty.
    if (row.task_1.empty() && row.task_2.empty() && row.task_3.empty())
        LogCellError(table, rowId, "task_1", "a task asks for no item");

    const std::pair<const char*, const std::string*> obstacles[] = {{"obstacle_1", &row.obstacle_1},
                                                                    {"obstacle_2", &row.obstacle_2},
                                                                    {"obstacle_3", &row.obstacle_3},
                                                                    {"obstacle_4", &row.obstacle_4}};
    for (const auto& [column, cell] : obstacles) {
        if (cell->empty())
            continue;
        EnumAlchemyObstacleType obstacle = EnumAlchemyObstacleType::None;
        if (ReadEnum(*cell, obstacle))
            task.obstacles.push_back(obstacle);
        else
            LogError(table.tableName + "-" + rowId + ": Cant Parse Source Value " + *cell +
                     " to Target type Alchemy::Data::EnumAlchemyObstacleType (" + column + ")");
    }

    // Pairs a column with its value and the task field it fills. The reference writes straight
    // into the task, so this table must not outlive it.
    struct Amount {
        const char* column;
        int value;
        int32_t& target;
    };
    const Amount amounts[] = {{"steps", row.steps, task.steps},
                              {"reward_exp", row.reward_exp, task.rewardExp},
                              {"reward_coins", row.reward_coins, task.rewardCoins}};
    for (const Amount& amount : amounts) {
        if (amount.value < 0)
            LogCellError(table, rowId, amount.column, std::to_string(amount.value));
        amount.target = amount.value;
    }
    // A decimal point only: "0,25" is refused, never read as 25.
    if (!row.daily_specials_chance.empty() &&
        !ReadNumberInRange(row.daily_specials_chance, 0.0f, 1.0f, task.dailyRewardChance))
        LogCellError(table, rowId, "daily_specials_chance", row.daily_specials_chance);
    // An empty chance cell has left dailyRewardChance at its default.
    return task;
}

} // namespace Tools::Import::MiniGames
