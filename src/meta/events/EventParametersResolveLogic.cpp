/*
 * Listens for completed packs for as long as the object lives. The world to leave is judged from
 * the parameters kept in the completed record itself, not from the authored settings.
 */
#include "meta/events/EventParametersResolveLogic.h"

#include "meta/events/EventsFeature.h"

#include "core/worlds/WorldsCaretaker.h"

#include <algorithm>

namespace Events::Logic {

void EventParametersResolveLogic::OnAwake() {
    if (_events && _events->packsActivation)
        _onPackComplete = _events->packsActivation->OnPackComplete.Subscribe(
            [this](const std::shared_ptr<Data::EventsPackData>& record) {
                // A signal without a record is ignored, since the handler takes the record by
                // reference.
                if (record)
                    OnPackComplete(*record);
            });
}

void EventParametersResolveLogic::OnDestroyed() {
    _onPackComplete.Disconnect();
}

void EventParametersResolveLogic::OnPackComplete(const Data::EventsPackData& record) {
    TryLeaveWorld(record);
}

void EventParametersResolveLogic::TryLeaveWorld(const Data::EventsPackData& record) {
    const auto& parameters = record.parameters;
    // One matching entry anywhere in the list is enough; without a caretaker the world stays as it
    // is.
    if (worldsCaretaker && std::find(parameters.begin(), parameters.end(),
                                     Settings::EventsPackSettings::ParallelWorldParameter) != parameters.end())
        worldsCaretaker->ChangeWorld(Worlds::Data::EnumWorld::Main);
}

} // namespace Events::Logic
