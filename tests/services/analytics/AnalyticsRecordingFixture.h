// The shop's game scene with the analytics and the remote configuration built on top, the analytics
// reporting to a recording service. Header only.
#pragma once

#include "shop/ShopTestSupport.h"

#include "services/analytics/AnalyticsBuilder.h"
#include "services/analytics/AnalyticsFeature.h"
#include "services/analytics/RecordingAnalytics.h"
#include "services/remote-config/RemoteConfigBuilder.h"

#include "items/inventory/StorageBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace analyticstest {

class AnalyticsSceneTest : public shoptest::ShopTest {
protected:
    // The scene reports to `service` until it stops (its last frames run at the stop): stop it while the
    // service is still there.
    ~AnalyticsSceneTest() override { Stop(); }

    SceneTweak WithAnalytics() {
        return [this](platform::Scene& scene) {
            Storage::BuildStorage(scene);
            Analytics::BuildAnalytics(scene);
            RemoteConfig::BuildRemoteConfig(scene);
            scene.Find("Analytics")->GetComponent<Analytics::AnalyticsFeature>()->SetService(&service);
        };
    }
    // The reports of the start itself are forgotten: a test sees what it causes.
    void StartWithAnalytics() {
        StartShop(WithAnalytics());
        Forget();
    }
    void RestartWithAnalytics(double secondsLater) {
        RestartShop(secondsLater, WithAnalytics());
        Forget();
    }
    void Forget() {
        service.events.clear();
        service.flagged.clear();
    }

    Analytics::AnalyticsFeature& Analytics() const { return Get<Analytics::AnalyticsFeature>(); }

    RecordingAnalytics service;
};

} // namespace analyticstest
