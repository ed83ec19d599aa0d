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
    _status = PlayFabStatus::Initializing;
    _enableAnyway = enableAnyway;
    LogStatus();
    OnInitializeCallback.Invoke();
    OnInitializationStart.Invoke();
}

void PlayFabFeature::OnInitializationComplete(PlayFabStatus result) {
    if (result == PlayFabStatus::Initialized)
        _isInitialized = true;
    _status = result;
    LogStatus();
    OnInitializationCompleteCallback.Invoke(_status);
}

void PlayFabFeature::AddInitializationListener(IPlayFabInitializable* initializable) {
    OnAddInitializationListenerCallback.Invoke(initializable);
}

void PlayFabFeature::InvokeAfterInitialize(std::function<void()> action) {
    OnInvokeAfterInitializeCallback.Invoke(action);
}

void PlayFabFeature::InvokeAfterInitializationAttempt(std::function<void()> action) {
    OnInvokeAfterInitializationAttemptCallback.Invoke(action);
}

} // namespace PlayFab
