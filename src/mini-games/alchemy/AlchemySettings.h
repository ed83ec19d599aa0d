// The alchemy event's authored settings (data/mini-games/alchemy.json): the stages in play order with their
// tasks grouped by road, the pool of the daily special, the picture of each obstacle, and the look of the
// machine (the arrow and puff pictures, the dimmed pipe's opacity, the pipes' shake). Read-only at run time.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "mini-games/alchemy/EnumAlchemyObstacleType.h"
#include "mini-games/alchemy/EnumAlchemyRoadType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Alchemy::Settings {

struct AlchemyTaskSettings {
    std::string alchemyId;
    Data::EnumAlchemyRoadType roadType = Data::EnumAlchemyRoadType::None;
    // As authored; not read at run time.
    int32_t roadPartId = 0;
    std::vector<Items::Data::ItemTypeAndLevel> taskItems;
    std::vector<Data::EnumAlchemyObstacleType> obstacles;
    int32_t steps = 0;
    int32_t rewardExp = 0;
    int32_t rewardCoins = 0;
    float dailyRewardChance = 0;

    template <class V> void Fields(V& v) {
        v("alchemyId", alchemyId);
        v("roadType", roadType);
        v("roadPartId", roadPartId);
        v("taskItems", taskItems);
        v("obstacles", obstacles);
        v("steps", steps);
        v("rewardExp", rewardExp);
        v("rewardCoins", rewardCoins);
        v("dailyRewardChance", dailyRewardChance);
    }
};

struct AlchemyPartSettings {
    std::string id;
    // Grouped by road in table order; the k-th task of a road is shown at stage step k.
    std::vector<AlchemyTaskSettings> alchemyTaskSettings;
    // More than one entry shows as the grand prize.
    std::vector<Items::Data::ItemTypeAndLevel> rewards;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("alchemyTaskSettings", alchemyTaskSettings);
        v("rewards", rewards);
    }
};

// The template of an obstacle: the picture drawn in its pipe slot.
struct ObstacleDataSettings {
    Data::EnumAlchemyObstacleType obstacleType = Data::EnumAlchemyObstacleType::None;
    std::string obstacleRefsPrefab;

    template <class V> void Fields(V& v) {
        v("obstacleType", obstacleType);
        v("obstacleRefsPrefab", obstacleRefsPrefab);
    }
};

struct AlchemySettings {
    // After the last stage comes the first again.
    std::vector<AlchemyPartSettings> parts;
    std::vector<Items::Data::ItemTypeAndLevel> dailyRewards;
    std::vector<ObstacleDataSettings> obstacles;
    // Pictures of the marker on a free slot and of the teardown's puff.
    std::string arrowRefsPrefab;
    std::string poofRefsPrefab;
    float pipeDisabledAlpha = 0.2f;
    // The shake's strength over its time, sampled evenly from start to end (empty: constant).
    std::vector<float> pipesJitterCurve;
    float jitterStrength = 0;
    std::string alchemyGrandPrizeSprite;
    bool completeTasksAnyway = false;

    template <class V> void Fields(V& v) {
        v("parts", parts);
        v("dailyRewards", dailyRewards);
        v("obstacles", obstacles);
        v("arrowRefsPrefab", arrowRefsPrefab);
        v("poofRefsPrefab", poofRefsPrefab);
        v("pipeDisabledAlpha", pipeDisabledAlpha);
        v("pipesJitterCurve", pipesJitterCurve);
        v("jitterStrength", jitterStrength);
        v("alchemyGrandPrizeSprite", alchemyGrandPrizeSprite);
        v("completeTasksAnyway", completeTasksAnyway);
    }

    // The template of the type; none when the settings have none.
    const ObstacleDataSettings* Obstacle(Data::EnumAlchemyObstacleType type) const {
        for (const ObstacleDataSettings& o : obstacles)
            if (o.obstacleType == type)
                return &o;
        return nullptr;
    }
};

} // namespace Alchemy::Settings
