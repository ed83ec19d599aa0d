// The remote configuration's small readers in the game scene:
// - FirebaseManagerBaseLogic checks that the remote services can run; once they can it tells the analytics
//   (googleAnalyticsReady); otherwise it logs "Could not resolve all Firebase dependencies: <status>" and
//   checks again every 5 seconds of game time.
// - FirebaseAdsLogic, on OnStartParse: the countries of automatic interstitials ("interstitial_regions",
//   codes separated by ","), the delays after launch and between ads (seconds, "." as the decimal mark) and the
//   first play day. A value that does not read is logged and the ad rules keep the value they had.
// - FirebaseForceUpdateLogic, on OnStartParse: "force_update_build" lists versions; the first is a ceiling
//   (every version up to it must update), each later one an exact version. Versions compare part by part
//   ("1.10.0" is above "1.9.9"); a list entry or a running version that does not read is logged and forces
//   nothing. A forced update shows the forced-update screen, whose button opens the store page.
// - FirebaseGroupsLogic, on OnStartParse: the "group" value (the same key in developer mode) becomes the
//   analytics' A/B group.
// All of them read and write on the main thread.
#pragma once

#include "services/analytics/AnalyticsFeature.h"
#include "services/remote-config/FirebaseManagerFeature.h"
#include "shop/ads/AdsFeature.h"

#include "core/cloud/PlayFabFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace RemoteConfig {

// A version as numbers, part by part ("1.10.0" is {1, 10, 0}); none when a part is not a plain number.
std::optional<std::vector<int64_t>> ParseVersion(const std::string& text);
// Compares part by part; a missing part counts 0 ("1.2" equals "1.2.0").
int CompareVersions(const std::vector<int64_t>& a, const std::vector<int64_t>& b);
// Whether the running version must update by the list's rule; an entry that does not read is logged and
// ends the check.
bool MustForceUpdate(const std::string& runningVersion, const std::string& list);

class FirebaseManagerBaseLogic : public framework::UpdateSystem {
public:
    static constexpr double RetryDelay = 5.0;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void Check();

    framework::Inject<FirebaseManagerFeature> _remote{this};
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    // The cloud account, whose services hold the remote configuration.
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    bool _done = false;
    double _retryIn = 0;
};

class FirebaseAdsLogic : public framework::SingleBehaviour {
public:
    void ParseAdsParameters();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<FirebaseManagerFeature> _remote{this};
    framework::Inject<Ads::AdsFeature> _ads{this};
    framework::Connection _onStartParse;
};

class FirebaseForceUpdateLogic : public framework::SingleBehaviour {
public:
    void ParseOffers();
    void GotoUpdateUrl();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<FirebaseManagerFeature> _remote{this};
    framework::Connection _onStartParse;
    framework::Connection _onClick;
};

class FirebaseGroupsLogic : public framework::SingleBehaviour {
public:
    void OnStartParse();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<FirebaseManagerFeature> _remote{this};
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Connection _onStartParse;
};

} // namespace RemoteConfig
