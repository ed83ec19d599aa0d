// The advert funnel: "video_ads_available" when an advert is asked for (whether one is ready), "video_ads_started"
// when it comes on screen or fails to, "video_ads_watch" when it closes (clicked, watched to the end, or
// cancelled), each with the advert's type and placement and the network the device is on. The local advert
// service reports no revenue, so no impression is reported.
#pragma once

#include "services/analytics/AnalyticsFeature.h"

#include "shop/ads/AdsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Analytics {

class AdsAnalyticsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Report(const char* event, const std::string& result);

    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Ads::AdsFeature> _ads{this};
    framework::Connection _onTriggered;
    framework::Connection _onDisplayed;
    framework::Connection _onWatched;
};

} // namespace Analytics
