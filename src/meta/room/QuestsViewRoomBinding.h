// Joins the quests window's room slots to the real room, dialogs and story: the talk and dialog bubbles with
// their change events, the markers coming into the room, the busy flag, a dialog's asker and world, the
// current world and its change, the dialog in progress and the story's last pack. A talk card's click goes
// through the room's dialog bubbles, so it behaves like a click on the character's bubble in the room. This
// is the one place where the window meets the room.
#pragma once

#include "meta/room/RoomBubblesDialogsLogic.h"
#include "meta/room/RoomFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/views/QuestsViewRoomLink.h"

#include <vector>

namespace Room {

class QuestsViewRoomBinding : public framework::SingleBehaviour {
public:
    static void Bind(Quests::Views::QuestsViewRoomLink& link, RoomFeature& room, Dialogs::DialogsFeature* dialogs,
                     Events::EventsFeature* events, RoomBubblesDialogsLogic* talk,
                     std::vector<framework::Connection>& connections);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<Quests::Views::QuestsViewRoomLink> _link{this};
    framework::Inject<RoomFeature> _room{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Events::EventsFeature> _events{this};
    framework::Inject<RoomBubblesDialogsLogic> _talk{this};
    std::vector<framework::Connection> _connections;
};

} // namespace Room
