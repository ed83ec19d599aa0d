// The story at start, once the save is loaded. Unfinished packs saved without an event list get the
// authored one. In every session but a save's first, a silent repair brings the story in line with the
// quests', dialogs' and room's saved state: it completes packs whose last event's conditions hold, starts
// packs whose first event's conditions hold, and completes again (silently) events of active packs whose
// conditions hold but whose results are not in place; then the first events of active packs are applied
// normally where needed. Finally a new game begins the story with the first pack's first event.
#pragma once

#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventSettings.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Events {
class EventsFeature;
}

namespace Events::Logic {

class EventsAtStartLogic : public framework::SingleBehaviour {
public:
    void RefillEventLists();
    void TryCompleteBrokenEventsAtActivePacks();
    void TryActivateFirstEventAtActivePacks();
    void TryActivateFirstPack();
    // Whether the event's time, quest, dialog and dialog-bubble results are already in place.
    bool IsEventResultsExists(const Settings::EventSettings& event) const;

protected:
    void OnStart() override;

private:
    framework::Inject<EventsFeature> _events{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Room::RoomFeature> _room{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
};

} // namespace Events::Logic
