/*
 * Applies fetched remote values to the ad rules, the forced-update screen and the analytics group.
 * Three of the logics subscribe to OnStartParse on awake, read their keys from the shared
 * FirebaseManagerFeature when it is raised, and disconnect on destruction. The fourth runs on the
 * frame update and polls the cloud services until their dependency check succeeds. The text
 * readers at the top return no value for malformed input, so callers can log it and leave the
 * current setting alone.
 */
#include "services/remote-config/FirebaseLogics.h"

#include "services/analytics/AnalyticsFeature.h"

#include "shop/ads/AdsFeature.h"

#include "views/ViewRefs.h"

#include "common/StringsHelper.h"

#include "framework/ClickConnection.h"
#include "platform/cloud/LocalRemoteConfig.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace RemoteConfig {

namespace {

// A plain number in the invariant culture: optional sign, digits, an optional "." fraction; no group
// separators, nothing after it.
std::optional<double> ReadNumber(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front())))
        trimmed.erase(trimmed.begin());
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
        trimmed.pop_back();
    if (trimmed.empty())
        return std::nullopt;
    const char* begin = trimmed.data();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
    if (*begin == '+')
        ++begin;
    double value = 0;
    // The fixed format takes no exponent: for "1e5" reading stops at the "e", the end does not
    // match, and the text is refused. The finite check is needed because from_chars also reads
    // "inf" and "nan".
    const auto [end, error] = std::from_chars(begin, trimmed.data() + trimmed.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Goes through ReadNumber, so "3.0" gives 3 while "3.5" gives none. The 1e15 limit stays within
// the range where a double holds whole numbers exactly, and keeps the cast in range.
std::optional<int64_t> ReadWhole(const std::string& text) {
    const std::optional<double> number = ReadNumber(text);
    if (!number || *number != std::floor(*number) || std::fabs(*number) > 1e15)
        return std::nullopt;
    return static_cast<int64_t>(*number);
}

} // namespace

// Collects digits into a part and closes it at each dot. Whitespace is dropped everywhere, even
// inside, so "1. 10.0" reads as {1, 10, 0}. A sign, a letter or an empty part, as in "1..2", makes
// the whole text unreadable.
std::optional<std::vector<int64_t>> ParseVersion(const std::string& text) {
    std::vector<int64_t> parts;
    std::string part;
    auto close = [&]() {
        // Parts are limited to nine digits, which fit easily in the 64-bit value.
        if (part.empty() || part.size() > 9)
            return false;
        int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size())
            return false;
        parts.push_back(value);
        part.clear();
        return true;
    };
    std::string trimmed;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            trimmed.push_back(c);
    if (trimmed.empty())
        return std::nullopt;
    for (const char c : trimmed) {
        if (c == '.') {
            if (!close())
                return std::nullopt;
        } else if (c >= '0' && c <= '9') {
            part.push_back(c);
        } else {
            return std::nullopt;
        }
    }
    // The last part has no dot after it and is closed here; "1.2." fails at this point because its
    // last part is empty.
    if (!close())
        return std::nullopt;
    return parts;
}

// Returns -1, 0 or 1 from the first part that differs: {1, 10, 0} against {1, 9, 9} is decided by
// 10 over 9 and gives 1.
int CompareVersions(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
    const size_t count = std::max(a.size(), b.size());
    for (size_t i = 0; i < count; ++i) {
        const int64_t left = i < a.size() ? a[i] : 0;
        const int64_t right = i < b.size() ? b[i] : 0;
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

bool MustForceUpdate(const std::string& runningVersion, const std::string& list) {
    const auto running = ParseVersion(runningVersion);
    if (!running) {
        platform::Log::Error("Remote configuration: the running version \"" + runningVersion +
                             "\" does not read; no update is forced");
        return false;
    }
    const std::vector<std::string> entries = Helpers::StringsHelper::SplitAndTrim(list, ",");
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto version = ParseVersion(entries[i]);
        if (!version) {
            platform::Log::Error("Wrong build version to force update player in firebase config: " + entries[i]);
            // Entries are read one at a time, so a match before the unreadable entry has already
            // returned true; the entries after it are not looked at.
            return false;
        }
        const int order = CompareVersions(*running, *version);
        if (i == 0 ? order <= 0 : order == 0)
            return true;
    }
    return false;
}

// --- dependency check ---

void FirebaseManagerBaseLogic::OnAwake() {
    Check();
}

// Counts down in game time until the next check. Check sets the countdown again after a failure,
// and _done ends the polling after a success.
void FirebaseManagerBaseLogic::OnUpdate() {
    if (_done)
        return;
    _retryIn -= GetEngine().GetTime().deltaTime;
    if (_retryIn <= 0)
        Check();
}

void FirebaseManagerBaseLogic::Check() {
    const auto config = _playFab ? _playFab->Services().remoteConfig : nullptr;
    // Before the cloud account's services are up there is nothing to ask yet: look again next frame.
    if (!config) {
        _retryIn = 0;
        return;
    }
    const std::string status = config->CheckDependencies();
    if (status == platform::LocalRemoteConfig::Available) {
        _done = true;
        if (_analytics)
            _analytics->googleAnalyticsReady = true;
        return;
    }
    platform::Log::Error("Could not resolve all Firebase dependencies: " + status, this);
    _retryIn = RetryDelay;
}

// --- ad tuning ---

void FirebaseAdsLogic::OnAwake() {
    if (_remote)
        _onStartParse = _remote->OnStartParse.Subscribe([this] { ParseAdsParameters(); });
}

void FirebaseAdsLogic::OnDestroyed() {
    _onStartParse.Disconnect();
}

void FirebaseAdsLogic::ParseAdsParameters() {
    if (!_remote || !_ads)
        return;
    Ads::AdsFeature& ads = *_ads;
    ads.SetInterstitialRegions(Helpers::StringsHelper::SplitAndTrim(_remote->Value("interstitial_regions"), ","));
    // The target is written only after the text has passed the checks, so the logged value is the
    // one that stays in force. "90.5" becomes 90.5 seconds; "-1" and "90s" are refused.
    auto delay = [&](const char* name, float& into) {
        const std::string text = _remote->Value(name);
        // No value is no change: the ad rules keep their own.
        if (text.empty())
            return;
        const std::optional<double> seconds = ReadNumber(text);
        if (!seconds || *seconds < 0 || *seconds > 1e7) {
            platform::Log::Error(std::string("Remote configuration: ") + name + " \"" + text +
                                     "\" is not a number of seconds; it stays " + std::to_string(into),
                                 this);
            return;
        }
        into = static_cast<float>(*seconds);
    };
    delay("interstitial_delay_after_game_launch", ads.firstInterstitialShowDelay);
    delay("interstitial_delay_between_ads", ads.secondInterstitialShowDelay);
    const std::string day = _remote->Value("interstitial_play_day");
    const std::optional<int64_t> playDay = ReadWhole(day);
    // An absent day leaves before the range test, so it is not logged as a wrong one.
    if (day.empty())
        return;
    // The upper limit also guarantees that the value fits the 32-bit field.
    if (!playDay || *playDay < 0 || *playDay > 100000)
        platform::Log::Error("Remote configuration: interstitial_play_day \"" + day +
                                 "\" is not a play day; it stays " + std::to_string(ads.firstPlayDayToShowInterstitial),
                             this);
    else
        ads.firstPlayDayToShowInterstitial = static_cast<int32_t>(*playDay);
}

// --- forced update ---

void FirebaseForceUpdateLogic::OnAwake() {
    if (!_remote)
        return;
    _onStartParse = _remote->OnStartParse.Subscribe([this] { ParseOffers(); });
    ForceUpdateViewRefs* view = _remote->forceUpdateView.Get();
    _onClick = framework::ListenToClick(view ? view->btn.Get() : nullptr, [this] { GotoUpdateUrl(); });
}

void FirebaseForceUpdateLogic::OnDestroyed() {
    _onStartParse.Disconnect();
    _onClick.Disconnect();
}

void FirebaseForceUpdateLogic::ParseOffers() {
    if (!_remote)
        return;
    const std::string list = _remote->Value("force_update_build");
    // The empty list is tested first, so with no forced update configured an unreadable running
    // version is not logged.
    if (list.empty() || !MustForceUpdate(GetEngine().GetDevice().appVersion, list))
        return;
    platform::Log::Info("Remote configuration: this version must be updated", this);
    ForceUpdateViewRefs* refs = _remote->forceUpdateView.Get();
    // Only the flag is set here; opening the store page waits for the click, which leads to
    // GotoUpdateUrl.
    if (Views::ViewRefs* view = refs ? refs->view.Get() : nullptr)
        view->isActive = true;
}

void FirebaseForceUpdateLogic::GotoUpdateUrl() {
    if (!_remote)
        return;
    platform::Device& device = GetEngine().GetDevice();
    // The editor shares the Android page, so the button can be tried there; other platforms log an
    // error and open nothing.
    switch (device.platform) {
    case platform::RuntimePlatform::Android:
    case platform::RuntimePlatform::Editor:
        device.OpenUrl(_remote->settings.googlePlayGameUrl);
        return;
    default:
        platform::Log::Error("Wrong platform! Write here some code for your platform!", this);
    }
}

// --- A/B group ---

void FirebaseGroupsLogic::OnAwake() {
    if (_remote)
        _onStartParse = _remote->OnStartParse.Subscribe([this] { OnStartParse(); });
}

void FirebaseGroupsLogic::OnDestroyed() {
    _onStartParse.Disconnect();
}

// Reads the key directly, without KeyFor, which would leave this key unchanged in either mode. If
// the group has no value, the analytics are given empty text.
void FirebaseGroupsLogic::OnStartParse() {
    if (_remote && _analytics)
        _analytics->SetNewAbGroup(_remote->GetValue(FirebaseManagerFeature::GroupKey));
}

} // namespace RemoteConfig
