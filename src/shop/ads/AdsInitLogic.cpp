#include "shop/ads/AdsInitLogic.h"

#include "platform/ads/IAdService.h"
#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Ads::Logic {

AdsInitLogic* AdsInitLogic::_instance = nullptr;

void AdsInitLogic::OnAwake() {
    _instance = this;
    if (!_ads)
        return;
    _onInitialize = _ads->OnInitialize.Subscribe([this] { Initialize(); });
    platform::AdServiceListener listener;
    listener.onSdkInitialized = [this](const platform::AdSdkConfiguration&) {
        if (_ads)
            _ads->OnSdkInitialized();
    };
    _listenerId = _ads->Service()->AddListener(std::move(listener));
    GetEngine().Console().Register(DebuggerCommand, "Shows the ad service's debugger", ShowDebugger);
}

void AdsInitLogic::OnDestroyed() {
    _onInitialize.Disconnect();
    if (_ads && _listenerId)
        _ads->Service()->RemoveListener(_listenerId);
    _listenerId = 0;
    if (_instance == this) {
        _instance = nullptr;
        GetEngine().Console().Unregister(DebuggerCommand);
    }
}

void AdsInitLogic::Initialize() {
    platform::IAdService& service = *_ads->Service();
    if (_ads->settings.sdkKey.empty())
        platform::Log::Warning("Ads: the ad service key is not set", this);
    service.SetSdkKey(_ads->settings.sdkKey);
    service.Initialize();
    platform::Log::Info(std::string("ADS Initialize Applovin  HasUserConsent = ") +
                            (service.HasUserConsent() ? "True" : "False"),
                        this);
    if (_ads->settings.showDebugger && framework::DevFeature::IsOn(_dev.Get()))
        service.ShowMediationDebugger();
}

std::string AdsInitLogic::ShowDebugger(const std::string&) {
    AdsInitLogic* logic = _instance;
    if (!logic || !logic->_ads)
        return "Ads are not available";
    if (!framework::DevFeature::IsOn(logic->_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    logic->_ads->Service()->ShowMediationDebugger();
    return "Mediation debugger opened";
}

} // namespace Ads::Logic
