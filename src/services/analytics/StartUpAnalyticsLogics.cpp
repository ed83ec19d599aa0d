/*
 * Counts starts and days of play and sends events when a threshold is crossed. Both logics take
 * their baseline in OnStart and compare against it in each OnUpdate, so OnStart has to run first.
 * The conversion counters and sent flags live on the shared analytics facade, while the last seen
 * level is kept in the logic itself.
 */
#include "services/analytics/StartUpAnalyticsLogics.h"

#include "common/TimeHelper.h"

#include "platform/core/Engine.h"
#include "platform/storage/KeyValueStore.h"

#include <string>

namespace Analytics {

namespace {

// A tick is 100 ns: 86,400 seconds of 10,000,000 ticks each.
constexpr int64_t TicksPerDay = 864'000'000'000;

} // namespace

void GlobalAnalyticsLogic::OnStart() {
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    const int starts = prefs.GetInt(FirstStartKey, 0) + 1;
    prefs.SetInt(FirstStartKey, starts);
    // Set before the first event, because SendTechnical puts it into "game_start" and
    // "loader_finish" alike. With no stored key the count becomes 1 and this is true; the next
    // start gives 2 and false.
    _isFirstStart = starts == 1;
    SendTechnical("game_start");
}

void GlobalAnalyticsLogic::OnUpdate() {
    if (_loaderLoadedReported || (_loader && !_loader->isLoaded))
        return;
    _loaderLoadedReported = true;
    SendTechnical("loader_finish");
}

void GlobalAnalyticsLogic::SendTechnical(const char* step) {
    if (_analytics)
        _analytics->SendEvent("technical", {{"step_name", std::string(step)}, {"first_start", _isFirstStart}}, false);
}

void ConversionAnalyticsLogic::OnStart() {
    if (!_analytics || !_time)
        return;
    AnalyticsFeature& analytics = *_analytics;
    const int64_t now = _time->now;
    // Compared with the previous launch before launchTicks is overwritten below. After a launch at
    // 22:00, a start at 00:30 adds a day and another at 15:00 adds none. A gap of several days
    // still adds one, so the exact tests for 7 and 30 can't be jumped over.
    if (now >= Helpers::TimeHelper::NextDay00(analytics.launchTicks)) {
        ++analytics.dayOfPlayNotInARow;
        if (analytics.dayOfPlayNotInARow == 30)
            analytics.SendEvent("Level30", true);
        if (analytics.dayOfPlayNotInARow == 7)
            analytics.SendEvent("Level7", true);
    }
    analytics.lastStartGameTicks = _time->firstStartGameTicks;
    analytics.launchTicks = now;
    // Taken as the baseline so that a level reached in an earlier run isn't reported again in the
    // first frame.
    _playerLevel = _experience ? _experience->playerLevel : 0;
}

void ConversionAnalyticsLogic::OnUpdate() {
    if (!_analytics || !_time)
        return;
    AnalyticsFeature& analytics = *_analytics;
    const int32_t level = _experience ? _experience->playerLevel : 0;
    // Only the level seen in this frame counts: a jump from 4 to 6 between two frames sends
    // nothing for 5.
    if (level != _playerLevel && (level == 1 || level == 5 || level == 10 || level == 15 || level == 20))
        analytics.SendEvent("Level" + std::to_string(level), true);
    // Measured from the midnight after the first start. For a first start on Monday at 15:00 the
    // window is Tuesday, with both midnights excluded.
    const int64_t sinceSecondDay = _time->now - Helpers::TimeHelper::NextDay00(analytics.lastStartGameTicks);
    if (sinceSecondDay > 0 && sinceSecondDay < TicksPerDay && !analytics.day2Sent) {
        analytics.day2Sent = true;
        analytics.SendEvent("Day2", true);
    }
    if (analytics.gameTime / 60.0f >= 30.0f && !analytics.play30Sent) {
        analytics.play30Sent = true;
        analytics.SendEvent("Play30", true);
    }
    _playerLevel = level;
}

} // namespace Analytics
