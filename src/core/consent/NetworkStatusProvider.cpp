/*
 * Finds out whether there is a connection, by the state of the web requests or by a HEAD request,
 * keeps the result and passes it to the callback.
 */
#include "core/consent/NetworkStatusProvider.h"

#include "platform/web/IWebRequests.h"

namespace Consent {

NetworkStatusProvider::NetworkStatusProvider(platform::IWebRequests* web, std::string url, double timeoutSeconds)
    : _web(web), _url(std::move(url)), _timeoutSeconds(timeoutSeconds) {}

NetworkStatusProvider::~NetworkStatusProvider() {
    *_alive = false;
}

void NetworkStatusProvider::CheckConnection(std::function<void(InternetConnectionStatus)> done) {
    // This branch and the next call done before CheckConnection returns, so a caller must have its
    // state ready before it asks.
    if (!_web) {
        _status = InternetConnectionStatus::NotConnected;
        if (done)
            done(_status);
        return;
    }
    if (_url.empty()) {
        // No page to ask is set: nothing is sent, and only the device's own offline state counts.
        _status = _web->IsOffline() ? InternetConnectionStatus::NotConnected : InternetConnectionStatus::Connected;
        if (done)
            done(_status);
        return;
    }
    // The response can arrive after this object is destroyed. The weak pointer is tested before a
    // member is touched, and a late response is dropped without calling done.
    std::weak_ptr<bool> alive = _alive;
    _web->Head(_url, _timeoutSeconds, [this, alive, done = std::move(done)](const platform::WebResponse& response) {
        const auto held = alive.lock();
        if (!held || !*held)
            return;
        _status = response.Succeeded() ? InternetConnectionStatus::Connected : InternetConnectionStatus::NotConnected;
        if (done)
            done(_status);
    });
}

} // namespace Consent
