/*
 * Compares the event's end with the clock in each update, while closing the window hangs on
 * OnEventCompleted and so does not depend on who completes the event.
 */
#include "mini-games/alchemy/AlchemyViewLogic.h"

#include "views/EnumView.h"
#include "views/TimeText.h"

#include "platform/core/GameObject.h"

namespace Alchemy::Logic {

using ::Views::Data::EnumView;

void AlchemyViewLogic::OnAwake() {
    if (_alchemy)
        _onCompleted = _alchemy->OnEventCompleted.Subscribe([this] {
            // CompleteEvent runs in every update after the end, so the view is asked to close only
            // while it is open or waiting.
            if (_views && _views->IsActiveOrWaiting(EnumView::Alchemy))
                _views->SetActive(EnumView::Alchemy, false);
        });
}

void AlchemyViewLogic::OnDestroyed() {
    _onCompleted.Disconnect();
}

void AlchemyViewLogic::OnUpdate() {
    if (!_alchemy || !_time)
        return;
    AlchemyFeature& a = *_alchemy;
    const int64_t now = _time->nowUtc;
    if (a.isEventActive) {
        AlchemyInternalFeature* internal = a.Internal();
        // Written only while the blueprint shows it.
        Common::TimeText* timer = internal && internal->blueprintRefs ? internal->blueprintRefs->timer.Get() : nullptr;
        // Clamped so that an update at or past the end shows zero, not a negative span.
        if (timer && timer->GetGameObject().ActiveInHierarchy())
            timer->SetTime(Common::TimeText::TickSpan(std::max<int64_t>(a.EventEndTime - now, 0)));
    }
    if (a.EventEndTime <= now)
        a.CompleteEvent();
}

} // namespace Alchemy::Logic
