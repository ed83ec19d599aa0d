/*
 * Reads the player level table and the global parameter table into typed rows and moves the result
 * into the settings object each parser works on. Both check their rows first and change Settings()
 * only at the end, followed by SettingsSetDirty, so a rejected table leaves the settings as they
 * were.
 */
#include "import/parsers/base/LevelsParsers.h"

#include "common/TextParts.h"
#include "tools/StringToTypeConverter.h"

#include <vector>

namespace Tools::Import {

void ParseLevelsLogic::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<LevelRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<Experience::Settings::PlayerLevelSettings> levels;
    // A flag instead of an early return lets one run report every bad cell this loop finds.
    bool bad = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelRawData& row = rows[i];
        // Errors name a row by its level when that is usable, say "7"; a level of 0 or less falls
        // back to the sheet row, since several rows could share it.
        const std::string id = row.level >= 1 ? std::to_string(row.level) : std::to_string(ColumnMap::SpreadsheetRow(i));
        if (row.level < 1) {
            LogCellError(table, id, "level", std::to_string(row.level));
            bad = true;
        }
        if (row.exp_level_up < 0) {
            LogCellError(table, id, "exp_level_up", std::to_string(row.exp_level_up));
            bad = true;
        }
        if (row.reward_exp < 0) {
            LogCellError(table, id, "reward_exp", std::to_string(row.reward_exp));
            bad = true;
        }
        Experience::Settings::PlayerLevelSettings level;
        level.level = row.level;
        level.experienceForLevelUp = row.exp_level_up;
        level.experienceRewardForLevelUp = row.reward_exp;
        if (!row.reward_items.empty())
            for (std::string_view part : Common::Text::Split(row.reward_items, ',')) {
                const auto item = StringToType().ToItemTypeAndLevel(part);
                if (!item || item->type == Items::Data::EnumItemType::None) {
                    LogCellError(table, id, "reward", part);
                    bad = true;
                    continue;
                }
                level.itemRewardsForLevelUp.push_back(*item);
            }
        levels.push_back(std::move(level));
    }
    if (bad)
        return;
    Settings().playerLevels = std::move(levels);
    SettingsSetDirty();
}

void GlobalParametersParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<ParameterRawData> rows;
    std::vector<BadCell> bad;
    std::string error;
    // The qualified name calls the free template, which returns bad cells in a vector, so this
    // method has to log them itself before giving up.
    if (!Tools::Import::ReadRows(json, rows, bad, error)) {
        LogTableError(table, error);
        return;
    }
    for (const BadCell& cell : bad)
        LogCellError(table, std::to_string(ColumnMap::SpreadsheetRow(cell.row)), cell.column, cell.value);
    if (!bad.empty())
        return;
    // Starts from a copy of the current settings, so the ids matched below overwrite single
    // members and the rest carry over.
    Tools::Settings::GlobalParametersSettings result = Settings();
    for (const ParameterRawData& row : rows) {
        if (row.id == "ParallelWorldPack")
            result.ParallelWorldPack = row.value;
        else if (row.id == "PackWhichRunParallelWorldPack")
            result.PackWhichRunParallelWorldPack = row.value;
        else if (row.id == "IdDialogStartedParallelWorld")
            result.IdDialogStartedParallelWorld = row.value;
    }
    Settings() = std::move(result);
    SettingsSetDirty();
}

} // namespace Tools::Import
