#include "meta/events/EventsAtStartLogic.h"

#include "meta/events/EventsFeature.h"

namespace Events::Logic {

void EventsAtStartLogic::OnStart() {
    RefillEventLists();
    TryActivateFirstPack();
}

void EventsAtStartLogic::RefillEventLists() {
    if (!_events || !_events->search)
        return;
    for (const std::shared_ptr<Data::EventsPackData>& record : _events->packs) {
        if (!record || record->IsComplete() || !record->events.empty())
            continue;
        if (const auto settings = _events->search->GetPackSettings(record->id))
            record->events = settings->events;
    }
}

void EventsAtStartLogic::TryActivateFirstPack() {
    if (!_events || !_events->results || _events->settings.packs.empty())
        return;
    if (!_events->packs.empty() && _events->packs.front() && _events->packs.front()->activeTicks != 0)
        return;
    const Settings::EventsPackSettings& first = *_events->settings.packs.front();
    _events->results->CompleteEvent(first.packId, first.events.front()->id);
}

} // namespace Events::Logic
