/*
 * Carries the facade's request for a start to the ad service, and the service's answer back.
 * Waking subscribes to both sides, so it must come before the facade's start raises OnInitialize;
 * the listener then marks the facade initialized. A console command opens the service's debugger.
 */
#include "shop/ads/AdsInitLogic.h"

#include "platform/ads/IAdService.h"
#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Ads::Logic {

void AdsInitLogic::OnAwake() {
    if (!_ads)
        return;
    _onInitialize = _ads->OnInitialize.Subscribe([this] { Initialize(); });
    platform::AdServiceListener listener;
    listener.onSdkInitialized = [this](const platform::AdSdkConfiguration&) {
        if (_ads)
            _ads->OnSdkInitialized();
    };
    _listenerId = _ads->Service()->AddListener(std::move(listener));
    GetEngine().Console().Register(DebuggerCommand, "Shows the ad service's debugger",
                                   [this](const std::string& args) { return ShowDebugger(args); });
}

void AdsInitLogic::OnDestroyed() {
    _onInitialize.Disconnect();
    // An id of 0 means no listener was added, so a logic that woke without the facade removes
    // nothing.
    if (_ads && _listenerId)
        _ads->Service()->RemoveListener(_listenerId);
    _listenerId = 0;
    GetEngine().Console().Unregister(DebuggerCommand);
}

void AdsInitLogic::Initialize() {
    platform::IAdService& service = *_ads->Service();
    if (_ads->settings.sdkKey.empty())
        platform::Log::Warning("Ads: the ad service key is not set", this);
    // The key goes in before the start that needs it. An empty key is only warned about; the start
    // still goes ahead.
    service.SetSdkKey(_ads->settings.sdkKey);
    service.Initialize();
    platform::Log::Info(std::string("ADS Initialize Applovin  HasUserConsent = ") +
                            (service.HasUserConsent() ? "True" : "False"),
                        this);
    // Needs both the setting and developer mode, so the setting alone opens nothing for players.
    if (_ads->settings.showDebugger && framework::DevFeature::IsOn(_dev.Get()))
        service.ShowMediationDebugger();
}

std::string AdsInitLogic::ShowDebugger(const std::string&) {
    if (!_ads)
        return "Ads are not available";
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    _ads->Service()->ShowMediationDebugger();
    return "Mediation debugger opened";
}

} // namespace Ads::Logic
