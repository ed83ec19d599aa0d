// The local notifications of this machine: the schedule is kept in "notifications.json" of the data folder
// (so what was planned while the game was away is still known at its next start), and a notification whose
// moment has come is delivered to the log: this build has no desktop notification service to show it with,
// and says so once. The permission is granted: a desktop asks for none.
#pragma once

#include "platform/notifications/INotificationService.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class LocalNotificationService final : public INotificationService {
public:
    static constexpr const char* FileName = "notifications.json";

    explicit LocalNotificationService(std::filesystem::path dataDir);

    void RegisterChannel(const NotificationChannel& channel) override;
    void RequestPermission(std::function<void(bool granted)> answer) override;
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAllNotifications() override;
    void CancelAllDeliveredNotifications() override;

    // Delivers the notifications whose moment is at or before the local time given; returns them.
    std::vector<ScheduledNotification> DeliverDue(int64_t localTicks);
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    const std::vector<ScheduledNotification>& Delivered() const { return _delivered; }

private:
    void Load();
    void Store() const;

    std::filesystem::path _path;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _delivered;
    bool _toldNoDesktopService = false;
};

} // namespace platform
