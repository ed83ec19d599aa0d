/*
 * Fills one dungeon event from a table whose name ends with the event's id, and the golden rewards
 * from another table. DungeonsParser walks the rows in order and keeps the current dungeon, road
 * type and collected road candidates in members that its helper methods read and change, so the
 * order of the calls within a row matters. DungeonGoldenRewardsParser likewise remembers the
 * current obstacle and its open reward groups. Both build their results aside and store them only
 * if no error was logged.
 */
#include "import/parsers/minigames/DungeonParsers.h"
#include "common/TextParts.h"

#include "tools/StringToTypeConverter.h"
#include "import/parsers/minigames/MiniGameCells.h"

#include <cctype>

namespace Tools::Import::MiniGames {

using namespace Dungeons::Settings;
using Dungeons::Data::EnumObstacle;
using Dungeons::Data::EnumRoadType;

namespace {

// The level bands a dungeon's prize may differ in, by column.
struct PrizeBand {
    const char* column;
    // A pointer to the row's member, so that one loop can read the cell of each band.
    std::string DungeonPartRawData::*cell;
    int32_t startLevel;
    int32_t endLevel;
};
// A further band needs a column in the row struct and an entry here; the loops in Parse run over
// BandCount and need no change.
constexpr PrizeBand PrizeBands[] = {
    {"dungeon_reward_1_6", &DungeonPartRawData::dungeon_reward_1_6, 1, 6},
    {"dungeon_reward_7_19", &DungeonPartRawData::dungeon_reward_7_19, 7, 19},
};
constexpr size_t BandCount = std::size(PrizeBands);

} // namespace

// Reads the digits at the end of the name: "Event_12" gives 12, while a name without final digits
// gives -1, as does a number ReadWholeNumber refuses.
int DungeonsParser::EventIdOfTable(const std::string& tableName) {
    size_t start = tableName.size();
    // The cast is needed because isdigit is undefined for negative char values, which non-ASCII
    // letters can have.
    while (start > 0 && std::isdigit(static_cast<unsigned char>(tableName[start - 1])))
        --start;
    int id = -1;
    if (start == tableName.size() || !ReadWholeNumber(std::string_view(tableName).substr(start), id))
        return -1;
    return id;
}

// Gathers the obstacles that road cells may name: first those in the settings, then one for each
// JSON file in the obstacles folder. The lookup takes the first match, so on a shared id the
// settings win over a file.
void DungeonsParser::ReadObstacles() {
    _obstacles = Settings().obstacles;
    for (const std::string& name : Store().ListFiles(DungeonsSettings::ObstaclesFolder)) {
        // The length test comes first, because size() - 5 would wrap around for a shorter name and
        // make substr throw.
        if (name.size() < 5 || name.substr(name.size() - 5) != ".json")
            continue;
        ObstacleSettings obstacle;
        if (Store().Read(std::string(DungeonsSettings::ObstaclesFolder) + "/" + name, obstacle, Log()))
            _obstacles.push_back(obstacle);
    }
}

void DungeonsParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<DungeonPartRawData> rows;
    // The result is tested only after the event lookup, so a table with unreadable rows and no
    // matching event reports both.
    const bool rowsRead = ReadRows(table, json, rows);
    DungeonsSettings& settings = Settings();
    const int eventId = EventIdOfTable(table.tableName);
    // Points into the settings' own event list, so that list must not grow or shrink before the
    // final assignment.
    DungeonEventSettings* target = nullptr;
    // The loop runs on after a match, so if two events share the id, the last one is filled. The
    // test for a negative id keeps an event with id -1 from matching a table without a number.
    for (DungeonEventSettings& event : settings.events)
        if (event.eventId == eventId && eventId >= 0)
            target = &event;
    if (!target) {
        LogTableError(table, "no dungeon event refers to this table (its name ends with the event's id)");
        return;
    }
    if (!rowsRead)
        return;
    ReadObstacles();

    std::vector<DungeonSettings> dungeons;
    Items dailies;
    std::vector<Items> prizes;
    std::vector<Items> bandPrizes[BandCount];
    std::vector<std::string> dungeonRows;
    // These members outlive a call, so they are reset to keep a previous table's dungeon, road or
    // candidates out of this one.
    _dungeonId.clear();
    _roadType = EnumRoadType::None;
    _parts.clear();

    for (size_t i = 0; i < rows.size(); ++i) {
        const DungeonPartRawData& row = rows[i];
        const std::string rowId = RowId(i);
        // Prizes and daily items are only collected here; they are handed out after the loop, so
        // their cells need not stand in the dungeon's own row.
        ParseDailies(table, row, rowId, dailies);
        ParseDungeonsRewards(table, row.dungeon_reward, "dungeon_reward", rowId, prizes);
        for (size_t b = 0; b < BandCount; ++b)
            ParseDungeonsRewards(table, row.*PrizeBands[b].cell, PrizeBands[b].column, rowId, bandPrizes[b]);

        // ParseNewDungeon: the dungeon before takes the candidates collected so far.
        if (!row.dungeon_id.empty()) {
            if (!dungeons.empty())
                dungeons.back().dungeonsParts = std::move(_parts);
            else if (!_parts.empty())
                LogTableError(table, "road candidates above row " + rowId + " belong to no dungeon");
            // Leaves the moved-from vector in a known empty state, and drops stray candidates
            // after they were logged.
            _parts.clear();
            _dungeonId = row.dungeon_id;
            DungeonSettings dungeon;
            dungeon.id = row.dungeon_id;
            dungeons.push_back(std::move(dungeon));
            // Kept in step with dungeons, so that a missing prize can be reported at the row where
            // its dungeon starts.
            dungeonRows.push_back(rowId);
        }
        // The road type has to be read before the task, because a row may name a road type and
        // hold its first candidate. A new dungeon does not reset the type, so it goes on with the
        // last one until another is named.
        ParseRoadsDifficulties(table, row, rowId);
        ParseDungeonTask(table, row, rowId);
    }
    // No following row closes the last dungeon, so it takes its candidates here.
    if (!dungeons.empty())
        dungeons.back().dungeonsParts = std::move(_parts);
    else if (!_parts.empty())
        LogTableError(table, "the table's road candidates belong to no dungeon");
    _parts.clear();

    // The n-th dungeon takes the n-th prize cell (and the n-th prize of each band that has one).
    for (size_t n = 0; n < dungeons.size(); ++n) {
        if (n < prizes.size())
            dungeons[n].rewards = prizes[n];
        else
            LogCellError(table, dungeonRows[n], "dungeon_reward", "no prize for dungeon " + dungeons[n].id);
        // A band prize is optional, so a dungeon beyond the end of a band's list just gets no
        // entry for it, whereas a missing main prize is an error.
        for (size_t b = 0; b < BandCount; ++b)
            if (n < bandPrizes[b].size())
                dungeons[n].rewardDependentFromLevel.push_back(
                    {PrizeBands[b].startLevel, PrizeBands[b].endLevel, bandPrizes[b][n]});
    }
    if (prizes.size() > dungeons.size())
        LogTableError(table, "more prize cells than dungeons");

    if (ParseLoggedError())
        return;
    // Only this event's dungeons and daily rewards are replaced; its other fields and the other
    // events stay.
    target->dungeons = std::move(dungeons);
    target->dailyRewards = std::move(dailies);
    SettingsSetDirty();
}

void DungeonsParser::ParseDailies(const Table& table, const DungeonPartRawData& row, const std::string& rowId,
                                  Items& dailies) {
    if (row.daily_specials.empty())
        return;
    ItemTypeAndLevel item;
    if (ReadItem(StringToType(), row.daily_specials, item))
        dailies.push_back(item);
    else
        LogCellError(table, rowId, "daily_specials", row.daily_specials);
}

// Reads one prize cell, a comma-separated list of items, and appends it to the given list as one
// prize. An empty cell appends nothing, so a prize's position counts the filled cells and not the
// rows.
void DungeonsParser::ParseDungeonsRewards(const Table& table, const std::string& cell, const std::string& column,
                                          const std::string& rowId, std::vector<Items>& prizes) {
    if (cell.empty())
        return;
    Items prize;
    for (const std::string& piece : SplitKeepingEmpty(cell, ',')) {
        ItemTypeAndLevel item;
        if (ReadItem(StringToType(), std::string(Common::Text::Trimmed(piece)), item))
            prize.push_back(item);
        else
            LogCellError(table, rowId, column, cell);
    }
    // A prize with a bad item is still added, so the prizes after it keep their position.
    prizes.push_back(std::move(prize));
}

// Changes the road type for this row and those below. The words have to match exactly, in lower
// case and without spaces around them; an empty cell keeps the current type.
void DungeonsParser::ParseRoadsDifficulties(const Table& table, const DungeonPartRawData& row,
                                            const std::string& rowId) {
    if (row.road_type.empty())
        return;
    if (row.road_type == "easy")
        _roadType = EnumRoadType::Easy;
    else if (row.road_type == "medium")
        _roadType = EnumRoadType::Medium;
    else if (row.road_type == "hard")
        _roadType = EnumRoadType::Hard;
    else
        LogCellError(table, rowId, "road_type", row.road_type);
}

// Adds a road candidate to _parts if the row has a road part id; zero means the row has none. Bad
// cells are logged and the candidate is added all the same, since the logged error keeps the table
// from being stored.
void DungeonsParser::ParseDungeonTask(const Table& table, const DungeonPartRawData& row, const std::string& rowId) {
    if (row.road_part_id == 0)
        return;
    DungeonPartSettings part;
    // Copies the state left by the rows so far, which is why the dungeon and the road type of this
    // row must already be read.
    part.dungeonId = _dungeonId;
    part.roadType = _roadType;
    part.roadPartId = row.road_part_id;
    if (_roadType == EnumRoadType::None)
        LogCellError(table, rowId, "road_type", "no road type above this road");
    if (row.road_part_id < 0)
        LogCellError(table, rowId, "road_part_id", std::to_string(row.road_part_id));

    // One price column with the two places its value may go: an item to hand in, or an amount of
    // tools. The references write straight into part, so part may be moved away only after the
    // loops.
    struct TaskColumn {
        const char* column;
        const std::string& cell;
        ItemTypeAndLevel& item;
        ToolsAmount& tools;
    };
    // task_all gives the general price, and the other two columns the prices for their own level
    // bracket.
    const TaskColumn tasks[] = {
        {"task_all", row.task_all, part.taskLevelsAll, part.toolsLevelsAll},
        {"task_7_11", row.task_7_11, part.taskLevels_7_11, part.toolsLevels_7_11},
        {"task_12_13", row.task_12_13, part.taskLevels_12_13, part.toolsLevels_12_13},
    };
    for (const TaskColumn& task : tasks) {
        if (task.cell.empty())
            continue;
        // A golden-tools text is a tools price only, also where a tool shares its name with a board item
        // ("1-Axe"): one cell never sets two prices.
        if (!ReadToolsAmount(task.cell, task.tools) && !ReadItem(StringToType(), task.cell, task.item))
            LogCellError(table, rowId, task.column, task.cell);
    }
    // The brackets fall back to the price for all levels, which every road needs.
    if (row.task_all.empty())
        LogCellError(table, rowId, "task_all", "a road without a price for all levels");
    // Runs for each road, so a road always needs an obstacle id that is known.
    ParseDungeonPartObstacle(table, row, rowId, part);

    struct Amount {
        const char* column;
        int value;
        int32_t& target;
    };
    const Amount amounts[] = {{"steps", row.steps, part.steps},
                              {"reward_exp", row.reward_exp, part.rewardExp},
                              {"reward_coins", row.reward_coins, part.rewardCoins}};
    // A negative amount is logged but still copied; Parse then stores nothing.
    for (const Amount& amount : amounts) {
        if (amount.value < 0)
            LogCellError(table, rowId, amount.column, std::to_string(amount.value));
        amount.target = amount.value;
    }
    // An empty cell keeps the default chance. A filled one must lie between 0 and 1, so a quarter
    // is written 0.25 and not 25.
    if (!row.daily_specials_chance.empty() &&
        !ReadNumberInRange(row.daily_specials_chance, 0.0f, 1.0f, part.dailyRewardChance))
        LogCellError(table, rowId, "daily_specials_chance", row.daily_specials_chance);
    _parts.push_back(std::move(part));
}

// Finds the obstacle by id and stores only its type in the road. The cell is trimmed and lowered
// but configId is compared as it stands, so " Rock " finds "rock" but not an obstacle whose
// configId is "Rock".
void DungeonsParser::ParseDungeonPartObstacle(const Table& table, const DungeonPartRawData& row,
                                              const std::string& rowId, DungeonPartSettings& part) {
    const std::string id = Common::Text::Lower(std::string(Common::Text::Trimmed(row.obstacle_id)));
    // Obstacles of type None are passed over, so a later one with the same id can still match.
    for (const ObstacleSettings& obstacle : _obstacles)
        if (obstacle.configId == id && obstacle.type != EnumObstacle::None) {
            part.obstacleType = obstacle.type;
            return;
        }
    LogCellError(table, rowId, "obstacle_id", row.obstacle_id);
}

// Reads the golden rewards as nested groups: an obstacle, below it kinds of content with their
// chance, and below those the amounts or items with their weight. A row may open an obstacle and a
// content group and give its first outcome at once, which is why the three steps run in this
// order.
void DungeonGoldenRewardsParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<DungeonGoldenRewardRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    Rewards result;
    constexpr size_t NoObstacle = static_cast<size_t>(-1);
    // An index and not a pointer, because result grows during the loop and may move its elements.
    size_t current = NoObstacle;
    _quantities = nullptr;
    _items = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DungeonGoldenRewardRawData& row = rows[i];
        const std::string lineId = RowId(i);
        current = ParseNewObstacleRewards(table, row, current, result, lineId);
        if (current == NoObstacle) {
            // Rows before the first obstacle may be blank, but a reward there has nowhere to go
            // and is an error.
            if (!row.content.empty() || !row.quantity.empty())
                LogCellError(table, lineId, "obstacle", "a golden reward above the first obstacle");
            continue;
        }
        ParseRewardContent(table, row, result[current], lineId);
        ParseContentQuantity(table, row, result[current], lineId);
    }
    if (ParseLoggedError())
        return;
    // Replaces the golden rewards of all obstacles at once, so an obstacle missing from the table
    // loses its old ones.
    Settings().goldenRewards = std::move(result);
    SettingsSetDirty();
}

// Returns the index of the obstacle that the row belongs to: a new one if the row names it,
// otherwise the current one. NoObstacle passes through unchanged until the first name.
size_t DungeonGoldenRewardsParser::ParseNewObstacleRewards(const Table& table, const DungeonGoldenRewardRawData& row,
                                                           size_t current, Rewards& result, const std::string& lineId) {
    if (row.obstacle.empty())
        return current;
    DungeonGoldenRewardSettings obstacle;
    if (!ReadEnum(row.obstacle, obstacle.obstacle))
        LogCellError(table, lineId, "obstacle", row.obstacle);
    // Added even if the name was unreadable, so the rows below have their own entry and their
    // cells are still checked. A name given twice makes two entries.
    result.push_back(std::move(obstacle));
    // A new obstacle's outcomes go to its own groups only.
    _quantities = nullptr;
    _items = nullptr;
    return result.size() - 1;
}

// Opens a content group in the current obstacle: stores its chance and notes which list the
// quantities below go to. The name is compared without regard to case or outer spaces, so " Stand
// 1" works.
void DungeonGoldenRewardsParser::ParseRewardContent(const Table& table, const DungeonGoldenRewardRawData& row,
                                                    DungeonGoldenRewardSettings& obstacle, const std::string& lineId) {
    if (row.content.empty())
        return;
    // Describes one kind of content by pointers to members. Exactly one of quantities and items is
    // set: coins and energy have amounts, the stands have items. A new kind has to keep to this,
    // since the code below takes items whenever quantities is null.
    struct Group {
        const char* name;
        float DungeonGoldenRewardSettings::*chance;
        Quantities DungeonGoldenRewardSettings::*quantities;
        ItemChances DungeonGoldenRewardSettings::*items;
    };
    static const Group groups[] = {
        {"coins", &DungeonGoldenRewardSettings::coinsChance, &DungeonGoldenRewardSettings::coinsQuantitiesChances,
         nullptr},
        {"energy", &DungeonGoldenRewardSettings::energyChance, &DungeonGoldenRewardSettings::energyQuantitiesChances,
         nullptr},
        {"stand 1", &DungeonGoldenRewardSettings::stand1Chance, nullptr,
         &DungeonGoldenRewardSettings::itemsChancesAtStand1},
        {"stand 2", &DungeonGoldenRewardSettings::stand2Chance, nullptr,
         &DungeonGoldenRewardSettings::itemsChancesAtStand2},
        {"stand 3", &DungeonGoldenRewardSettings::stand3Chance, nullptr,
         &DungeonGoldenRewardSettings::itemsChancesAtStand3},
    };
    const std::string name = Common::Text::Lower(std::string(Common::Text::Trimmed(row.content)));
    for (const Group& group : groups) {
        if (name != group.name)
            continue;
        if (row.content_chance < 0 || row.content_chance > 100)
            LogCellError(table, lineId, "content_chance", std::to_string(row.content_chance));
        // Stored as the whole number from the table, so 25 stays 25 and is not turned into 0.25.
        obstacle.*group.chance = static_cast<float>(row.content_chance);
        // A second group of one kind replaces the first.
        if (group.quantities) {
            (obstacle.*group.quantities).clear();
            // Leaves _items as it is, just as a stand leaves _quantities, so one amount group and
            // one stand can be open together.
            _quantities = group.quantities;
        } else {
            (obstacle.*group.items).clear();
            _items = group.items;
        }
        return;
    }
    LogCellError(table, lineId, "content", row.content);
}

// Adds one weighted outcome and picks the list by what the cell holds: an item goes to the last
// stand opened, a whole number above zero to the last coins or energy group. After "coins" and
// then "stand 2", a quantity of 50 still goes to the coins.
void DungeonGoldenRewardsParser::ParseContentQuantity(const Table& table, const DungeonGoldenRewardRawData& row,
                                                      DungeonGoldenRewardSettings& obstacle,
                                                      const std::string& lineId) {
    if (row.quantity.empty())
        return;
    // Weights only have to be zero or more; unlike content_chance they have no upper bound here.
    if (row.quantity_chance < 0)
        LogCellError(table, lineId, "quantity_chance", std::to_string(row.quantity_chance));
    const float weight = static_cast<float>(row.quantity_chance);
    ItemTypeAndLevel item;
    int amount = 0;
    // The item reading is tried first; only a text that is no item is read as a number.
    if (ReadItem(StringToType(), row.quantity, item)) {
        if (_items)
            (obstacle.*_items).emplace_back(item, weight);
        else
            LogCellError(table, lineId, "quantity", row.quantity + " (an item before any stand)");
    } else if (ReadWholeNumber(row.quantity, amount) && amount > 0) {
        if (_quantities)
            (obstacle.*_quantities).emplace_back(amount, weight);
        else
            LogCellError(table, lineId, "quantity", row.quantity + " (an amount before any coins or energy)");
    } else {
        // Reached by text that is neither an item nor a whole number, and also by zero and
        // negative amounts.
        LogCellError(table, lineId, "quantity", row.quantity);
    }
}

} // namespace Tools::Import::MiniGames
