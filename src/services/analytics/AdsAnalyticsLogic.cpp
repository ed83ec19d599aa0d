/*
 * Turns three signals of the advert feature into funnel events. OnAwake subscribes one handler per
 * signal, the handler picks the result word, and Report adds the shared context and passes the
 * event to the dispatcher. The type and placement come from the static LastAdType and
 * LastAdPlacement at the moment of reporting, not from the signal itself.
 */
#include "services/analytics/AdsAnalyticsLogic.h"

#include "core/connectivity/InternetConnectionFeature.h"

#include "common/EnumNames.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"

namespace Analytics {

void AdsAnalyticsLogic::OnAwake() {
    // Without both features nothing is subscribed, so the handlers and Report use them unchecked.
    if (!_analytics || !_ads)
        return;
    _onTriggered = _ads->OnTriggered.Subscribe([this] {
        const bool ready = _ads->AdReady(Ads::AdsFeature::LastAdType, Ads::AdsFeature::LastAdPlacement);
        Report("video_ads_available", ready ? "success" : "not_available");
    });
    _onDisplayed = _ads->OnDisplayed.Subscribe(
        [this](bool displayed) { Report("video_ads_started", displayed ? "start" : "cancel"); });
    _onWatched = _ads->OnWatched.Subscribe([this](bool watched) {
        // A click outranks the rest: an advert that was clicked and also watched is reported as
        // "clicked".
        Report("video_ads_watch", _ads->lastAdClicked ? "clicked" : watched ? "watched" : "canceled");
    });
}

void AdsAnalyticsLogic::OnDestroyed() {
    _onTriggered.Disconnect();
    _onDisplayed.Disconnect();
    _onWatched.Disconnect();
}

void AdsAnalyticsLogic::Report(const char* event, const std::string& result) {
    _analytics->SendEvent(event,
                          {{"ad_type", std::string(Extensions::EnumName(Ads::AdsFeature::LastAdType))},
                           {"placement", std::string(Extensions::EnumName(Ads::AdsFeature::LastAdPlacement))},
                           {"result", result},
                           {"connection", std::string(Extensions::EnumNameOr(GetEngine().GetDevice().reachability,
                                                                             "NotReachable"))}},
                          false);
}

} // namespace Analytics
