/*
 * Keeps the planned notifications in memory and mirrors them to a JSON file, which the constructor
 * reads back. Each change to the schedule rewrites the whole file. DeliverDue moves entries from
 * the schedule to the delivered list, judged by the time its caller passes in. Channels and
 * delivered entries live in memory only, so they start empty in a new process.
 */
#include "platform/notifications/LocalNotificationService.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace platform {

LocalNotificationService::LocalNotificationService(std::filesystem::path dataDir)
    : _path(std::move(dataDir) / FileName) {
    Load();
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // The first registration of an id wins; a later one with another name or importance changes
    // nothing.
    for (const auto& known : _channels)
        if (known.id == channel.id)
            return;
    _channels.push_back(channel);
}

void LocalNotificationService::RequestPermission(std::function<void(bool)> answer) {
    // The answer runs inside this call, before it returns.
    if (answer)
        answer(true);
}

void LocalNotificationService::Schedule(const ScheduledNotification& notification) {
    _scheduled.push_back(notification);
    Store();
}

void LocalNotificationService::CancelAllNotifications() {
    if (_scheduled.empty())
        return;
    _scheduled.clear();
    Store();
}

void LocalNotificationService::CancelAllDeliveredNotifications() {
    _delivered.clear();
}

std::vector<ScheduledNotification> LocalNotificationService::DeliverDue(int64_t localTicks) {
    std::vector<ScheduledNotification> due;
    // Each due entry is copied out before erase_if drops it. With localTicks 100, entries at 90
    // and 100 leave and one at 101 stays.
    std::erase_if(_scheduled, [&](const ScheduledNotification& notification) {
        if (notification.fireLocalTicks > localTicks)
            return false;
        due.push_back(notification);
        return true;
    });
    // With nothing due the file is not rewritten, so frequent calls cost no disk access.
    if (due.empty())
        return due;
    if (!_toldNoDesktopService) {
        _toldNoDesktopService = true;
        Log::Info("Notifications: no desktop notification service is used here; due notifications go to the log");
    }
    for (const auto& notification : due) {
        Log::Info("Notification: " + notification.title + " - " + notification.body);
        _delivered.push_back(notification);
    }
    // Saved without the delivered entries, so the next start does not deliver them again.
    Store();
    return due;
}

void LocalNotificationService::Load() {
    std::ifstream in(_path);
    if (!in)
        return;
    // The false makes a syntax error come back as a discarded value instead of an exception.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    // The contains test must precede the lookup: operator[] on a const object needs the key to
    // exist.
    if (root.is_discarded() || !root.is_object() || !root.contains("scheduled") || !root["scheduled"].is_array()) {
        Log::Error("Notifications: " + _path.string() + " does not read; the schedule starts empty");
        return;
    }
    for (const auto& entry : root["scheduled"]) {
        if (!entry.is_object())
            continue;
        ScheduledNotification notification;
        notification.id = entry.value("id", 0);
        notification.title = entry.value("title", std::string());
        notification.body = entry.value("body", std::string());
        // An absent moment reads as 0, so the entry is due at any localTicks from 0 up.
        notification.fireLocalTicks = entry.value("fireLocalTicks", int64_t{0});
        notification.channel = entry.value("channel", std::string());
        _scheduled.push_back(std::move(notification));
    }
}

void LocalNotificationService::Store() const {
    nlohmann::json scheduled = nlohmann::json::array();
    for (const auto& notification : _scheduled)
        scheduled.push_back({{"id", notification.id},
                             {"title", notification.title},
                             {"body", notification.body},
                             {"fireLocalTicks", notification.fireLocalTicks},
                             {"channel", notification.channel}});
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    // Written beside the real file and then renamed over it, so a failed write leaves the previous
    // schedule in place.
    const std::filesystem::path aside = _path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(aside, std::ios::trunc);
        out << nlohmann::json{{"scheduled", scheduled}}.dump(1) << '\n';
        if (!out) {
            Log::Error("Notifications: the schedule could not be written to " + aside.string());
            return;
        }
    }
    std::filesystem::rename(aside, _path, error);
    if (error)
        Log::Error("Notifications: the schedule could not be kept in " + _path.string() + ": " + error.message());
}

} // namespace platform
