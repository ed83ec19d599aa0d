// The local ad service: no ads are drawn; the game pauses itself while a full-screen ad "covers" the
// screen, and this stand-in reports the results after a number of frames. Loads take a delay in seconds
// of the engine clock; after a full-screen ad closes its type may cool down before it is ready again.
// In the game the stand-in stays on screen until the player closes it (closedByPlayer): CanClose is true
// once closeAfterSeconds have passed, and CloseShowing ends it as watched. Tests switch what happens: loads that fail
// (the type never becomes ready), a show that fails to display, a show closed early (a rewarded video not watched to
// its end), and the consent dialog state the SDK reports when it starts.
#pragma once

#include "platform/ads/IAdService.h"
#include "platform/cloud/ReplyScheduler.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Engine;

enum class AdShowOutcome { Watched, ClosedEarly, DisplayFailed };

struct LocalAdOptions {
    double initDelaySeconds = 0;
    double loadDelaySeconds = 1;
    int showFrames = 60; // frames from displayed to hidden
    AdConsentDialogState consentDialogState = AdConsentDialogState::DoesNotApply;
    bool closedByPlayer = false;
    double closeAfterSeconds = 5;
};

class LocalAdService final : public IAdService {
public:
    explicit LocalAdService(Engine& engine, LocalAdOptions options = {});

    void Initialize() override;
    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void ShowMediationDebugger() override;
    bool IsInitialized() const override { return _initialized; }
    int AddListener(AdServiceListener listener) override;
    void RemoveListener(int id) override { _listeners.erase(id); }

    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }
    bool HasUserConsent() const override { return _hasUserConsent; }
    void SetIsAgeRestrictedUser(bool restricted) override { _ageRestricted = restricted; }
    bool IsAgeRestrictedUser() const override { return _ageRestricted; }
    AdConsentDialogState GetConsentDialogState() const override;

    void LoadAd(AdType type) override;
    bool IsAdReady(AdType type) const override;
    double GetCooldownLeftInSeconds(AdType type) const override;
    void ShowAd(AdType type) override;
    void ShowBanner() override { _bannerShown = true; }
    void HideBanner() override { _bannerShown = false; }
    bool IsBannerShown() const override { return _bannerShown; }

    // The full-screen ad on screen now, if any.
    std::optional<AdType> Showing() const { return _showing; }

    bool HasSdkKey() const { return !_sdkKey.empty(); }
    int MediationDebuggerOpened() const { return _debuggerOpened; }
    // A stand-in closed by the player: seconds until it may be closed (0 when it may now).
    double SecondsUntilClosable() const;
    bool Displayed() const { return _showing && _displayed; }
    bool CanClose() const { return Displayed() && SecondsUntilClosable() <= 0; }
    // Ends the stand-in on screen, as watched, when it may be closed. False otherwise.
    bool CloseShowing();
    // The player taps the displayed ad's call to action: onAdClicked follows. False when none is displayed.
    bool ClickShowing();

    // --- switches for tests ---
    void SetLoadDelaySeconds(double seconds) { _options.loadDelaySeconds = seconds; }
    void SetShowFrames(int frames) { _options.showFrames = frames; }
    void SetConsentDialogState(AdConsentDialogState state) { _options.consentDialogState = state; }
    void SetLoadsFail(AdType type, bool fail) { _slots[type].loadsFail = fail; }
    void SetShowOutcome(AdType type, AdShowOutcome outcome) { _slots[type].outcome = outcome; }
    void SetCooldownSeconds(AdType type, double seconds) { _slots[type].cooldownSeconds = seconds; }

private:
    struct Slot {
        bool loading = false;
        bool loaded = false;
        bool loadsFail = false;
        AdShowOutcome outcome = AdShowOutcome::Watched;
        double cooldownSeconds = 0;
        double cooldownEnds = 0; // on the clock's real-time counter
    };

    template <class Member, class... Args> void Raise(Member member, const Args&... args);
    void DisplayFailed(AdType type, AdErrorCode code);
    void Close(AdType type, bool watched);
    double Now() const;

    Engine& _engine;
    LocalAdOptions _options;
    ReplyScheduler _replies;
    std::map<int, std::shared_ptr<AdServiceListener>> _listeners;
    int _nextListenerId = 1;
    std::map<AdType, Slot> _slots;
    bool _initializing = false;
    bool _initialized = false;
    bool _hasUserConsent = false;
    bool _ageRestricted = false;
    bool _bannerShown = false;
    std::optional<AdType> _showing;
    bool _displayed = false;
    bool _showWatched = false;
    double _closableAt = 0;
    std::string _sdkKey;
    int _debuggerOpened = 0;
};

} // namespace platform
