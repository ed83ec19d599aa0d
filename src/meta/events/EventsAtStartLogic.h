// The story at start, once the save is loaded: unfinished packs saved without an event list get the
// authored one, and a new game (no record, or a first record never activated) begins the story with the
// first authored pack's first event.
#pragma once

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Events {
class EventsFeature;
}

namespace Events::Logic {

class EventsAtStartLogic : public framework::SingleBehaviour {
public:
    void RefillEventLists();
    void TryActivateFirstPack();

protected:
    void OnStart() override;

private:
    framework::Inject<EventsFeature> _events{this};
};

} // namespace Events::Logic
