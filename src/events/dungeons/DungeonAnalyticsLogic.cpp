/*
 * Turns changes in the dungeon record and in the golden tools into analytics events, by two
 * different means. Dungeon progress is polled: each frame the live record is compared with a small
 * snapshot, the differences are sent and the snapshot is replaced, so a change is reported once.
 * Golden tools are pushed: a subscription made on awake forwards each amount change, and its
 * handler reads the dungeon record only to add the place where a door was opened.
 */
#include "events/dungeons/DungeonAnalyticsLogic.h"

#include "events/dungeons/DungeonData.h"

#include "resources/golden-tools/ToolsCoreLogic.h"

#include "common/EnumNames.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Dungeons {

void BuildDungeonsAnalytics(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("DungeonsAnalytics");
    object->AddComponent<DungeonAnalyticsLogic>();
    object->AddComponent<GoldenToolsAnalyticsLogic>();
}

std::vector<DungeonStepReport> DungeonStepReports(const DungeonProgressSeen& seen, const Data::DungeonData& now,
                                                  int32_t stepsForDungeonComplete) {
    std::vector<DungeonStepReport> reports;
    if (now.dungeonEventStartTicks == seen.dungeonEventStartTicks && now.dungeonStepsPassed == seen.dungeonStepsPassed)
        return reports;
    // After a completed dungeon, now.dungeonsPassed already counts it and so equals its one-based
    // number; otherwise the current dungeon is dungeonsPassed + 1. With 10 steps to complete,
    // going from step 8 to step 0 while dungeonsPassed goes from 2 to 3 gives 10 - 8 = 2: steps 9
    // and 10 for dungeon 3, each with skipStep 2, then step 0 for dungeon 4 without it.
    const bool changed =
        now.dungeonEventStartTicks != seen.dungeonEventStartTicks || now.dungeonsPassed != seen.dungeonsPassed;
    int32_t count = now.dungeonStepsPassed - seen.dungeonStepsPassed;
    // The steps were reset: the ones that completed the old dungeon.
    if (count < 0)
        count = stepsForDungeonComplete - seen.dungeonStepsPassed;
    // A damaged record cannot make the reporter send without end.
    count = std::clamp(count, 0, std::max(stepsForDungeonComplete, 0) + 1000);
    for (int32_t i = 0; i < count; ++i)
        reports.push_back({now.eventsPassed + 1, changed ? now.dungeonsPassed : now.dungeonsPassed + 1,
                           seen.dungeonStepsPassed + i + 1, count});
    if (changed)
        reports.push_back({now.eventsPassed + 1, now.dungeonsPassed + 1, now.dungeonStepsPassed, std::nullopt});
    return reports;
}

void DungeonAnalyticsLogic::OnStart() {
    // Progress already in the record becomes the baseline; otherwise the first update would report
    // it as new steps.
    if (_dungeons && _dungeons->dungeonData)
        _seen = DungeonProgressSeen::Of(*_dungeons->dungeonData);
}

void DungeonAnalyticsLogic::OnUpdate() {
    if (!_analytics || !_dungeons || !_dungeons->dungeonData)
        return;
    const Data::DungeonData& data = *_dungeons->dungeonData;
    for (const DungeonStepReport& report :
         DungeonStepReports(_seen, data, _dungeons->settings.stepsForDungeonComplete)) {
        platform::AnalyticsParameters parameters;
        parameters.Add("event_id", report.eventId).Add("dungeon_id", report.dungeonId).Add("step_id", report.stepId);
        if (report.skipStep)
            parameters.Add("skip_step", *report.skipStep);
        parameters.Add("type", std::string("start"));
        _analytics->SendEvent("Dungeon_event", std::move(parameters), false);
    }
    if (data.dailyRewardsGivenCount != _seen.dailyRewardsGivenCount)
        _analytics->SendEvent("Dungeon_daily_reward",
                              {{"event_id", data.eventsPassed + 1},
                               {"id", data.dailyRewardsGenerated},
                               {"dungeon_id", data.dungeonsPassed + 1},
                               {"step_id", data.dungeonStepsPassed},
                               {"item_id", data.dailyReward.ToString()}},
                              false);
    // Replaced only after both comparisons, which need the old values.
    _seen = DungeonProgressSeen::Of(data);
}

void GoldenToolsAnalyticsLogic::OnAwake() {
    // Report uses _analytics without a check, so nothing is subscribed when it is absent.
    if (!_analytics || !_tools || !_tools->core)
        return;
    _onChanged = _tools->core->OnToolsAmountChanged.Subscribe(
        [this](GoldenTools::Data::EnumTool tool, int32_t delta, GoldenTools::Data::EnumToolsChangeReason reason) {
            Report(tool, delta, reason);
        });
}

void GoldenToolsAnalyticsLogic::OnDestroyed() {
    // The handler captures this, so it must not outlive the component.
    _onChanged.Disconnect();
}

void GoldenToolsAnalyticsLogic::Report(GoldenTools::Data::EnumTool tool, int32_t delta,
                                       GoldenTools::Data::EnumToolsChangeReason reason) {
    if (delta == 0)
        return;
    platform::AnalyticsParameters parameters;
    // The amount is sent without its sign, which picks the event name instead: a delta of -3
    // becomes "spend_gold_item" with value 3.
    parameters.Add("item_name", std::string(Extensions::EnumName(tool)))
        .Add("value", delta > 0 ? delta : -delta)
        .Add("source", std::string(Extensions::EnumNameOr(reason, "None")));
    if (delta < 0 && reason == GoldenTools::Data::EnumToolsChangeReason::OpenDungeonDoor && _dungeons &&
        _dungeons->dungeonData) {
        const Data::DungeonData& data = *_dungeons->dungeonData;
        // These ids differ from those of "Dungeon_event": the event comes from eventConfigId, and
        // the dungeon is the record's string id, not a running number.
        parameters.Add("event_id", data.eventConfigId + 1)
            .Add("dungeon_id", data.dungeonId)
            .Add("step_id", data.dungeonStepsPassed);
    }
    _analytics->SendEvent(delta > 0 ? "get_gold_item" : "spend_gold_item", std::move(parameters), false);
}

} // namespace Dungeons
