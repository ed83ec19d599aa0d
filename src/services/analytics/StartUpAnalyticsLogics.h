// The reports of the run itself:
// - GlobalAnalyticsLogic counts the starts of the game on this device (the key "first_start" of the device's
//   store) and sends "technical" "game_start" when it starts and "loader_finish" in the first frame in which
//   the loading screen has finished (at once when there is none).
// - ConversionAnalyticsLogic counts the calendar days on which the game was started (at each start of the game
//   scene) and sends the milestones the marketing follows, all flagged for the second service: "Level1",
//   "Level5", "Level10", "Level15", "Level20" when the level becomes one of those, "Level7"/"Level30" on the 7th
//   and 30th day of play, "Day2" once in a frame of the calendar day after the first start, "Play30" once per
//   run after 30 minutes of real time.
// - LoaderAnalyticsLogic holds the dispatcher for the loading scene and reports nothing.
#pragma once

#include "services/analytics/AnalyticsFeature.h"

#include "core/loading/LoaderFeature.h"
#include "core/time/TimeFeature.h"
#include "resources/experience/ExperienceFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Analytics {

class GlobalAnalyticsLogic : public framework::UpdateSystem {
public:
    static constexpr const char* FirstStartKey = "first_start";

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SendTechnical(const char* step);

    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Loader::LoaderFeature> _loader{this};
    bool _loaderLoadedReported = false;
    bool _isFirstStart = false;
};

class ConversionAnalyticsLogic : public framework::UpdateSystem {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Time::TimeFeature> _time{this};
    int32_t _playerLevel = 0;
};

class LoaderAnalyticsLogic : public framework::SingleBehaviour {
private:
    framework::Inject<AnalyticsFeature> _analytics{this};
};

} // namespace Analytics
