// The analytics services of this machine: every event, flagged event and profile report is one JSON line
// appended to "analytics.jsonl" in the data folder ({"service":"events","event":"ab_group",
// "parameters":{...}}); nothing leaves the device. Lines are written only once the player has given consent:
// until the answer is known they wait in memory (at most MaxWaiting, the oldest dropped first), a refusal
// drops them. The device id is made once, at random, and kept in "analytics_device_id" beside the lines.
#pragma once

#include "platform/analytics/IAnalyticsService.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* DeviceIdFileName = "analytics_device_id";
    static constexpr size_t MaxWaiting = 512;

    explicit LocalAnalyticsService(std::filesystem::path dataDir);

    void Activate(const AnalyticsActivation& activation) override;
    void ReportEvent(const std::string& name, const std::string& parametersJson) override;
    void SendEventsBuffer() override;
    void RequestDeviceId(std::function<void(const std::string&, const std::string&)> answer) override;
    void SetUserProfileId(const std::string& id) override;
    void ReportUserProfile(const AnalyticsTextParameters& attributes) override;
    void LogFlaggedEvent(const std::string& name, const AnalyticsTextParameters& parameters) override;

    // The player's answer: true writes what waits and what follows, false drops it.
    void SendAttributionEvent(const std::string& name, const AnalyticsTextParameters& parameters) override;
    void SetConsent(bool given) override;
    std::optional<bool> Consent() const { return _consent; }
    bool IsActivated() const { return _activated; }
    const AnalyticsActivation& Activation() const { return _activation; }
    std::filesystem::path FilePath() const { return _dataDir / FileName; }

private:
    void Write(std::string line);
    void Flush();

    std::filesystem::path _dataDir;
    AnalyticsActivation _activation;
    bool _activated = false;
    std::optional<bool> _consent;
    std::deque<std::string> _waiting;
    std::string _deviceId;
    std::string _profileId;
};

} // namespace platform
