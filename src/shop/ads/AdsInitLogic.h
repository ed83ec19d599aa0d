// Starts the ad service when the facade asks (OnInitialize): hands it the account key from the settings
// (never logged), starts it and notes on the facade when it has. The console command "debugger" opens the
// service's mediation debugger, in developer mode only, as does the settings' showDebugger after the start.
#pragma once

#include "shop/ads/AdsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Ads::Logic {

class AdsInitLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* DebuggerCommand = "debugger";

    void Initialize();
    std::string ShowDebugger(const std::string& args);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<AdsFeature> _ads{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Connection _onInitialize;
    int _listenerId = 0;
};

} // namespace Ads::Logic
