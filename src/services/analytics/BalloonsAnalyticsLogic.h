// "balloon_action" when a balloon is shown over the board, dragged or hidden, with the balloon's type.
#pragma once

#include "services/analytics/AnalyticsFeature.h"

#include "shop/balloons/BalloonsCommonLogic.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Analytics {

class BalloonsAnalyticsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Report(Balloons::BalloonRefs& balloon, const char* action);

    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Balloons::BalloonsCommonLogic> _balloons{this};
    framework::Connection _onShown;
    framework::Connection _onDragged;
    framework::Connection _onHidden;
};

} // namespace Analytics
