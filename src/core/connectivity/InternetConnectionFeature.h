// The connectivity facade: whether the device has a network connection (isConnected, refreshed every
// frame), the events of a reachability change, and the requests other features make: run an action after
// the next reconnection, show the "no connection" pop-up, show or hide the connecting indicator.
// InternetConnectionLogic answers the requests (the reconnection actions through IReconnectListeners, found by
// injection: with none on the scene an action is dropped, logged once) and starts the cloud account whenever
// the network is there.
#pragma once

#include "common/EnumNames.h"
#include "core/connectivity/IReconnectListeners.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Object.h"

#include <functional>

namespace InternetConnection {

class NoInternetConnectionViewRefs;
class ConnectingViewRefs;

class InternetConnectionFeature : public framework::SingleBehaviour {
public:
    // The pop-up and the indicator, set by the scene's builder; without them (said once) nothing is shown.
    platform::Ref<NoInternetConnectionViewRefs> view;
    platform::Ref<ConnectingViewRefs> connectingRefs;
    // The device's reachability is anything but not reachable.
    bool isConnected = false;

    framework::Event<> OnConnectionFailedCallback;
    framework::Event<bool> OnConnectionViewSetActive;
    framework::Event<platform::NetworkReachability> OnReachabilityChanged;

    // Runs the action after the next reconnection, once the cloud account is initialised; the latest action
    // runs first.
    void AddReconnectListener(const std::function<void()>& action);
    // Shows the "no connection" pop-up with its close button.
    void HandleConnectionFailed();
    void ShowConnectionView();
    void HideConnectionView();
    // Announces a reachability change as the logic does.
    void HandleReachabilityChange(platform::NetworkReachability reachability);

private:
    framework::Inject<IReconnectListeners> _reconnect{this};
    framework::MissingImplementation _missing{"InternetConnectionFeature"};
};

} // namespace InternetConnection

// Names of the device's reachability, for the analytics reports.
template <> struct Extensions::EnumNames<platform::NetworkReachability> {
    using E = platform::NetworkReachability;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, NotReachable),
                                                   MERGE_ENUM_NAME(E, ReachableViaCarrierDataNetwork),
                                                   MERGE_ENUM_NAME(E, ReachableViaLocalAreaNetwork)};
};
