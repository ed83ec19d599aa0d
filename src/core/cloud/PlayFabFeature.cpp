/*
 * Holds the cloud account's state and passes requests to the bound IPlayFabInitialization.
 * Initialize and the methods that take a listener or an action wrap their call as a request for
 * Ask, which forwards it at once or keeps it until Bind. The logic reports back through
 * OnInitializationComplete.
 */
#include "core/cloud/PlayFabFeature.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>

namespace PlayFab {

PlayFabFeature::PlayFabFeature()
    : _availableCountries{"US", "CA", "GB", "CH", "SE", "NO", "NZ", "AU", "NL", "LU", "IE",
                          "DE", "FR", "FI", "DK", "BE", "AT", "ES", "IT", "JP", "KR", "CY"} {}

bool PlayFabFeature::IsAvailableCountry(const std::string& code) const {
    // An exact, case-sensitive match: "US" is found, "us" and "" are not.
    return std::find(_availableCountries.begin(), _availableCountries.end(), code) != _availableCountries.end();
}

std::string PlayFabFeature::UserID() const {
    if (!_userId.empty())
        return _userId;
    return GetEngine().Prefs().GetString(UserIdKey);
}

void PlayFabFeature::SetUserID(const std::string& id) {
    _userId = id;
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    prefs.SetString(UserIdKey, id);
    prefs.Save();
}

bool PlayFabFeature::HasInternetReachability() const {
    return GetEngine().GetDevice().reachability != platform::NetworkReachability::NotReachable;
}

void PlayFabFeature::LogStatus() const {
    platform::Log::Info("PLAYFAB STATUS: " + std::string(Extensions::EnumName(_status)), this);
}

void PlayFabFeature::Initialize(bool enableAnyway) {
    // Status and flag are set before the request because the bound logic may end the attempt
    // inside Ask; setting Initializing afterwards would overwrite that result.
    _status = PlayFabStatus::Initializing;
    _enableAnyway = enableAnyway;
    LogStatus();
    Ask(PlayFabKeptRequests::Start());
    OnInitializationStart.Invoke();
}

void PlayFabFeature::OnInitializationComplete(PlayFabStatus result) {
    if (result == PlayFabStatus::Initialized)
        _isInitialized = true;
    // Stored before AttemptEnded, so a waiting action that calls InvokeAfterInitialize meets the
    // new status and runs its own action at once when it is Initialized.
    _status = result;
    LogStatus();
    if (_initialization)
        _initialization->AttemptEnded(_status);
    OnInitializationCompleteCallback.Invoke(_status);
}

void PlayFabFeature::AddInitializationListener(IPlayFabInitializable* initializable) {
    if (initializable)
        Ask(PlayFabKeptRequests::AddListener(*initializable));
}

void PlayFabFeature::InvokeAfterInitialize(std::function<void()> action) {
    Ask(PlayFabKeptRequests::AfterInitialize(std::move(action)));
}

void PlayFabFeature::InvokeAfterInitializationAttempt(std::function<void()> action) {
    Ask(PlayFabKeptRequests::AfterAttempt(std::move(action)));
}

// --- the logic that answers ----------------------------------------------------------------------

void PlayFabFeature::Bind(IPlayFabInitialization& initialization) {
    // Bound before the hand-over, so a request made while the kept ones are replayed goes straight
    // to the logic.
    _initialization = &initialization;
    _kept.HandOver(initialization);
}

void PlayFabFeature::Unbind(const IPlayFabInitialization& initialization) {
    // A logic that a later Bind has replaced must not drop its successor when it is destroyed.
    if (_initialization == &initialization)
        _initialization = nullptr;
}

void PlayFabFeature::OnStart() {
    _started = true;
    // Ask reports nothing before the start, so requests still waiting are reported here.
    for (const PlayFabKeptRequests::Request& request : _kept.Kept())
        _missing.Report(PlayFabKeptRequests::Operation(request.kind), "IPlayFabInitialization", this);
}

void PlayFabFeature::Ask(PlayFabKeptRequests::Request request) {
    if (_initialization) {
        PlayFabKeptRequests::Ask(*_initialization, request);
        return;
    }
    if (_started)
        _missing.Report(PlayFabKeptRequests::Operation(request.kind), "IPlayFabInitialization", this);
    // Moved last, since the report above still reads the request's kind.
    _kept.Keep(std::move(request));
}

} // namespace PlayFab
