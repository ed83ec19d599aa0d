// The cloud account's start, on the object "PlayFab": answers PlayFabFeature's requests as the
// IPlayFabInitialization it binds on the facade when it wakes (unbound when destroyed). An initialisation
// finds the player's country (kept once found under "Country_code"), logs this install in with its own
// credentials (PlayFabInstallCredentials; how it registered is kept under "logInData"), then initialises the
// logics announced with AddInitializationListener one after another, the last announced first, and ends
// with a status; see PlayFabFeature for what each status means. The actions queued with
// InvokeAfterInitialize and InvokeAfterInitializationAttempt run, newest first, when an attempt ends.
#pragma once

#include "core/cloud/IPlayFabInitialization.h"
#include "core/cloud/LogInData.h"
#include "framework/Event.h"
#include "core/cloud/PlayFabStatus.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/cloud/CloudTypes.h"
#include "platform/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Component;
class KeyValueStore;
} // namespace platform

namespace PlayFab {

class IPlayFabInitializable;
class PlayFabFeature;

class PlayFabInitializationLogic : public framework::SingleBehaviour, public IPlayFabInitialization {
public:
    static constexpr const char* SAVE_PATH = "logInData";
    static constexpr const char* CountryCodeKey = "Country_code";

    // --- IPlayFabInitialization ---
    void StartInitialization() override { PreInitialize(); }
    void AddInitializationListener(IPlayFabInitializable& initializable) override;
    void InvokeAfterInitialize(const std::function<void()>& action) override;
    void InvokeAfterInitializationAttempt(const std::function<void()>& action) override;
    void AttemptEnded(PlayFabStatus status) override { OnInitializationComplete(status); }

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    struct Initializable {
        IPlayFabInitializable* logic = nullptr;
        platform::Ref<platform::Component> life; // the logic's component, to tell whether it is still there
    };

    void PreInitialize();
    void FindCountry(std::function<void(const std::string& countryCode)> done);
    void OnCountryLookupAnswered(const std::string& countryCode);
    void OnCountryFound(bool result, const std::string& country);
    void LogInWithStoredData(const LogInData& data);
    void Register();
    void LogInAnonymously();
    void OnLoginAnswered(const platform::CloudResult<platform::CloudLoginResult>& answer);
    void InitializeNextLogic();
    void OnLogicInitialized(const Initializable& entry, bool ready);
    void OnInitializationComplete(PlayFabStatus status);
    void Complete(PlayFabStatus status);
    static void RunAll(std::vector<std::function<void()>>& stack);
    platform::KeyValueStore& Prefs() const;

    LogInData _logInData;
    framework::Inject<PlayFabFeature> _feature{this};
    std::vector<Initializable> _initializableStack; // the top is the back
    std::vector<std::function<void()>> _afterInitializeCallbacks;
    std::vector<std::function<void()>> _afterInitializeAttemptCallbacks;
    bool _isMainInitializationComplete = false;
    bool _initializeAttemptComplete = false;
    bool _isInitializing = false;
    bool _availableInCountry = true;

    framework::Connection _logicConnection;
};

} // namespace PlayFab
