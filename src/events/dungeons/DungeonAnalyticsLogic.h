// The dungeon's and the golden tools' reports:
// - DungeonAnalyticsLogic compares the dungeon record with the one of the previous frame: one "Dungeon_event"
//   per step made (a road worth several steps sends one per step, each with "skip_step" the number made), one
//   more when a new dungeon or event begins, and "Dungeon_daily_reward" when a daily special was won.
// - GoldenToolsAnalyticsLogic: "get_gold_item" for every gain of golden tools, "spend_gold_item" for every
//   spending, with the dungeon's place when a door was opened with them.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "services/analytics/AnalyticsFeature.h"

#include "resources/golden-tools/GoldenToolsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/UpdateSystem.h"

#include <optional>
#include <vector>

namespace platform {
class Scene;
}

namespace Dungeons {

// Adds the dungeon's and the golden tools' reporters to the scene.
void BuildDungeonsAnalytics(platform::Scene& scene);

// What the reporter remembers of the dungeon record between two frames.
struct DungeonProgressSeen {
    int32_t dungeonsPassed = 0;
    int64_t dungeonEventStartTicks = 0;
    int32_t dailyRewardsGivenCount = 0;
    int32_t dungeonStepsPassed = 0;

    static DungeonProgressSeen Of(const Data::DungeonData& data) {
        return {data.dungeonsPassed, data.dungeonEventStartTicks, data.dailyRewardsGivenCount, data.dungeonStepsPassed};
    }
};

struct DungeonStepReport {
    int32_t eventId = 0;
    int32_t dungeonId = 0;
    int32_t stepId = 0;
    std::optional<int32_t> skipStep;
};

// The "Dungeon_event" reports of the change from `seen` to `now`, in order.
std::vector<DungeonStepReport> DungeonStepReports(const DungeonProgressSeen& seen, const Data::DungeonData& now,
                                                  int32_t stepsForDungeonComplete);

class DungeonAnalyticsLogic : public framework::UpdateSystem {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Inject<DungeonsFeature> _dungeons{this};
    DungeonProgressSeen _seen;
};

class GoldenToolsAnalyticsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Report(GoldenTools::Data::EnumTool tool, int32_t delta, GoldenTools::Data::EnumToolsChangeReason reason);

    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Inject<GoldenTools::GoldenToolsFeature> _tools{this};
    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Connection _onChanged;
};

} // namespace Dungeons
