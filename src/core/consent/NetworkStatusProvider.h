// The consent flow's connection check: a HEAD request for a fixed public page through the platform's web
// requests. A success status means Connected; any other answer, a time-out or no route means NotConnected.
// Without web requests (headless runs, see UserConsentSettings) every check answers NotConnected at once;
// with no page set (the default) nothing is sent and the check answers Connected unless the device is offline.
#pragma once

#include "core/consent/InternetConnectionStatus.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class IWebRequests;
}

namespace Consent {

class NetworkStatusProvider {
public:
    static constexpr double RequestTimeoutSeconds = 5;

    NetworkStatusProvider(platform::IWebRequests* web, std::string url, double timeoutSeconds = RequestTimeoutSeconds);
    ~NetworkStatusProvider();

    InternetConnectionStatus ConnectionStatus() const { return _status; }
    // Answers on the main thread with the new status; not after this provider is gone.
    void CheckConnection(std::function<void(InternetConnectionStatus)> done);

private:
    platform::IWebRequests* _web;
    std::string _url;
    double _timeoutSeconds;
    InternetConnectionStatus _status = InternetConnectionStatus::Unknown;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Consent
