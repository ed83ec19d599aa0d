// The alchemy table into data/mini-games/alchemy.json: the stages (`parts`) with their tasks by road and
// their rewards, and the daily special pool (`dailyRewards`); the asset's other fields are authored by hand
// and kept. Every bad cell is logged with its spreadsheet row; a table with a bad cell changes nothing.
#pragma once

#include "mini-games/alchemy/AlchemySettings.h"
#include "import/ConcreteDataParser.h"

#include <string>

namespace Tools::Import::MiniGames {

struct AlchemyRawData {
    std::string alchem_id;
    std::string road_type;
    int road_part_id = 0;
    std::string task_1;
    std::string task_2;
    std::string task_3;
    int steps = 0;
    int reward_exp = 0;
    int reward_coins = 0;
    std::string daily_specials_chance;
    std::string obstacle_1;
    std::string obstacle_2;
    std::string obstacle_3;
    std::string obstacle_4;
    std::string daily_specials;
    std::string alch_reward;

    template <class V> void Fields(V& v) {
        v("alchem_id", alchem_id);
        v("road_type", road_type);
        v("road_part_id", road_part_id);
        v("task_1", task_1);
        v("task_2", task_2);
        v("task_3", task_3);
        v("steps", steps);
        v("reward_exp", reward_exp);
        v("reward_coins", reward_coins);
        v("daily_specials_chance", daily_specials_chance);
        v("obstacle_1", obstacle_1);
        v("obstacle_2", obstacle_2);
        v("obstacle_3", obstacle_3);
        v("obstacle_4", obstacle_4);
        v("daily_specials", daily_specials);
        v("alch_reward", alch_reward);
    }
};

class AlchemyParser final : public ConcreteDataParser<Alchemy::Settings::AlchemySettings> {
public:
    static constexpr const char* SettingsFile = "mini-games/alchemy.json";

    AlchemyParser() : ConcreteDataParser(SettingsFile) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    Alchemy::Settings::AlchemyTaskSettings ParseTask(const Table& table, const AlchemyRawData& row,
                                                     const std::string& rowId, const std::string& partId,
                                                     Alchemy::Data::EnumAlchemyRoadType road);
};

} // namespace Tools::Import::MiniGames
