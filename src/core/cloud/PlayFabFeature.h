// The cloud account's facade, on the object "PlayFab" that lives through every scene: its status, the
// player's id, the country gate and the requests that PlayFabInitializationLogic answers. Other features
// start it with Initialize(enableAnyway), wait for it with InvokeAfterInitialize, read Status and reach the
// user data, the virtual currency and the request queue through the three injected facades.
//
// The requests (the start, the logics announced for the chain, the actions to run after an attempt) are
// asked of the IPlayFabInitialization bound on the facade, which PlayFabInitializationLogic is once it wakes.
// The account's own logics are announced as they are created, before anything on the object has woken: a
// request made before a logic is bound is kept, in order, and handed over when one binds. Still unbound once
// the facade has started (nothing on the scene answers), a request logs the error
// "PlayFabFeature.{operation}: nothing on the scene implements IPlayFabInitialization" once per operation
// and waits: the status stays as Initialize set it and no queued action runs.
//
// The status ends Initialized only after a successful login and a complete chain of the logics' own
// initialisation, Disabled when the player's country is not on AvailableCountries (unless enableAnyway),
// and NotInitialized whenever a step could not be done (no network, no country, a failed login, a logic
// that could not start); a later Initialize tries again from where it stopped.
#pragma once

#include "framework/Event.h"
#include "core/cloud/IPlayFabInitialization.h"
#include "core/cloud/PlayFabKeptRequests.h"
#include "core/cloud/PlayFabRequestsQueueFeature.h"
#include "core/cloud/PlayFabServices.h"
#include "core/cloud/PlayFabStatus.h"
#include "core/cloud/PlayFabTransactionsFeature.h"
#include "core/cloud/PlayFabUserDataFeature.h"

#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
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

    // --- the logic that answers the requests ---
    // Answers every request from now on (a later bind replaces an earlier one), the kept ones first.
    void Bind(IPlayFabInitialization& initialization);
    // Lets go of it when it is the one bound.
    void Unbind(const IPlayFabInitialization& initialization);

    // --- events ---
    framework::Event<PlayFabStatus> OnInitializationCompleteCallback;
    framework::Event<> OnInitializationStart;

protected:
    void OnStart() override;

private:
    void LogStatus() const;
    // Hands the request to the bound logic, or keeps it (reporting it once the facade has started).
    void Ask(PlayFabKeptRequests::Request request);

    PlayFabStatus _status = PlayFabStatus::NotInitialized;
    bool _isLoggedIn = false;
    bool _enableAnyway = false;
    bool _isInitialized = false;
    bool _isDataEditEnabled = false;
    std::string _countryCode;
    std::string _userId;
    std::vector<std::string> _availableCountries;
    PlayFabServices _services;
    IPlayFabInitialization* _initialization = nullptr;
    PlayFabKeptRequests _kept;
    bool _started = false;
    framework::MissingImplementation _missing{"PlayFabFeature"};

    friend class PlayFabInitializationLogic;
};

} // namespace PlayFab
