// Decides when story events complete. It listens to seven triggers (a quest completed, a pack completed, a
// dialog completed, a level-up, a change of the room's time of day, a click on a talk bubble, time changes
// enabled again) and to a minute timer; on each it picks the candidate events, tests their conditions and
// completes every event that passes. Nothing marks an event done: an event completes again whenever a
// trigger fires while its conditions hold. Scans nest (a result can raise another trigger at once), so
// every walk runs over a snapshot of the active packs and copies of their event lists.
#pragma once

#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventSettings.h"
#include "meta/events/EventsPackData.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "resources/experience/ExperienceFeature.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Events {
class EventsFeature;
}

namespace Events::Logic {

class EventsConditionsLogic : public framework::UpdateSystem {
public:
    using EventPredicate = std::function<bool(const Settings::EventSettings&)>;

    bool IsEventCanBeCompleted(const std::string& packId, const Settings::EventSettings& event,
                               bool ignoreBubbleClick) const;
    bool TryCompleteEvent(const std::string& packId, const Settings::EventSettings& event);
    // Walks the active packs from last to first, and each pack's own events from last to first.
    void TryCompleteEventsAtActivePacks(const EventPredicate& predicate, bool returnOnComplete);
    // Tries the first event of every pack neither active nor complete, in script order.
    void TryCompleteFirstEventAtNonStartedPacks();

    bool IsEventsFromPackCanBeComplete(const std::string& packId, const Settings::EventSettings& event) const;
    bool IsPacksAtEventConditionComplete(const Settings::EventSettings& event) const;
    bool IsDialogsAtEventConditionComplete(const Settings::EventSettings& event) const;
    bool IsQuestsAtEventConditionComplete(const Settings::EventSettings& event) const;
    bool IsPlayerLevelCorrectAtEventCondition(const Settings::EventSettings& event) const;
    bool IsTimeCorrectAtEventCondition(const Settings::EventSettings& event) const;

    void TryCompleteEventsOnTaskComplete(const Quests::Data::QuestData& quest);
    void TryCompleteEventsOnPackComplete(const Data::EventsPackData& record);
    void TryCompleteEventsOnDialogComplete(const std::string& dialogId);
    void TryCompleteEventsOnNewPlayerLevel();
    void TryCompleteEventsOnRoomTimeChanged();
    void TryCompleteEventsOnBubbleClicked(Room::Data::EnumCharacter bubble, bool isActive);
    void TryCompleteEventsOnTimeChangeEnabled();
    // The minute scan of packs whose events wait some minutes after other packs (run every frame).
    void TryCompleteEventsOnHourPassed();

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    bool IsPackActive(const std::string& packId) const;
    bool IsPackComplete(const std::string& packId) const;

    framework::Inject<EventsFeature> _events{this};
    framework::Inject<Room::RoomFeature> _room{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Experience::ExperienceFeature> _exp{this};
    Room::Data::EnumCharacter _lastClickedBubble = Room::Data::EnumCharacter::None;
    // The local game clock of the previous frame; the smallest date at first, so the first frame scans.
    int64_t _prevTime = 0;
    float _timePassed = 0.0f;
    framework::Connection _onTimeChangeDisabledChanged;
    framework::Connection _onQuestChanged;
    framework::Connection _onPackComplete;
    framework::Connection _onDialogComplete;
    framework::Connection _onLeveledUp;
    framework::Connection _onTimeChanged;
    framework::Connection _onBubbleSetActive;
};

} // namespace Events::Logic
