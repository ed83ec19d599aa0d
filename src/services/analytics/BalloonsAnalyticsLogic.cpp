/*
 * Sends three balloon signals as one event that differs in its action word. Each handler passes
 * the balloon to Report, which reads the type at that moment.
 */
#include "services/analytics/BalloonsAnalyticsLogic.h"

#include "shop/balloons/BalloonData.h"
#include "shop/balloons/BalloonsFeature.h"

namespace Analytics {

void BalloonsAnalyticsLogic::OnAwake() {
    // Report uses the dispatcher unchecked, which holds because nothing is subscribed without it.
    if (!_analytics || !_balloons)
        return;
    _onShown =
        _balloons->OnBalloonShown.Subscribe([this](Balloons::BalloonRefs& balloon) { Report(balloon, "shown"); });
    _onDragged =
        _balloons->OnBalloonDragged.Subscribe([this](Balloons::BalloonRefs& balloon) { Report(balloon, "dragged"); });
    _onHidden =
        _balloons->OnBalloonHidden.Subscribe([this](Balloons::BalloonRefs& balloon) { Report(balloon, "hidden"); });
}

void BalloonsAnalyticsLogic::OnDestroyed() {
    _onShown.Disconnect();
    _onDragged.Disconnect();
    _onHidden.Disconnect();
}

void BalloonsAnalyticsLogic::Report(Balloons::BalloonRefs& balloon, const char* action) {
    // A balloon without data is still reported, with the type None; a type that has no name gets
    // the same text.
    const auto type = balloon.data ? balloon.data->type : Balloons::Data::EnumBalloonType::None;
    _analytics->SendEvent("balloon_action",
                          {{"type", std::string(Extensions::EnumNameOr(type, "None"))}, {"action", std::string(action)}},
                          false);
}

} // namespace Analytics
