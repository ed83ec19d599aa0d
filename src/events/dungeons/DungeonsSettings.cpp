/*
 * Loads the packaged dungeon settings, decides whether they can be used, and answers lookups on
 * them. ReadDungeonsSettings reads the text, parses it and passes the result to
 * ValidateDungeonsSettings, which goes through events, dungeons and road parts and stops at the
 * first broken rule. An error string travels back up that chain, and an empty one means success.
 * Obstacle files are read separately, and there a bad file costs only its own entry, not the whole
 * set.
 */
#include "events/dungeons/DungeonsSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Dungeons::Settings {

using Data::EnumRoadType;

// Ranges are tried in list order and the first match wins, so order matters where they overlap:
// with 1-10 listed before 10-20, level 10 gets the first prize. The result refers into this object
// and lives only as long as it does.
const std::vector<ItemTypeAndLevel>& DungeonSettings::GetReward(int32_t level) const {
    for (const DungeonRewardDependentFromLevels& range : rewardDependentFromLevel)
        if (range.IsNeedLevel(level))
            return range.rewards;
    return rewards;
}

// The pointer leads into goldenRewards, so changing that vector can leave it dangling. Null means
// no table names the obstacle.
const DungeonGoldenRewardSettings* DungeonsSettings::GoldenRewardsOf(Data::EnumObstacle obstacle) const {
    for (const DungeonGoldenRewardSettings& table : goldenRewards)
        if (table.obstacle == obstacle)
            return &table;
    return nullptr;
}

namespace {

const char* RoadTypeName(EnumRoadType type) {
    switch (type) {
    case EnumRoadType::Easy:
        return "Easy";
    case EnumRoadType::Medium:
        return "Medium";
    case EnumRoadType::Hard:
        return "Hard";
    default:
        return "None";
    }
}

bool HasTools(const ToolsAmount& tools) {
    return tools.tool != GoldenTools::Data::EnumTool::None;
}

// One bracket with tools is enough, since a player in that level range could then pay with tools.
bool CanBePaidWithTools(const DungeonPartSettings& part) {
    return HasTools(part.toolsLevelsAll) || HasTools(part.toolsLevels_7_11) || HasTools(part.toolsLevels_12_13);
}

std::string ValidateDungeon(const DungeonsSettings& settings, const DungeonSettings& dungeon,
                            const std::string& where) {
    if (dungeon.id.empty())
        return where + ": the dungeon has no id";
    for (std::size_t p = 0; p < dungeon.dungeonsParts.size(); ++p) {
        const DungeonPartSettings& part = dungeon.dungeonsParts[p];
        const std::string at = fmt::format("{0}.dungeonsParts[{1}]", where, p);
        // The upper bound refuses numbers past Hard, which an enum field can hold although no
        // enumerator names them.
        if (part.roadType == EnumRoadType::None || static_cast<int>(part.roadType) > 3)
            return at + ": the road has no road type";
        if (part.dailyRewardChance < 0.0f || part.dailyRewardChance > 1.0f)
            return fmt::format("{0}: dailyRewardChance {1} is not between 0 and 1", at, part.dailyRewardChance);
        if (part.steps < 0 || part.rewardExp < 0 || part.rewardCoins < 0)
            return at + ": steps and rewards cannot be negative";
        // The "All" price is the fallback for empty brackets, so without it some levels could meet
        // a road that costs nothing.
        if (part.taskLevelsAll.IsEmpty() && !HasTools(part.toolsLevelsAll))
            return at + ": the road has no price";
        if (CanBePaidWithTools(part) && !settings.GoldenRewardsOf(part.obstacleType))
            return fmt::format("{0}: the tools road's obstacle {1} has no goldenRewards table", at,
                               static_cast<int>(part.obstacleType));
    }
    // Each road type is numbered on its own, skipping parts of the other types. Easy parts with
    // ids 1, 2, 4 fail at the third, where 3 was expected; Medium parts listed between them do not
    // disturb the count.
    for (EnumRoadType type : {EnumRoadType::Easy, EnumRoadType::Medium, EnumRoadType::Hard}) {
        int32_t expected = 1;
        for (std::size_t p = 0; p < dungeon.dungeonsParts.size(); ++p) {
            const DungeonPartSettings& part = dungeon.dungeonsParts[p];
            if (part.roadType != type)
                continue;
            if (part.roadPartId != expected)
                return fmt::format("{0}.dungeonsParts[{1}]: the {2} road has roadPartId {3}, {4} was expected", where,
                                   p, RoadTypeName(type), part.roadPartId, expected);
            ++expected;
        }
        // Still 1 means no part of this type was met, and every dungeon needs at least one of
        // each.
        if (expected == 1)
            return fmt::format("{0} (\"{1}\"): no {2} road", where, dungeon.id, RoadTypeName(type));
    }
    return {};
}

} // namespace

std::string ValidateDungeonsSettings(const DungeonsSettings& settings) {
    if (settings.events.size() < 3)
        return fmt::format("events: {0} configurations, at least 3 are needed", settings.events.size());
    if (settings.stepsForDungeonComplete <= 0)
        return "stepsForDungeonComplete: must be above 0";
    if (settings._countTasks < 3)
        return "_countTasks: the dungeon screen needs at least 3 task cards";
    for (std::size_t e = 0; e < settings.events.size(); ++e) {
        const DungeonEventSettings& event = settings.events[e];
        const std::string where = fmt::format("events[{0}]", e);
        // Keeps ids and list positions interchangeable: the entry at index 2 must carry eventId 2,
        // so reordering the list means renumbering it.
        if (event.eventId != static_cast<int32_t>(e))
            return fmt::format("{0}: eventId {1} differs from its index", where, event.eventId);
        if (event.dungeonStartDialogId.empty())
            return where + ": no dungeonStartDialogId";
        if (e == 0 && event.dungeonStartQuestId.empty())
            return where + ": the first event needs a dungeonStartQuestId";
        if (event.dungeons.empty())
            return where + ": no dungeons";
        if (event.dailyRewards.empty())
            return where + ": no dailyRewards";
        for (std::size_t d = 0; d < event.dungeons.size(); ++d) {
            // The prefix grows at each level, so a message can begin
            // "events[1].dungeons[0].dungeonsParts[2]".
            std::string error =
                ValidateDungeon(settings, event.dungeons[d], fmt::format("{0}.dungeons[{1}]", where, d));
            if (!error.empty())
                return error;
        }
    }
    for (std::size_t g = 0; g < settings.goldenRewards.size(); ++g) {
        const DungeonGoldenRewardSettings& table = settings.goldenRewards[g];
        // These run from 0 to 100, unlike a road's dailyRewardChance, which runs from 0 to 1. The
        // weights inside the tables are not checked here.
        for (float chance :
             {table.coinsChance, table.energyChance, table.stand1Chance, table.stand2Chance, table.stand3Chance})
            if (chance < 0.0f || chance > 100.0f)
                return fmt::format("goldenRewards[{0}]: a chance of {1} is not a percentage", g, chance);
    }
    return {};
}

std::vector<ObstacleSettings> ReadPackagedObstacles(const platform::PackagedData& package) {
    std::vector<ObstacleSettings> all;
    std::vector<std::string> names = package.ListFiles(DungeonsSettings::ObstaclesFolder);
    // Sorting makes the result independent of the order in which the package lists its files.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // The length test must come first: for a shorter name size() - 5 would wrap around and
        // substr would throw.
        if (name.size() < 5 || name.substr(name.size() - 5) != ".json")
            continue;
        const std::string path = std::string(DungeonsSettings::ObstaclesFolder) + "/" + name;
        std::string text;
        std::string error;
        // Declared inside the loop, so fields parsed from one file cannot carry over into the
        // next.
        ObstacleSettings obstacle;
        if (!package.ReadText(path, text) || !platform::json::FromJson(text, obstacle, &error)) {
            platform::Log::Error("Dungeon obstacle \"" + path + "\" is unreadable and left out: " + error);
            continue;
        }
        all.push_back(obstacle);
    }
    return all;
}

LoadedDungeonsSettings ReadDungeonsSettings(const platform::PackagedData& package) {
    LoadedDungeonsSettings loaded;
    std::string text;
    std::string error;
    const std::string path = DungeonsSettings::PackagedPath;
    if (!package.ReadText(path, text)) {
        platform::Log::Error("Dungeon settings \"" + path + "\" are missing; the game runs without the dungeon event");
        return loaded;
    }
    if (!platform::json::FromJson(text, loaded.settings, &error)) {
        platform::Log::Error("Dungeon settings \"" + path + "\" are unreadable (" + error +
                             "); the game runs without the dungeon event");
        // A failed parse may have filled some fields already, so the caller gets plain defaults
        // instead of a mixture.
        loaded.settings = DungeonsSettings{};
        return loaded;
    }
    error = ValidateDungeonsSettings(loaded.settings);
    if (!error.empty()) {
        platform::Log::Error("Dungeon settings \"" + path + "\": " + error +
                             "; the game runs without the dungeon event");
        // Here the parsed settings stay in the result, so callers must go by the valid flag and
        // not by whether the settings look filled.
        return loaded;
    }
    loaded.valid = true;
    return loaded;
}

} // namespace Dungeons::Settings
