#include "core/cloud/PlayFabInitializationLogic.h"

#include "core/cloud/IPlayFabInitializable.h"
#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabInstallCredentials.h"

#include "platform/cloud/ICloudService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/CountryLookup.h"

#include <fmt/format.h>

namespace PlayFab {

using platform::Log;

void PlayFabInitializationLogic::OnAwake() {
    PlayFabFeature* feature = _feature.Get();
    if (!feature) {
        Log::Error("PlayFab: the cloud account's facade is missing; nothing starts it", this);
        return;
    }
    feature->Bind(*this);
}

void PlayFabInitializationLogic::OnDestroyed() {
    _logicConnection.Disconnect();
    if (PlayFabFeature* feature = _feature.Get())
        feature->Unbind(*this);
}

void PlayFabInitializationLogic::AddInitializationListener(IPlayFabInitializable& initializable) {
    _initializableStack.push_back(
        {&initializable, platform::Ref<platform::Component>(dynamic_cast<platform::Component*>(&initializable))});
}

platform::KeyValueStore& PlayFabInitializationLogic::Prefs() const {
    return GetEngine().Prefs();
}

void PlayFabInitializationLogic::Complete(PlayFabStatus status) {
    if (PlayFabFeature* feature = _feature.Get())
        feature->OnInitializationComplete(status);
}

// --- country -----------------------------------------------------------------------------------

void PlayFabInitializationLogic::PreInitialize() {
    PlayFabFeature* feature = _feature.Get();
    if (!feature)
        return;
    if (feature->IsInitialized() && feature->EnableAnyway()) {
        Complete(PlayFabStatus::Initialized);
        return;
    }
    const std::string stored = Prefs().GetString(CountryCodeKey);
    if (!stored.empty()) {
        OnCountryFound(true, stored);
        feature->SetCountryCode(stored);
        return;
    }
    if (feature->HasInternetReachability()) {
        platform::Ref<PlayFabInitializationLogic> self(this);
        FindCountry([self](const std::string& countryCode) {
            if (PlayFabInitializationLogic* logic = self.Get())
                logic->OnCountryLookupAnswered(countryCode);
        });
        return;
    }
    Complete(PlayFabStatus::NotInitialized);
}

void PlayFabInitializationLogic::FindCountry(std::function<void(const std::string& countryCode)> done) {
    const PlayFabServices& services = _feature->Services();
    if (services.fixedCountryCode) {
        done(*services.fixedCountryCode);
        return;
    }
    if (!services.countryLookup) {
        Log::Error("PlayFab: no country lookup is installed", this);
        done("");
        return;
    }
    // The lookup answers exactly once, also when a request fails, so a failure never leaves the account
    // waiting: it ends as "no country" below.
    services.countryLookup->Find(std::move(done));
}

void PlayFabInitializationLogic::OnCountryLookupAnswered(const std::string& countryCode) {
    if (!countryCode.empty()) {
        // Kept with the store's next commit (at a first start the login's, in the same frame) rather than with a
        // disk sync of its own: a country lost to a kill before that is only looked up again at the next start.
        Prefs().SetString(CountryCodeKey, countryCode);
        if (PlayFabFeature* feature = _feature.Get())
            feature->SetCountryCode(countryCode);
        Log::Info("LogIn From: " + countryCode, this);
    }
    OnCountryFound(!countryCode.empty(), countryCode);
}

void PlayFabInitializationLogic::OnCountryFound(bool result, const std::string& country) {
    PlayFabFeature* feature = _feature.Get();
    if (!feature)
        return;
    if (!result) {
        // No lookup host is set (the default) or the lookup failed: the country is unknown, which is not a
        // country outside the list. The account logs in as usual and the next start asks again.
        Log::Info("Failed To Get Country Code", this);
        Log::Info("PlayFab: the country is unknown; the cloud account goes on without the country gate", this);
    } else if (!feature->IsAvailableCountry(country) && !feature->EnableAnyway()) {
        Log::Info("PlayFab Connection from " + country + " is forbidden", this);
        _availableInCountry = false;
    }
    if (!feature->HasInternetReachability()) {
        Complete(PlayFabStatus::NotInitialized);
        return;
    }
    if (feature->Status() == PlayFabStatus::Initialized || _isInitializing)
        return;
    _isInitializing = true;

    if (_isMainInitializationComplete) {
        InitializeNextLogic();
        return;
    }
    const std::string text = Prefs().GetString(SAVE_PATH);
    if (!text.empty()) {
        LogInData stored;
        std::string error;
        if (platform::json::FromJson(text, stored, &error)) {
            _logInData = stored;
            if (stored.IsRegistered()) {
                LogInWithStoredData(stored);
                return;
            }
        } else {
            Log::Error(fmt::format("PlayFab: the stored \"{0}\" could not be read ({1}); this install registers again",
                                   SAVE_PATH, error),
                       this);
        }
    }
    Register();
}

// --- login -------------------------------------------------------------------------------------

void PlayFabInitializationLogic::LogInWithStoredData(const LogInData& data) {
    // Only the anonymous login exists in this game; a record that names another kind of sign-in still has
    // this install's credentials behind it, so it logs in the same way instead of waiting for ever.
    if (!data.isAnonymousRegistered)
        Log::Warning("PlayFab: the stored login names no anonymous registration; logging in anonymously", this);
    LogInAnonymously();
}

void PlayFabInitializationLogic::Register() {
    PlayFabFeature* feature = _feature.Get();
    if (!feature)
        return;
    if (!feature->HasInternetReachability()) {
        Complete(PlayFabStatus::NotInitialized);
        return;
    }
    // Set before the login, so the commit that makes the install's credentials durable carries it too: one
    // disk sync at a first start instead of two. Saved after it as before when the credentials were kept.
    _logInData = LogInData(true);
    platform::KeyValueStore& prefs = Prefs();
    prefs.SetString(SAVE_PATH, platform::json::ToPlainJson(_logInData));
    LogInAnonymously();
    prefs.Save();
}

void PlayFabInitializationLogic::LogInAnonymously() {
    platform::ICloudService* cloud = _feature->Services().cloud;
    if (!cloud) {
        Log::Error("PlayFab: no cloud service is installed", this);
        OnLoginAnswered({platform::CloudError{platform::CloudErrorCode::ServiceUnavailable, "No cloud service"}, {}});
        return;
    }
    const PlayFabInstallCredentials credentials = PlayFabInstallCredentials::LoadOrCreate(Prefs());
    platform::Ref<PlayFabInitializationLogic> self(this);
    cloud->LoginWithCustomId({credentials.installId, credentials.secret, true},
                             [self](const platform::CloudResult<platform::CloudLoginResult>& answer) {
                                 if (PlayFabInitializationLogic* logic = self.Get())
                                     logic->OnLoginAnswered(answer);
                             });
}

void PlayFabInitializationLogic::OnLoginAnswered(const platform::CloudResult<platform::CloudLoginResult>& answer) {
    PlayFabFeature* feature = _feature.Get();
    if (!feature)
        return;
    if (!answer.Ok()) {
        Log::Warning("PlayFab LogIn Failed:\r\n " + answer.error->message, this);
        // Not Initialized: nothing was logged in, so the next Initialize (at the next reconnection) tries again.
        Complete(PlayFabStatus::NotInitialized);
        return;
    }
    Log::Info("PlayFab LogIn Success", this);
    feature->SetUserID(answer.value.playerId);
    _isMainInitializationComplete = true;
    feature->_isLoggedIn = true;
    InitializeNextLogic();
}

// --- logic chain -------------------------------------------------------------------------------

void PlayFabInitializationLogic::InitializeNextLogic() {
    PlayFabFeature* feature = _feature.Get();
    if (!feature)
        return;
    while (!_initializableStack.empty() && !_initializableStack.back().life) {
        Log::Warning("PlayFab: a logic announced for initialisation is gone and is skipped", this);
        _initializableStack.pop_back();
    }
    if (_initializableStack.empty()) {
        Complete(_availableInCountry || feature->EnableAnyway() ? PlayFabStatus::Initialized : PlayFabStatus::Disabled);
        Log::Info("PlayFab Initialized!", this);
        return;
    }
    const Initializable entry = _initializableStack.back();
    _initializableStack.pop_back();
    if (!feature->HasInternetReachability()) {
        Log::Warning("PlayFab Initialization Error", this);
        _initializableStack.push_back(entry);
        Complete(PlayFabStatus::NotInitialized);
        return;
    }
    Log::Info(fmt::format("Initializing: {0}", entry.life->ShortTypeName()), this);
    platform::Ref<PlayFabInitializationLogic> self(this);
    _logicConnection = entry.logic->OnInitializationComplete.Subscribe([self, entry](bool ready) {
        if (PlayFabInitializationLogic* logic = self.Get())
            logic->OnLogicInitialized(entry, ready);
    });
    entry.logic->Initialize();
}

void PlayFabInitializationLogic::OnLogicInitialized(const Initializable& entry, bool ready) {
    const Initializable done = entry; // the handler holding `entry` goes with the connection
    _logicConnection.Disconnect();
    if (!ready) {
        // A logic that could not start (no network, no answer) would leave the account Initialized without,
        // say, the player's cloud data; it stays first in line for the next attempt instead.
        Log::Warning(fmt::format("PlayFab Initialization Error: {0}",
                                 done.life ? done.life->ShortTypeName() : std::string("a logic that is gone")),
                     this);
        _initializableStack.push_back(done);
        Complete(PlayFabStatus::NotInitialized);
        return;
    }
    InitializeNextLogic();
}

// --- completion and queued actions ---------------------------------------------------------------

void PlayFabInitializationLogic::RunAll(std::vector<std::function<void()>>& stack) {
    // The actions queued so far, newest first; an action that queues another leaves it for the next attempt.
    std::vector<std::function<void()>> actions;
    actions.swap(stack);
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        if (*it)
            (*it)();
}

void PlayFabInitializationLogic::OnInitializationComplete(PlayFabStatus status) {
    _initializeAttemptComplete = true;
    _isInitializing = false;
    RunAll(_afterInitializeAttemptCallbacks);
    if (status == PlayFabStatus::NotInitialized)
        return;
    RunAll(_afterInitializeCallbacks);
}

void PlayFabInitializationLogic::InvokeAfterInitialize(const std::function<void()>& action) {
    PlayFabFeature* feature = _feature.Get();
    if (!feature)
        return;
    if (feature->Status() == PlayFabStatus::Initialized) {
        if (action)
            action();
        return;
    }
    // Queued before the initialisation starts, so one that ends at once still runs it.
    _afterInitializeCallbacks.push_back(action);
    if (!_isInitializing && feature->Status() != PlayFabStatus::Disabled)
        feature->Initialize(feature->EnableAnyway());
}

void PlayFabInitializationLogic::InvokeAfterInitializationAttempt(const std::function<void()>& action) {
    PlayFabFeature* feature = _feature.Get();
    if (!feature)
        return;
    if (_initializeAttemptComplete) {
        if (action)
            action();
        return;
    }
    _afterInitializeAttemptCallbacks.push_back(action);
    if (!_isInitializing)
        feature->Initialize(feature->EnableAnyway());
}

} // namespace PlayFab
