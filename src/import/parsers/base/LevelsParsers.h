// The Main spreadsheet's small tables: the player levels (data/settings/ExperienceSettings.json's level
// table) and the global parameters (data/settings/GlobalParametersSettings.json).
#pragma once

#include "resources/experience/ExperienceSettings.h"
#include "tools/GlobalParametersSettings.h"
#include "import/ConcreteDataParser.h"

#include <string>

namespace Tools::Import {

// One row of the player levels table.
struct LevelRawData {
    int level = 0;
    int exp_level_up = 0;
    std::string reward_items; // item texts level-itemId separated by ","
    int reward_exp = 0;

    template <class V> void Fields(V& v) {
        v("level", level);
        v("exp_level_up", exp_level_up);
        v("reward_items", reward_items);
        v("reward_exp", reward_exp);
    }
};

// One row of a parameters table: the parameter's name and its value.
struct ParameterRawData {
    std::string id;
    std::string value;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("value", value);
    }
};

// Every row is one player level, in the table's order (the row order is the level order), replacing the
// level table whole; the experience settings' other members keep their values. A row without a level (or
// below 1), a negative experience, or a reward item that names no item (or has a malformed level) is a bad
// row: the table then writes nothing.
class ParseLevelsLogic final : public ConcreteDataParser<Experience::Settings::ExperienceSettings> {
public:
    ParseLevelsLogic() : ConcreteDataParser(Experience::Settings::ExperienceSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Rows by their id (exact): ParallelWorldPack, PackWhichRunParallelWorldPack and IdDialogStartedParallelWorld
// take the row's value; a later row of the same id wins; other ids are passed over silently; a parameter
// the table lacks keeps its value.
class GlobalParametersParser final : public ConcreteDataParser<Tools::Settings::GlobalParametersSettings> {
public:
    GlobalParametersParser() : ConcreteDataParser(Tools::Settings::GlobalParametersSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import
