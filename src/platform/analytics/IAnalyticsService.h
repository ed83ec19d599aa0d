// The analytics services as the game's analytics ask them: one event service that receives every event at
// once (name and parameters as JSON) and keeps the player's profile, a second one that receives the flagged
// events once it is ready (name and text parameters), and the device id the first one gives. Calls are made
// on the main thread; the device id answers later, on the main thread too.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How the event service is started. The API key comes from the build's configuration or the environment
// and is never written to a log.
struct AnalyticsActivation {
    std::string apiKey;
    bool crashReporting = true;
    int sessionTimeoutSeconds = 300;
    bool locationTracking = false;
    bool logs = false;
    bool firstActivationAsUpdate = false;
    bool dataSending = true;
};

using AnalyticsTextParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Activate(const AnalyticsActivation& activation) = 0;
    // The event service: one event with its parameters as one JSON object's text.
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
    // Delivers what the event service holds back.
    virtual void SendEventsBuffer() = 0;
    // Answers (device id, error); the error is empty when the id is known.
    virtual void RequestDeviceId(std::function<void(const std::string& deviceId, const std::string& error)> answer) = 0;
    virtual void SetUserProfileId(const std::string& id) = 0;
    virtual void ReportUserProfile(const AnalyticsTextParameters& attributes) = 0;
    // The second service, for the flagged events.
    virtual void LogFlaggedEvent(const std::string& name, const AnalyticsTextParameters& parameters) = 0;
    // The attribution service: a purchase as texts.
    virtual void SendAttributionEvent(const std::string& name, const AnalyticsTextParameters& parameters) = 0;
    // The player's consent: nothing is delivered before it is given.
    virtual void SetConsent(bool given) = 0;
};

} // namespace platform
