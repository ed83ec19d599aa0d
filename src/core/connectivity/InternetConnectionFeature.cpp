/*
 * Passes requests on without touching any view: a reconnect action goes straight to the injected
 * listener, while the other requests are raised as events that the logic subscribes to, so they
 * have an effect only while something is subscribed.
 */
#include "core/connectivity/InternetConnectionFeature.h"

namespace InternetConnection {

void InternetConnectionFeature::AddReconnectListener(const std::function<void()>& action) {
    if (IReconnectListeners* listeners = _missing.Find(_reconnect, "AddReconnectListener", "IReconnectListeners", this))
        listeners->AddReconnectListener(action);
}

void InternetConnectionFeature::HandleConnectionFailed() {
    OnConnectionFailedCallback.Invoke();
}

void InternetConnectionFeature::ShowConnectionView() {
    OnConnectionViewSetActive.Invoke(true);
}

void InternetConnectionFeature::HideConnectionView() {
    OnConnectionViewSetActive.Invoke(false);
}

void InternetConnectionFeature::HandleReachabilityChange(platform::NetworkReachability reachability) {
    OnReachabilityChanged.Invoke(reachability);
}

} // namespace InternetConnection
