// Returns the player to the Main world when a story pack with the parameter "parallel-world" completes.
#pragma once

#include "meta/events/EventsPackData.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <memory>

namespace Worlds {
class WorldsCaretaker;
}

namespace Events {
class EventsFeature;
}

namespace Events::Logic {

class EventParametersResolveLogic : public framework::SingleBehaviour {
public:
    // Scene reference.
    Worlds::WorldsCaretaker* worldsCaretaker = nullptr;

    void OnPackComplete(const Data::EventsPackData& record);
    void TryLeaveWorld(const Data::EventsPackData& record);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<EventsFeature> _events{this};
    framework::Connection _onPackComplete;
};

} // namespace Events::Logic
