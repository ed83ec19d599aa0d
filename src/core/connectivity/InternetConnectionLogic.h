// Connectivity's behaviour. Every frame it compares the device's reachability with the last one seen and
// raises OnReachabilityChanged on a change (once in the first frame of a connected device). A change to a
// reachable kind starts the cloud account unless it is initialised, starting or disabled, and once the account is
// initialised runs the actions queued for the reconnection (newest first) and, five seconds later, lets the
// cloud's request queue go on. It also shows and hides the "no connection" pop-up (its close button, a tap
// beside it and the back key hide it) and the connecting indicator, and offers the console command
// "player_id". When the store has started (at once, or on each of its starts) the cloud account is started
// too, unless it is already initialised or starting; a payer, or developer mode, gets it in every country.
#pragma once

#include "core/connectivity/IPayerState.h"
#include "core/connectivity/InternetConnectionFeature.h"

#include "core/cloud/PlayFabFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"
#include "platform/core/Device.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace InternetConnection::Logic {

class InternetConnectionLogic : public framework::UpdateSystem, public IReconnectListeners {
public:
    static constexpr float ContinueRequestsDelaySeconds = 5.0f;

    // "player_id": the cloud account's player id, also copied to the device's copy buffer.
    std::string PlayerId(const std::string& args);
    void AddReconnectListener(const std::function<void()>& action) override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void OnReachabilityChanged(platform::NetworkReachability reachability);
    void InitializeCloudAccount();
    void StartCloudAccountAfterStore();
    bool EnableAnyway() const;
    void RunReconnectActions();
    static platform::Routine ContinueRequestsLater(platform::Ref<PlayFab::PlayFabFeature> playFab);

    void ShowPopup(bool closeBtnActive);
    void HidePopup();
    void SetConnectionViewActive(bool isActive);
    NoInternetConnectionViewRefs* Popup();
    ConnectingViewRefs* Connecting();
    void ConnectPopupButtons(NoInternetConnectionViewRefs& popup);
    void DisconnectPopupButtons();

    framework::Inject<InternetConnectionFeature> _feature{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<IPayerState> _store{this};
    framework::MissingImplementation _missing{"InternetConnectionLogic"};
    std::vector<std::function<void()>> _reconnectCallbacksStack;
    platform::NetworkReachability _reachability = platform::NetworkReachability::NotReachable;
    platform::Ref<NoInternetConnectionViewRefs> _connectedPopup;
    int _closeListener = 0;
    int _tapListener = 0;
    std::vector<framework::Connection> _connections;
};

} // namespace InternetConnection::Logic
