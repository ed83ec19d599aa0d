// The weekly dungeons' tables, both into data/settings/DungeonsSettings.json:
//
// - DungeonsParser: one table per dungeon event, named after the event it fills ("Dungeons0" fills the
//   event with eventId 0): its dungeons in order, each dungeon's road candidates (task, obstacle, steps and
//   rewards per road), its prize (and the prize of a level band) and the event's daily specials.
// - DungeonGoldenRewardsParser: the golden rooms' chances per obstacle (coins, energy and three stands).
//
// Every bad cell is logged with its spreadsheet row; a table with a bad cell changes nothing.
#pragma once

#include "events/dungeons/DungeonsSettings.h"
#include "import/ConcreteDataParser.h"

#include <string>
#include <vector>

namespace Tools::Import::MiniGames {

struct DungeonPartRawData {
    std::string dungeon_id;
    std::string road_type;
    int road_part_id = 0;
    std::string task_all;
    std::string task_7_11;
    std::string task_12_13;
    std::string obstacle_id;
    int steps = 0;
    int reward_exp = 0;
    int reward_coins = 0;
    std::string daily_specials_chance;
    std::string daily_specials;
    std::string dungeon_reward;
    // The prizes of the level bands, each band a column of its own.
    std::string dungeon_reward_1_6;
    std::string dungeon_reward_7_19;

    template <class V> void Fields(V& v) {
        v("dungeon_id", dungeon_id);
        v("road_type", road_type);
        v("road_part_id", road_part_id);
        v("task_all", task_all);
        v("task_7_11", task_7_11);
        v("task_12_13", task_12_13);
        v("obstacle_id", obstacle_id);
        v("steps", steps);
        v("reward_exp", reward_exp);
        v("reward_coins", reward_coins);
        v("daily_specials_chance", daily_specials_chance);
        v("daily_specials", daily_specials);
        v("dungeon_reward", dungeon_reward);
        v("dungeon_reward_1_6", dungeon_reward_1_6);
        v("dungeon_reward_7_19", dungeon_reward_7_19);
    }
};

class DungeonsParser final : public ConcreteDataParser<Dungeons::Settings::DungeonsSettings> {
public:
    DungeonsParser() : ConcreteDataParser(Dungeons::Settings::DungeonsSettings::PackagedPath) {}

    // The event a table fills: the number its name ends with; -1 when it ends with none.
    static int EventIdOfTable(const std::string& tableName);

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    using Items = std::vector<Dungeons::Settings::ItemTypeAndLevel>;

    void ParseDailies(const Table& table, const DungeonPartRawData& row, const std::string& rowId, Items& dailies);
    // A prize cell: its items separated by ","; an empty cell appends nothing.
    void ParseDungeonsRewards(const Table& table, const std::string& cell, const std::string& column,
                              const std::string& rowId, std::vector<Items>& prizes);
    void ParseRoadsDifficulties(const Table& table, const DungeonPartRawData& row, const std::string& rowId);
    void ParseDungeonTask(const Table& table, const DungeonPartRawData& row, const std::string& rowId);
    void ParseDungeonPartObstacle(const Table& table, const DungeonPartRawData& row, const std::string& rowId,
                                  Dungeons::Settings::DungeonPartSettings& part);
    // The obstacles the tables name: the settings' own and the packaged obstacle files.
    void ReadObstacles();

    std::vector<Dungeons::Settings::ObstacleSettings> _obstacles;
    std::string _dungeonId;
    Dungeons::Data::EnumRoadType _roadType = Dungeons::Data::EnumRoadType::None;
    std::vector<Dungeons::Settings::DungeonPartSettings> _parts;
};

struct DungeonGoldenRewardRawData {
    std::string obstacle;
    std::string content;
    int content_chance = 0;
    std::string quantity;
    int quantity_chance = 0;

    template <class V> void Fields(V& v) {
        v("obstacle", obstacle);
        v("content", content);
        v("content_chance", content_chance);
        v("quantity", quantity);
        v("quantity_chance", quantity_chance);
    }
};

class DungeonGoldenRewardsParser final : public ConcreteDataParser<Dungeons::Settings::DungeonsSettings> {
public:
    DungeonGoldenRewardsParser() : ConcreteDataParser(Dungeons::Settings::DungeonsSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    using Quantities = std::vector<Dungeons::Settings::QuantityChance>;
    using ItemChances = std::vector<Dungeons::Settings::ItemChance>;
    using Rewards = std::vector<Dungeons::Settings::DungeonGoldenRewardSettings>;

    // The obstacle the row starts (an index into result), or current.
    size_t ParseNewObstacleRewards(const Table& table, const DungeonGoldenRewardRawData& row, size_t current,
                                   Rewards& result, const std::string& lineId);
    void ParseRewardContent(const Table& table, const DungeonGoldenRewardRawData& row,
                            Dungeons::Settings::DungeonGoldenRewardSettings& obstacle, const std::string& lineId);
    void ParseContentQuantity(const Table& table, const DungeonGoldenRewardRawData& row,
                              Dungeons::Settings::DungeonGoldenRewardSettings& obstacle, const std::string& lineId);

    // The groups the outcomes go to: which list of the current obstacle, none before its first group.
    Quantities Dungeons::Settings::DungeonGoldenRewardSettings::*_quantities = nullptr;
    ItemChances Dungeons::Settings::DungeonGoldenRewardSettings::*_items = nullptr;
};

} // namespace Tools::Import::MiniGames
