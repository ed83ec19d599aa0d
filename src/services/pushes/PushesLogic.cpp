/*
 * Carries out the facade's operations on a notification service. Awake registers this object with
 * the facade, and start picks the service, registers the channel and requests the permission. From
 * then on Send filters a request, moves its time out of the night and schedules it. Without a
 * service the operations do nothing.
 */
#include "services/pushes/PushesLogic.h"

#include "core/localization/Loc.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/storage/FileSystem.h"

#include <cctype>
#include <cmath>

namespace Pushes {

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerHour = 3600 * TicksPerSecond;
constexpr int64_t TicksPerDay = 24 * TicksPerHour;

std::string LocalTimeText(int64_t localTicks) {
    // The second modulo keeps the time of day positive for negative ticks. Seconds are cut off:
    // 23:05:59 gives "23:05".
    const int64_t ofDay = ((localTicks % TicksPerDay) + TicksPerDay) % TicksPerDay;
    const int64_t minutes = ofDay / (60 * TicksPerSecond);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return text;
}

} // namespace

int64_t PushesLogic::OutOfQuietHours(int64_t target) {
    // Rounds down to local midnight, for negative ticks too. A target of 22:59 or exactly 08:00
    // stays as it is, 23:30 moves 8.5 hours on and 02:15 moves to 08:00, so the result is never
    // earlier than the target.
    const int64_t dayStart = target - (((target % TicksPerDay) + TicksPerDay) % TicksPerDay);
    const int64_t hour = (target - dayStart) / TicksPerHour;
    if (hour >= 23)
        return dayStart + TicksPerDay + 8 * TicksPerHour;
    if (hour < 8)
        return dayStart + 8 * TicksPerHour;
    return target;
}

void PushesLogic::OnAwake() {
    if (_pushes)
        _pushes->operations = this;
}

void PushesLogic::OnDestroyed() {
    // The facade holds a plain pointer, which must not outlive this object. The comparison leaves
    // another object's registration alone.
    if (_pushes && _pushes->operations == this)
        _pushes->operations = nullptr;
}

void PushesLogic::OnStart() {
    // A service given through SetService before the start is kept. Otherwise one is made only if
    // the engine has a data folder.
    if (!_service) {
        platform::Engine& engine = GetEngine();
        if (engine.HasDataFolder())
            _service = std::make_shared<platform::LocalNotificationService>(engine.Files().Root());
    }
    if (!_service || !_pushes)
        return;
    // The lowered name has to equal the channel that Send writes into each notification,
    // "generic". The cast to unsigned char is needed because tolower is undefined for negative
    // values.
    std::string id = ChannelName;
    for (char& c : id)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    _service->RegisterChannel({id, ChannelName, std::string(ChannelName) + " notifications", 3});
    // Asked again at every start: the player may have changed it in the system's settings meanwhile.
    RequestPermission();
    // DeliverDue is called on the local service only; any other implementation skips this step.
    if (auto* local = dynamic_cast<platform::LocalNotificationService*>(_service.get()))
        local->DeliverDue(GetEngine().Clock().LocalNowTicks());
}

void PushesLogic::RequestPermission() {
    if (!_service || !_pushes)
        return;
    // The answer may arrive after this object is destroyed, so the callback holds a Ref and checks
    // it. Until then hasPermission keeps its old value.
    _service->RequestPermission([self = platform::Ref<PushesLogic>(this)](bool granted) {
        if (PushesLogic* live = self.Get(); live && live->_pushes)
            live->_pushes->hasPermission = granted;
    });
}

void PushesLogic::Send(EnumPush type, float delaySeconds) {
    if (!_service || !_pushes || _pushes->isDisabled || !_pushes->hasPermission)
        return;
    const PushSettings* entry = nullptr;
    // The first entry of the type wins; a type without an entry schedules nothing.
    for (const auto& push : _pushes->settings.pushes)
        if (push.type == type) {
            entry = &push;
            break;
        }
    if (!entry)
        return;
    // Written as a negation so that NaN is refused along with zero and negative delays. Infinity
    // is refused too, since it can't be converted to whole ticks.
    if (!(delaySeconds > 0) || !std::isfinite(delaySeconds))
        return;
    const int64_t now = GetEngine().Clock().LocalNowTicks();
    const int64_t fire =
        OutOfQuietHours(now + static_cast<int64_t>(static_cast<double>(delaySeconds) * TicksPerSecond));
    platform::ScheduledNotification notification;
    // Each notification takes a new number, so two of the same type, such as the two lottery
    // closings, don't share an id.
    notification.id = _pushes->nextPushId++;
    notification.title = Localization::Loc::Localize(entry->title);
    notification.body = Localization::Loc::Localize(entry->body);
    notification.fireLocalTicks = fire;
    notification.channel = "generic";
    notification.smallIcon = "small";
    notification.largeIcon = "big";
    _service->Schedule(notification);
    platform::Log::Info(
        "<color=lime>Push " + std::string(Extensions::EnumNameOr(type, "None")) + " planed to " + LocalTimeText(fire) +
            "</color>",
        this);
}

void PushesLogic::ClearAll() {
    // Neither the player's switch nor the permission is checked, so notifications scheduled before
    // either was withdrawn can still be cancelled.
    if (!_service)
        return;
    _service->CancelAllNotifications();
    _service->CancelAllDeliveredNotifications();
    platform::Log::Info("<color=lime>Pushes cleared</color>", this);
}

} // namespace Pushes
