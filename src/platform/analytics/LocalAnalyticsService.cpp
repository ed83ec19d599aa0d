/*
 * Turns each report into one JSON line and passes it through a queue to a file in the data folder.
 * The public reporting methods only build the line; Write decides by the consent state whether it
 * is dropped, queued or queued and flushed, and Flush is the one place that appends to the event
 * file. The device id takes a separate path: it is read or created on the first request, whatever
 * the consent, and then answered from memory.
 */
#include "platform/analytics/LocalAnalyticsService.h"

#include "platform/analytics/AnalyticsParameters.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

namespace platform {

namespace {

std::string TextObject(const AnalyticsTextParameters& parameters) {
    std::string out = "{";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        out += JsonQuoted(parameters[i].first) + ":" + JsonQuoted(parameters[i].second);
    }
    out.push_back('}');
    return out;
}

// Accepts just the form RequestDeviceId writes, 32 lowercase hex digits, so an empty, cut or
// edited file leads to a new id.
bool LooksLikeDeviceId(const std::string& text) {
    if (text.size() != 32)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

void LocalAnalyticsService::Activate(const AnalyticsActivation& activation) {
    _activation = activation;
    _activated = true;
    Log::Info(std::string("Analytics: activated (") +
              (activation.apiKey.empty() ? "no API key is configured" : "API key set") + ", session timeout " +
              std::to_string(activation.sessionTimeoutSeconds) + " s); events are kept on this device");
}

// The parameters are pasted in unquoted, so they must already be a complete JSON object, as
// AnalyticsParameters::ToJson gives; plain text here would spoil the whole line.
void LocalAnalyticsService::ReportEvent(const std::string& name, const std::string& parametersJson) {
    Write("{\"service\":\"events\",\"event\":" + JsonQuoted(name) + ",\"parameters\":" + parametersJson + "}");
}

void LocalAnalyticsService::SendEventsBuffer() {
    Flush();
}

// The answer runs inside this call, before it returns, so a caller must be ready for it by then.
// An empty function is allowed: the id is still loaded or made.
void LocalAnalyticsService::RequestDeviceId(std::function<void(const std::string&, const std::string&)> answer) {
    if (_deviceId.empty()) {
        const std::filesystem::path path = _dataDir / DeviceIdFileName;
        std::ifstream in(path);
        std::string stored;
        if (in && std::getline(in, stored) && LooksLikeDeviceId(stored)) {
            _deviceId = stored;
        } else {
            std::random_device device;
            std::mt19937_64 random((static_cast<uint64_t>(device()) << 32) ^ device());
            // Two 64-bit numbers, each padded to 16 hex digits, give 32 characters plus the
            // terminator.
            char text[33];
            std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                          static_cast<unsigned long long>(random()));
            // The error code keeps a failure here from throwing; a folder that is missing
            // afterwards shows up as a failed stream below.
            std::error_code error;
            std::filesystem::create_directories(_dataDir, error);
            std::ofstream out(path, std::ios::trunc);
            out << text << '\n';
            if (!out) {
                if (answer)
                    answer({}, "the device id could not be kept in " + path.string());
                return;
            }
            // Remembered only after the stream check, so a failed attempt leaves _deviceId empty
            // and the next request tries again.
            _deviceId = text;
        }
    }
    if (answer)
        answer(_deviceId, {});
}

void LocalAnalyticsService::SetUserProfileId(const std::string& id) {
    _profileId = id;
}

// The profile id is copied into the line now, so a later SetUserProfileId doesn't change reports
// that already wait.
void LocalAnalyticsService::ReportUserProfile(const AnalyticsTextParameters& attributes) {
    Write("{\"service\":\"events\",\"profile\":" + JsonQuoted(_profileId) +
          ",\"attributes\":" + TextObject(attributes) + "}");
}

void LocalAnalyticsService::LogFlaggedEvent(const std::string& name, const AnalyticsTextParameters& parameters) {
    Write("{\"service\":\"flagged\",\"event\":" + JsonQuoted(name) + ",\"parameters\":" + TextObject(parameters) + "}");
}

void LocalAnalyticsService::SendAttributionEvent(const std::string& name, const AnalyticsTextParameters& parameters) {
    Write("{\"service\":\"attribution\",\"event\":" + JsonQuoted(name) + ",\"parameters\":" + TextObject(parameters) +
          "}");
}

void LocalAnalyticsService::SetConsent(bool given) {
    _consent = given;
    if (given)
        Flush();
    else
        _waiting.clear();
}

void LocalAnalyticsService::Write(std::string line) {
    // Consent has three states. While it is unset this comparison is false, so the line goes on to
    // the queue; only an explicit refusal drops it.
    if (_consent == false)
        return;
    // With 512 lines waiting, the next one pushes out the oldest, so the queue never exceeds
    // MaxWaiting.
    if (_waiting.size() >= MaxWaiting)
        _waiting.pop_front();
    _waiting.push_back(std::move(line));
    if (_consent == true)
        Flush();
}

void LocalAnalyticsService::Flush() {
    // Stops for an unset answer as well as for a refusal, so SendEventsBuffer can't write early.
    if (_consent != true || _waiting.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(_dataDir, error);
    std::ofstream out(FilePath(), std::ios::app);
    for (const std::string& line : _waiting)
        out << line << '\n';
    out.flush();
    if (!out) {
        // Analytics never stop the game: the lines are dropped with one message.
        Log::Error("Analytics: " + std::to_string(_waiting.size()) + " events could not be written to " +
                   FilePath().string());
    }
    _waiting.clear();
}

} // namespace platform
