// Schedules and cancels the local notifications for the facade. At start it registers the channel
// "generic" and asks the system for the permission, keeping its real answer. A notification is sent only
// while the player has them on and the permission is given; its moment is moved out of the night (a moment
// from 23:00 goes to 08:00 the next morning, one before 08:00 to 08:00 that morning); a moment already past
// is not scheduled.
#pragma once

#include "services/pushes/PushesFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <memory>

namespace platform {
class INotificationService;
}

namespace Pushes {

class PushesLogic : public framework::SingleBehaviour, public IPushes {
public:
    static constexpr const char* ChannelName = "Generic";

    // The local time a notification asked for at `nowLocal` + `delaySeconds` is moved to.
    static int64_t OutOfQuietHours(int64_t targetLocalTicks);

    // A test's notifications; the data folder's local ones otherwise.
    void SetService(std::shared_ptr<platform::INotificationService> service) { _service = std::move(service); }

    void Send(EnumPush type, float delaySeconds) override;
    void ClearAll() override;
    void RequestPermission() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    framework::Inject<PushesFeature> _pushes{this};
    std::shared_ptr<platform::INotificationService> _service;
};

} // namespace Pushes
