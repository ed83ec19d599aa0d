/*
 * Simulates an ad SDK with a slot per ad type and delayed replies. Starting, loading and showing
 * change the state at once and post their outcome to the reply scheduler, whose callbacks then
 * raise the matching listener member. A full-screen ad passes from loaded to showing, displayed
 * and closed; one such ad can be up at a time, and each show needs a fresh load.
 */
#include "platform/ads/LocalAdService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

namespace platform {

LocalAdService::LocalAdService(Engine& engine, LocalAdOptions options)
    : _engine(engine), _options(options), _replies(engine.MainThread(), engine.Clock()) {}

double LocalAdService::Now() const {
    return _engine.Clock().RealtimeSeconds();
}

int LocalAdService::AddListener(AdServiceListener listener) {
    const int id = _nextListenerId++;
    _listeners[id] = std::make_shared<AdServiceListener>(std::move(listener));
    return id;
}

template <class Member, class... Args> void LocalAdService::Raise(Member member, const Args&... args) {
    // Listeners removed by an earlier listener of this raise are not called; added ones wait for the next.
    std::vector<int> ids;
    // The ids are copied first because a handler may add or remove listeners, which would upset a
    // loop over the map itself.
    for (const auto& [id, listener] : _listeners)
        ids.push_back(id);
    for (int id : ids) {
        auto it = _listeners.find(id);
        if (it == _listeners.end())
            continue;
        // Holding the pointer keeps the listener alive when its handler removes it during the
        // call.
        const std::shared_ptr<AdServiceListener> listener = it->second;
        if (const auto& handler = (*listener).*member)
            handler(args...);
    }
}

void LocalAdService::Initialize() {
    if (_initializing || _initialized)
        return;
    _initializing = true;
    _replies.PostAfter({0, _options.initDelaySeconds}, [this] {
        _initializing = false;
        // Set before the raise, so a listener can load its first ads from inside this
        // notification.
        _initialized = true;
        Raise(&AdServiceListener::onSdkInitialized, AdSdkConfiguration{_options.consentDialogState});
    });
}

AdConsentDialogState LocalAdService::GetConsentDialogState() const {
    return _initialized ? _options.consentDialogState : AdConsentDialogState::Unknown;
}

void LocalAdService::LoadAd(AdType type) {
    if (!_initialized) {
        _replies.PostAfter(
            {}, [this, type] { Raise(&AdServiceListener::onAdLoadFailed, type, AdErrorCode::NotInitialized); });
        return;
    }
    Slot& slot = _slots[type];
    if (slot.loading)
        return;
    slot.loading = true;
    _replies.PostAfter({0, _options.loadDelaySeconds}, [this, type] {
        Slot& s = _slots[type];
        // Cleared before raising, so a listener that answers a failure with another LoadAd is not
        // ignored. The fail switch is read here, when the load ends, not when it was asked for.
        s.loading = false;
        if (s.loadsFail) {
            Raise(&AdServiceListener::onAdLoadFailed, type, AdErrorCode::NoFill);
            return;
        }
        s.loaded = true;
        Raise(&AdServiceListener::onAdLoaded, type);
    });
}

bool LocalAdService::IsAdReady(AdType type) const {
    auto it = _slots.find(type);
    return _initialized && it != _slots.end() && it->second.loaded && GetCooldownLeftInSeconds(type) <= 0;
}

double LocalAdService::GetCooldownLeftInSeconds(AdType type) const {
    auto it = _slots.find(type);
    if (it == _slots.end())
        return 0;
    // cooldownEnds is a point in time: closed at 100 with a cooldown of 30 it is 130, so at 110
    // there are 20 seconds left and from 130 on 0.
    return std::max(0.0, it->second.cooldownEnds - Now());
}

void LocalAdService::ShowAd(AdType type) {
    if (type == AdType::Banner) {
        Log::Warning("Ads: the banner is shown with ShowBanner, not ShowAd");
        return;
    }
    if (!_initialized)
        return DisplayFailed(type, AdErrorCode::NotInitialized);
    if (_showing)
        return DisplayFailed(type, AdErrorCode::AlreadyShowing);
    if (!IsAdReady(type))
        return DisplayFailed(type, AdErrorCode::NotReady);
    Slot& slot = _slots[type];
    // Used up before the outcome is looked at, so a show that fails to display also needs a new
    // load.
    slot.loaded = false; // an ad is shown once
    if (slot.outcome == AdShowOutcome::DisplayFailed)
        return DisplayFailed(type, AdErrorCode::DisplayFailed);

    const bool watched = slot.outcome == AdShowOutcome::Watched;
    // Set before the ad is displayed, so a second ShowAd in between fails with AlreadyShowing. The
    // outcome is fixed here too; switching it later affects the next show.
    _showing = type;
    _displayed = false;
    _showWatched = watched;
    _replies.PostAfter({}, [this, type, watched] {
        _displayed = true;
        _closableAt = Now() + _options.closeAfterSeconds;
        Raise(&AdServiceListener::onAdDisplayed, type);
        // With closedByPlayer no closing is scheduled and the ad stays until CloseShowing.
        // Otherwise showFrames 60 waits 59 frames after the display, and 0 or 1 waits none.
        if (!_options.closedByPlayer)
            _replies.PostAfter({std::max(0, _options.showFrames - 1), 0},
                               [this, type, watched] { Close(type, watched); });
    });
}

void LocalAdService::DisplayFailed(AdType type, AdErrorCode code) {
    // Leaves the showing state alone: a refused second show does not disturb the ad on screen.
    _replies.PostAfter({}, [this, type, code] { Raise(&AdServiceListener::onAdDisplayFailed, type, code); });
}

double LocalAdService::SecondsUntilClosable() const {
    // 0 also means that no ad is displayed, so CanClose asks Displayed first.
    if (!_showing || !_displayed)
        return 0;
    return std::max(0.0, _closableAt - Now());
}

bool LocalAdService::CloseShowing() {
    if (!CanClose())
        return false;
    Close(*_showing, _showWatched);
    return true;
}

bool LocalAdService::ClickShowing() {
    if (!_showing || !_displayed)
        return false;
    // The type is copied because the ad may be closed before the reply runs.
    const AdType type = *_showing;
    _replies.PostAfter({}, [this, type] { Raise(&AdServiceListener::onAdClicked, type); });
    return true;
}

void LocalAdService::ShowMediationDebugger() {
    ++_debuggerOpened;
    Log::Info("Ads: the local ad service has no ad networks to debug");
}

void LocalAdService::Close(AdType type, bool watched) {
    // State and cooldown are settled before the raises, so a listener of onAdHidden already sees
    // no ad showing and the type cooling down.
    _showing.reset();
    _displayed = false;
    Slot& slot = _slots[type];
    slot.cooldownEnds = Now() + slot.cooldownSeconds;
    if (watched && type == AdType::Rewarded)
        Raise(&AdServiceListener::onAdRewarded, type);
    Raise(&AdServiceListener::onAdHidden, type);
}

} // namespace platform
