// The cloud account's facade, on the object "PlayFab" that lives through every scene: its status, the
// player's id, the country gate and the requests that PlayFabInitializationLogic answers. Other features
// start it with Initialize(enableAnyway), wait for it with InvokeAfterInitialize, read Status and reach the
// user data, the virtual currency and the request queue through the three injected facades.
//
// The status ends Initialized only after a successful login and a complete chain of the logics' own
// initialisation, Disabled when the player's country is not on AvailableCountries (unless enableAnyway),
// and NotInitialized whenever a step could not be done (no network, no country, a failed login, a logic
// that could not start); a later Initialize tries again from where it stopped.
#pragma once

#include "framework/Event.h"
#include "core/cloud/PlayFabRequestsQueueFeature.h"
#include "core/cloud/PlayFabServices.h"
#include "core/cloud/PlayFabStatus.h"
#include "core/cloud/PlayFabTransactionsFeature.h"
#include "core/cloud/PlayFabUserDataFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace PlayFab {

class IPlayFabInitializable;

class PlayFabFeature : public framework::SingleBehaviour {
public:
    static constexpr const char* UserIdKey = "PlayFabUserId";

    PlayFabFeature();

    PlayFabStatus Status() const { return _status; }
    bool IsLoggedIn() const { return _isLoggedIn; }
    // The flag of the last Initialize.
    bool EnableAnyway() const { return _enableAnyway; }
    // True once an initialisation has ended Initialized in this process; never cleared.
    bool IsInitialized() const { return _isInitialized; }
    bool IsDataEditEnabled() const { return _isDataEditEnabled; }
    const std::string& CountryCode() const { return _countryCode; }
    void SetCountryCode(const std::string& code) { _countryCode = code; }
    // The countries in which the cloud account is enabled.
    const std::vector<std::string>& AvailableCountries() const { return _availableCountries; }
    bool IsAvailableCountry(const std::string& code) const;

    // The player's id: the one kept in memory, else the device string "PlayFabUserId" ("" when none).
    std::string UserID() const;
    // Sets it in memory and on the device.
    void SetUserID(const std::string& id);

    framework::Inject<PlayFabUserDataFeature> UserData{this};
    framework::Inject<PlayFabTransactionsFeature> Transactions{this};
    framework::Inject<PlayFabRequestsQueueFeature> RequestsQueue{this};

    // The platform services; set once when the account is activated.
    void SetServices(const PlayFabServices& services) { _services = services; }
    const PlayFabServices& Services() const { return _services; }
    // The device reports any network reachability.
    bool HasInternetReachability() const;

    // --- operations ---
    // Starts an initialisation (also while one runs).
    void Initialize(bool enableAnyway);
    // Ends the current initialisation with its result.
    void OnInitializationComplete(PlayFabStatus result);
    // Lets the user data be written (the saver calls it once it may write).
    void EnableDataEdit() { _isDataEditEnabled = true; }
    void AddInitializationListener(IPlayFabInitializable* initializable);
    // Runs the action once the status is Initialized (now when it is), starting an initialisation if needed.
    void InvokeAfterInitialize(std::function<void()> action);
    // Runs the action once an initialisation attempt has ended in this process, whatever its result.
    void InvokeAfterInitializationAttempt(std::function<void()> action);

    // --- events ---
    framework::Event<PlayFabStatus> OnInitializationCompleteCallback;
    framework::Event<> OnInitializationStart;
    // The requests answered by PlayFabInitializationLogic.
    framework::Event<> OnInitializeCallback;
    framework::Event<IPlayFabInitializable*> OnAddInitializationListenerCallback;
    framework::Event<const std::function<void()>&> OnInvokeAfterInitializeCallback;
    framework::Event<const std::function<void()>&> OnInvokeAfterInitializationAttemptCallback;

private:
    void LogStatus() const;

    PlayFabStatus _status = PlayFabStatus::NotInitialized;
    bool _isLoggedIn = false;
    bool _enableAnyway = false;
    bool _isInitialized = false;
    bool _isDataEditEnabled = false;
    std::string _countryCode;
    std::string _userId;
    std::vector<std::string> _availableCountries;
    PlayFabServices _services;

    friend class PlayFabInitializationLogic;
};

} // namespace PlayFab
