// The device's local notifications as the game's reminders ask them: a channel registered once, the
// permission asked of the system (its real answer comes back later, on the main thread), a notification
// scheduled by an explicit id for a moment of the device's local clock, and the scheduled and the delivered
// ones cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // None = 0, Low = 2, Default = 3, High = 4.
    int importance = 3;
};

struct ScheduledNotification {
    int32_t id = 0;
    std::string title;
    std::string body;
    // Ticks of the device's local clock.
    int64_t fireLocalTicks = 0;
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission(std::function<void(bool granted)> answer) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelAllDeliveredNotifications() = 0;
};

} // namespace platform
