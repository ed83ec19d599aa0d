// The analytics services of a test: every call is recorded in order, the device id answers what the test
// sets (or an error), and a flag makes the next event report throw.
#pragma once

#include "platform/analytics/IAnalyticsService.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace analyticstest {

class RecordingAnalytics final : public platform::IAnalyticsService {
public:
    struct Event {
        std::string name;
        std::string json;
    };
    struct Flagged {
        std::string name;
        platform::AnalyticsTextParameters parameters;
    };

    void Activate(const platform::AnalyticsActivation& activation) override { activations.push_back(activation); }
    void ReportEvent(const std::string& name, const std::string& json) override {
        if (throwOnReport)
            throw std::runtime_error("the service is down");
        events.push_back({name, json});
    }
    void SendEventsBuffer() override { ++buffersSent; }
    void RequestDeviceId(std::function<void(const std::string&, const std::string&)> answer) override {
        answer(deviceId, deviceIdError);
    }
    void SetUserProfileId(const std::string& id) override { profileId = id; }
    void ReportUserProfile(const platform::AnalyticsTextParameters& attributes) override {
        profiles.push_back(attributes);
    }
    void LogFlaggedEvent(const std::string& name, const platform::AnalyticsTextParameters& parameters) override {
        flagged.push_back({name, parameters});
    }
    void SendAttributionEvent(const std::string& name, const platform::AnalyticsTextParameters& parameters) override {
        attribution.push_back({name, parameters});
    }
    void SetConsent(bool given) override { consent.push_back(given); }

    // The parameters of the n-th event of that name, as JSON text; empty when there is none.
    std::string Json(const std::string& name, size_t n = 0) const {
        for (const Event& event : events)
            if (event.name == name && n-- == 0)
                return event.json;
        return {};
    }
    size_t Count(const std::string& name) const {
        size_t count = 0;
        for (const Event& event : events)
            count += event.name == name ? 1 : 0;
        return count;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events)
            names.push_back(event.name);
        return names;
    }

    std::vector<platform::AnalyticsActivation> activations;
    std::vector<Event> events;
    std::vector<Flagged> flagged;
    std::vector<Flagged> attribution;
    std::vector<platform::AnalyticsTextParameters> profiles;
    std::vector<bool> consent;
    int buffersSent = 0;
    std::string deviceId = "device-1";
    std::string deviceIdError;
    std::string profileId;
    bool throwOnReport = false;
};

} // namespace analyticstest
