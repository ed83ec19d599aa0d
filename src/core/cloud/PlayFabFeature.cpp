#include "core/cloud/PlayFabFeature.h"

#include "core/cloud/IPlayFabInitializable.h"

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
    Ask({KeptRequest::Kind::Start});
    OnInitializationStart.Invoke();
}

void PlayFabFeature::OnInitializationComplete(PlayFabStatus result) {
    if (result == PlayFabStatus::Initialized)
        _isInitialized = true;
    _status = result;
    LogStatus();
    if (_initialization)
        _initialization->AttemptEnded(_status);
    OnInitializationCompleteCallback.Invoke(_status);
}

void PlayFabFeature::AddInitializationListener(IPlayFabInitializable* initializable) {
    if (initializable)
        Ask({KeptRequest::Kind::AddListener, initializable, dynamic_cast<platform::Object*>(initializable)});
}

void PlayFabFeature::InvokeAfterInitialize(std::function<void()> action) {
    Ask({KeptRequest::Kind::AfterInitialize, nullptr, {}, std::move(action)});
}

void PlayFabFeature::InvokeAfterInitializationAttempt(std::function<void()> action) {
    Ask({KeptRequest::Kind::AfterAttempt, nullptr, {}, std::move(action)});
}

// --- the logic that answers ----------------------------------------------------------------------

void PlayFabFeature::Bind(IPlayFabInitialization& initialization) {
    _initialization = &initialization;
    // Each kept request once, oldest first; one a handed-over request makes goes straight to the logic.
    std::vector<KeptRequest> kept;
    kept.swap(_kept);
    for (const KeptRequest& request : kept)
        HandOver(initialization, request);
}

void PlayFabFeature::Unbind(const IPlayFabInitialization& initialization) {
    if (_initialization == &initialization)
        _initialization = nullptr;
}

void PlayFabFeature::OnStart() {
    _started = true;
    for (const KeptRequest& request : _kept)
        Report(request.kind);
}

void PlayFabFeature::Ask(KeptRequest request) {
    if (_initialization) {
        HandOver(*_initialization, request);
        return;
    }
    if (_started)
        Report(request.kind);
    _kept.push_back(std::move(request));
}

void PlayFabFeature::Report(KeptRequest::Kind kind) const {
    const char* operation = "Initialize";
    switch (kind) {
    case KeptRequest::Kind::Start: operation = "Initialize"; break;
    case KeptRequest::Kind::AddListener: operation = "AddInitializationListener"; break;
    case KeptRequest::Kind::AfterInitialize: operation = "InvokeAfterInitialize"; break;
    case KeptRequest::Kind::AfterAttempt: operation = "InvokeAfterInitializationAttempt"; break;
    }
    _missing.Report(operation, "IPlayFabInitialization", this);
}

void PlayFabFeature::HandOver(IPlayFabInitialization& initialization, const KeptRequest& request) {
    switch (request.kind) {
    case KeptRequest::Kind::Start: initialization.StartInitialization(); break;
    case KeptRequest::Kind::AddListener:
        // A logic destroyed while its announcement was kept has nothing to start.
        if (request.life)
            initialization.AddInitializationListener(*request.initializable);
        break;
    case KeptRequest::Kind::AfterInitialize: initialization.InvokeAfterInitialize(request.action); break;
    case KeptRequest::Kind::AfterAttempt: initialization.InvokeAfterInitializationAttempt(request.action); break;
    }
}

} // namespace PlayFab
