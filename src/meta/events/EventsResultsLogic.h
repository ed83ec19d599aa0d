// Completing a story event: the pack becomes active (unless it is), then the event's results apply in a
// fixed order (dialog, quests, time, room) and, with finishPack, the pack completes. While the start-up
// repair runs, a dialog result is marked completed instead of shown and talk bubbles are not shown.
// Results are requests: each receiving feature decides whether it changes.
#pragma once

#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventSettings.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <string>

namespace Events {
class EventsFeature;
}

namespace Events::Logic {

class EventsResultsLogic : public framework::SingleBehaviour {
public:
    // Applies one event of the pack's own stored list; an unknown pack does nothing.
    void CompleteEvent(const std::string& packId, const std::string& eventId);
    void MakeDialogResultsOfEvent(const Settings::EventSettings& event);
    void MakeQuestsResultsOfEvent(const Settings::EventSettings& event);
    void MakeTimeResultsOfEvent(const Settings::EventSettings& event);
    void MakeRoomResultsOfEvent(const Settings::EventSettings& event);

private:
    framework::Inject<EventsFeature> _events{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Room::RoomFeature> _room{this};
};

} // namespace Events::Logic
