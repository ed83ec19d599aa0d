/*
 * Walks the activation rules in order and asks for the dialog of the first one that holds, so a
 * call asks for at most one. The start-up step and the frame update share TryActivate, and
 * _finishedStartCheck keeps the frame path idle until the start-up step has run.
 */
#include "start-up/worlds/ActivatorWorlds.h"

#include "platform/core/Clock.h"

namespace Worlds::Logic {

using Data::EnumWorld;

bool ActivatorWorlds::TryActivateOnStart() {
    // Set before the call, because TryActivate returns false while it is clear.
    _finishedStartCheck = true;
    return TryActivate();
}

void ActivatorWorlds::OnUpdate() {
    TryActivate();
}

bool ActivatorWorlds::TryActivate() {
    if (!_finishedStartCheck || !_worldsCaretaker || !_experienceFeature || !_eventsFeature || !_dialogsFeature ||
        !_time)
        return false;
    const Data::World* current = _worldsCaretaker->Current();
    const EnumWorld type = current ? current->Type() : EnumWorld::None;
    if (type != EnumWorld::Main && type != EnumWorld::None)
        return false;
    for (const Data::RuleActivateWorld& rule : _rulesConfig.Rules()) {
        const bool applies = _experienceFeature->playerLevel >= rule.minPlayerLevel &&
                             _eventsFeature->IsPackComplete(rule.idFinishedPack) &&
                             !_eventsFeature->IsPackActive(rule.idCurrentPack) &&
                             !_eventsFeature->IsPackComplete(rule.idCurrentPack);
        if (!applies)
            continue;
        const std::shared_ptr<const Events::Data::EventsPackData> finished =
            _eventsFeature->GetPackData(rule.idFinishedPack);
        if (!finished)
            continue;
        // Integer division drops the part second: 59.9 seconds since completion count as 59, so a
        // rule asking for 60 still waits.
        const int64_t seconds = (_time->nowUtc - finished->completeTicks) / platform::TicksPerSecond;
        if (static_cast<double>(seconds) >= rule.secondsLeftFromFinishPack) {
            _dialogsFeature->ShowDialog(rule.idDialogStartWorld, false);
            return true;
        }
    }
    return false;
}

} // namespace Worlds::Logic
