// The ad mediation service as the game's ad logics use it: start the service and hear that its SDK is
// initialised, the privacy flags it is given, and per ad type loading, readiness, showing and the results
// of a show. Rewarded videos and interstitials cover the screen (the game pauses itself meanwhile); the
// banner is shown and hidden. Every notification comes through a listener, on the main thread, never
// inside the call that caused it.
#pragma once

#include <functional>
#include <string>

namespace platform {

// The numbers match the game's own ad types.
enum class AdType { Rewarded = 1, Interstitial = 2, Banner = 3 };

enum class AdConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

// The error codes that load and display failures carry.
enum class AdErrorCode {
    NotInitialized = -1,
    AlreadyShowing = -23,
    NotReady = -24,
    NoFill = 204,
    DisplayFailed = -4205
};

struct AdSdkConfiguration {
    AdConsentDialogState consentDialogState = AdConsentDialogState::Unknown;
};

// Any member may be left empty.
struct AdServiceListener {
    std::function<void(const AdSdkConfiguration&)> onSdkInitialized;
    std::function<void(AdType)> onAdLoaded;
    std::function<void(AdType, AdErrorCode)> onAdLoadFailed;
    std::function<void(AdType)> onAdDisplayed;
    std::function<void(AdType, AdErrorCode)> onAdDisplayFailed;
    // A rewarded video was watched to its end; comes before its onAdHidden.
    std::function<void(AdType)> onAdRewarded;
    // A full-screen ad closed, watched or not.
    std::function<void(AdType)> onAdHidden;
    // The player tapped the full-screen ad on screen (its call to action).
    std::function<void(AdType)> onAdClicked;
};

class IAdService {
public:
    virtual ~IAdService() = default;

    // Starts the SDK; onSdkInitialized follows. Later calls do nothing.
    virtual void Initialize() = 0;
    // The account key the service starts with. A secret of the studio's account: never logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    // Opens the service's own debugging screen of its ad networks.
    virtual void ShowMediationDebugger() = 0;
    virtual bool IsInitialized() const = 0;
    // Listeners may be added or removed at any time, also while a notification is being raised.
    virtual int AddListener(AdServiceListener listener) = 0;
    virtual void RemoveListener(int id) = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual bool IsAgeRestrictedUser() const = 0;
    // Unknown until the SDK is initialised.
    virtual AdConsentDialogState GetConsentDialogState() const = 0;

    // Loads one ad of the type (for the banner: creates it); onAdLoaded or onAdLoadFailed follows.
    virtual void LoadAd(AdType type) = 0;
    // Loaded, and no cooldown of the type is running.
    virtual bool IsAdReady(AdType type) const = 0;
    // Seconds until the service will show the type again; 0 when it may now.
    virtual double GetCooldownLeftInSeconds(AdType type) const = 0;
    // Shows a loaded rewarded video or interstitial; onAdDisplayed (or onAdDisplayFailed) follows, and
    // when it closes onAdRewarded (rewarded and watched only) and onAdHidden.
    virtual void ShowAd(AdType type) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;
};

} // namespace platform
