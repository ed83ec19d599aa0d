/*
 * Drives the weekly dungeon event from two sides: signals of the dialogs, room and quests move its
 * state on, and a per-frame pass ends it by the clock and starts the next one. Triggers request a
 * state from the facade, while SetDungeonStateCallback writes a state into the record and stamps
 * the start time from which the end is counted. Closing an event replaces the whole record and
 * carries over what the next start needs. The timed end and the weekly start stay idle until
 * TryFinishDungeonOnStartGame and TryShowDungeonBubbleForWeeklyDungeonEvent, respectively, have
 * been called once.
 */
#include "events/dungeons/DungeonsCoreLogic.h"

#include "events/dungeons/refs/DungeonViewRefs.h"

#include "items/refs/MainViewRefs.h"
#include "meta/events/EventsResultsLogic.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Dungeons {

using Calendar::DayOfWeek;
using Data::EnumDungeonEventState;
using Quests::Data::EnumQuestState;
using Quests::Data::QuestData;
using ViewId = ::Views::Data::EnumView;

namespace {

constexpr const char* FirstStartQuest = "dungeon-start";
constexpr const char* LaterStartQuest = "dungeon2-start";

template <class T> bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

DungeonsCoreLogic::DungeonsCoreLogic() = default;
DungeonsCoreLogic::~DungeonsCoreLogic() = default;

void DungeonsCoreLogic::OnAwake() {
    // Without the facade nothing is subscribed. The other services are optional: a missing one
    // costs only the triggers it would have sent.
    if (!_dungeons)
        return;
    if (_viewsFeature)
        _connections.push_back(_viewsFeature->OnSpawnOnScene.Subscribe(
            [this](ViewId view, ::Views::ViewRefs* refs) { _dungeons->OnCreatedView(view, refs); }));
    _dungeons->settings.obstacles = Settings::ReadPackagedObstacles(GetEngine().Packaged());
    _connections.push_back(
        _dungeons->OnLoadedDungeon.Subscribe([this](Refs::DungeonViewRefs* view) { OnLoadedDungeon(view); }));
    if (_room)
        _connections.push_back(_room->OnBubbleDialogSetActive.Subscribe(
            [this](const std::string& id, bool isActive) { SetDungeonStateOnDialogBubbleSetActive(id, isActive); }));
    if (_dialogs) {
        // Both dialog signals lead to the same check, which looks at the current dialog and the
        // queue itself and so needs no argument.
        _connections.push_back(
            _dialogs->OnShowDialog.Subscribe([this](const auto&) { SetDungeonStateOnDialogShown(); }));
        _connections.push_back(_dialogs->OnDialogShown.Subscribe([this] { SetDungeonStateOnDialogShown(); }));
        _connections.push_back(_dialogs->OnDialogComplete.Subscribe(
            [this](const std::string& id) { StartQuestOnDungeonDialogComplete(id); }));
    }
    if (_quests) {
        // Two handlers share this signal and split it by the quest's state: InProgress moves the
        // event to Quest, Complete starts the play.
        _connections.push_back(_quests->OnQuestChanged.Subscribe(
            [this](const QuestData& quest) { SetDungeonStateOnQuestSetInProgress(quest); }));
        _connections.push_back(_quests->OnQuestChanged.Subscribe(
            [this](const QuestData& quest) { StartDungeonEventOnDungeonQuestComplete(quest); }));
    }
    if (_rewards)
        _connections.push_back(_rewards->OnRewardsCollected.Subscribe(
            [this](const Rewards::Data::RewardsData& rewards) { OnRewardsCollected(rewards); }));
}

void DungeonsCoreLogic::OnDestroyed() {
    // The handlers capture this, so they have to be disconnected before the object goes away.
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

void DungeonsCoreLogic::OnStart() {
    FixDataOfOldUsers();
}

void DungeonsCoreLogic::OnUpdate() {
    if (!Enabled())
        return;
    // The order matters: an event closed here gets its next start time from the new record's
    // finishedTicks in the second call, and the third call reads that time for the countdown.
    FinishDungeonEventOnTimer();
    CalculateNextEventStartTime();
    ShowDungeonBubbleForWeeklyDungeonEvent();
}

bool DungeonsCoreLogic::DeveloperPass() const {
    // Needs both the setting and the developer feature; the setting alone changes nothing for a
    // player.
    return _dungeons->settings.itemsAndToolsNotRequiredForDungeon && framework::DevFeature::IsOn(_dev.Get());
}

void DungeonsCoreLogic::OnLoadedDungeon(Refs::DungeonViewRefs* view) {
    // An event that started before the screen was on the scene gets its first part now.
    if (!Enabled() || !view || !Record().roads.empty() || Record().state != EnumDungeonEventState::InProgress ||
        Record().isFinished)
        return;
    GotoNextDungeonPart();
}

void DungeonsCoreLogic::OnRewardsCollected(const Rewards::Data::RewardsData& rewards) {
    using Rewards::Data::EnumRewardSource;
    if (!_dungeons)
        return;
    // This flag holds back the next weekly start in ShowDungeonBubbleForWeeklyDungeonEvent, so
    // collecting the prizes is what releases it.
    if (rewards.source == EnumRewardSource::DungeonPrize || rewards.source == EnumRewardSource::DungeonGrandPrizes)
        Record().needToGiveGrandPrizes = false;
}

// --- the state -------------------------------------------------------------------------------------------

void DungeonsCoreLogic::SetDungeonStateCallback(EnumDungeonEventState newState) {
    if (!_dungeons)
        return;
    Data::DungeonData& record = Record();
    record.state = newState;
    // Recomputed on every change of state, so leaving Finished also makes the record visible to
    // the end timer again.
    record.isFinished = newState == EnumDungeonEventState::Finished;
    // Every entry into InProgress restarts the event's clock; so does the start dialog of a later event.
    if (newState == EnumDungeonEventState::InProgress ||
        (record.eventsPassed > 0 && newState == EnumDungeonEventState::Dialog))
        record.dungeonEventStartTicks = NowUtc();
    // Raised last, so that listeners find the new state and start time already in the record.
    _dungeons->OnDungeonEventStateSet.Invoke(newState);
}

void DungeonsCoreLogic::SetDungeonStateOnDialogBubbleSetActive(const std::string& dialogId, bool isActive) {
    const Settings::DungeonEventSettings* event = Enabled() ? CurrentEvent() : nullptr;
    if (event && isActive && dialogId == event->dungeonStartDialogId)
        _dungeons->SetDungeonEventState(EnumDungeonEventState::BubbleDialog);
}

void DungeonsCoreLogic::SetDungeonStateOnDialogShown() {
    const Settings::DungeonEventSettings* event = Enabled() ? CurrentEvent() : nullptr;
    // Two signals can report the same dialog. Entering Dialog a second time would restart the
    // clock of a later event, so a repeat is dropped.
    if (!event || !_dialogs || Record().state == EnumDungeonEventState::Dialog)
        return;
    const std::string& id = event->dungeonStartDialogId;
    // A dialog that is only queued counts too, so the state can change before the dialog is on the
    // screen.
    if (_dialogs->currentDialogId == id || Holds(_dialogs->dialogsIdsToShow, id))
        _dungeons->SetDungeonEventState(EnumDungeonEventState::Dialog);
}

void DungeonsCoreLogic::StartQuestOnDungeonDialogComplete(const std::string& dialogId) {
    const Settings::DungeonEventSettings* event = Enabled() ? CurrentEvent() : nullptr;
    // The first event (eventsPassed 0) is not started from here; its play begins when its start
    // quest completes.
    if (!event || Record().eventsPassed <= 0 || dialogId != event->dungeonStartDialogId)
        return;
    // With no start quest configured there is nothing to wait for, and the play begins at once.
    if (event->dungeonStartQuestId.empty()) {
        SetDungeonInProgress();
        return;
    }
    if (_quests)
        _quests->PostQuestChange(QuestData{event->dungeonStartQuestId, EnumQuestState::InProgress});
}

void DungeonsCoreLogic::SetDungeonStateOnQuestSetInProgress(const QuestData& questData) {
    const Settings::DungeonEventSettings* event = Enabled() ? CurrentEvent() : nullptr;
    if (event && !event->dungeonStartQuestId.empty() && questData.id == event->dungeonStartQuestId &&
        questData.state == EnumQuestState::InProgress)
        _dungeons->SetDungeonEventState(EnumDungeonEventState::Quest);
}

void DungeonsCoreLogic::StartDungeonEventOnDungeonQuestComplete(const QuestData& questData) {
    const Settings::DungeonEventSettings* event = Enabled() ? CurrentEvent() : nullptr;
    if (!event || event->dungeonStartQuestId.empty() || questData.id != event->dungeonStartQuestId ||
        questData.state != EnumQuestState::Complete)
        return;
    SetDungeonInProgress();
    // Only the very first event, with no step made yet, counts as the tutorial; later events skip
    // it.
    if (Record().eventsPassed == 0 && Record().dungeonStepsPassed == 0)
        _dungeons->isTutorialStarted = true;
}

void DungeonsCoreLogic::SetDungeonInProgress() {
    if (!Enabled())
        return;
    // The progress of the previous run is cleared before the state changes, so listeners to
    // InProgress do not see the old dungeon.
    Record().dungeonsPassed = 0;
    Record().dungeonId.clear();
    _dungeons->SetDungeonEventState(EnumDungeonEventState::InProgress);
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    // The first part is entered through the second card, with index 1 passed along as the
    // entrance. Without a loaded screen this is skipped, and OnLoadedDungeon supplies the part
    // later if the roads are still empty.
    if (view && view->tasks.size() > 1 && view->tasks[1])
        TryGoToNextDungeonPart(view->tasks[1].Get(), 1);
    const Items::Refs::MainViewRefs* board = _items ? _items->mainView.Get() : nullptr;
    // The dungeon screen is queued only while the main board is showing; elsewhere the event
    // starts without opening it.
    if (board && board->GetGameObject().ActiveInHierarchy() && _views)
        _views->AddWaiting(ViewId::Dungeon);
}

// --- the calendar ----------------------------------------------------------------------------------------

bool DungeonsCoreLogic::FinishDungeonEventOnTimer() {
    if (!Enabled())
        return false;
    Data::DungeonData& record = Record();
    // A weekly event (isDaily) runs down even while it waits in its dialog or quest, whereas the
    // first event is timed only in InProgress. A zero start time means that no clock is running.
    if (record.isFinished || record.dungeonEventStartTicks == 0 ||
        (record.state != EnumDungeonEventState::InProgress && !record.isDaily) || !_finishedStartCheckEndDungeon)
        return false;
    const int64_t now = NowUtc();
    const int64_t start = record.dungeonEventStartTicks;
    double left = 0;
    // Later events end on the first Monday 00:00 after their start day: one started on Friday at
    // 10:00 has 14 + 24 + 24 = 62 hours. The first event has a fixed length in hours instead.
    if (record.eventsPassed > 0)
        left = static_cast<double>(Calendar::NextDayOfTheWeekUtc(DayOfWeek::Monday, start) - now) /
               platform::TicksPerSecond;
    else
        left = static_cast<double>(_dungeons->settings.dungeonEventDurationInHours) * 3600.0 -
               static_cast<double>(now - start) / platform::TicksPerSecond;
    record.dungeonEventSecondsLeft = static_cast<float>(left);
    if (left > 0)
        return false;
    // This replaces the facade's record, so the local reference to the old one must not be used
    // after the call.
    FinishDungeonEvent(true);
    if (_views)
        _views->SetActive(ViewId::Dungeon, false);
    return true;
}

void DungeonsCoreLogic::FinishDungeonEvent(bool finishedByTimer) {
    if (!Enabled())
        return;
    const int64_t now = NowUtc();
    const int32_t week = Calendar::WeekOfYear(now);
    // The extra shared pointer keeps the old record alive to the end of this method, even after
    // the facade points to the new one.
    const std::shared_ptr<Data::DungeonData> old = _dungeons->dungeonData;
    // Nothing is granted for an event that ran out of time; an empty prize has nothing to wait for.
    const bool grant = !finishedByTimer && !old->grandPrizes.empty();
    if (grant && _rewards)
        _rewards->AddItems(Rewards::Data::EnumRewardSource::DungeonGrandPrizes, Items::Data::EnumField::Main,
                           Items::Data::EnumField::Main, _dungeons->settings.grandPrizeShowDelay, old->grandPrizes);
    // Starting from an empty record resets roads, steps and dungeon progress. Whatever has to
    // outlive the event must be copied here by hand; the next start time is not, since
    // CalculateNextEventStartTime derives it again.
    auto closed = std::make_shared<Data::DungeonData>();
    closed->isFinished = true;
    closed->dungeonEventStartTicks = old->dungeonEventStartTicks;
    closed->finishedTicks = now;
    closed->finishedByTimer = finishedByTimer;
    // Going from 0 to 1 switches the record from the fixed-length first event to the weekly
    // calendar.
    closed->eventsPassed = old->eventsPassed + 1;
    // Alternates between configurations 1 and 2: week 10 gives 1, week 11 gives 2.
    closed->eventConfigId = week % 2 + 1;
    closed->prevGrandPrizes = old->grandPrizes;
    closed->grandPrizes = old->grandPrizes;
    closed->needToGiveGrandPrizes = grant;
    closed->isDaily = old->isDaily;
    closed->enterId = old->enterId;
    // The new record goes in before the state is set, so that Finished is written to it and not to
    // the closed event.
    _dungeons->dungeonData = closed;
    _dungeons->SetDungeonEventState(EnumDungeonEventState::Finished);
    platform::Log::Info(
        fmt::format("Dungeon event {0} finished{1}", closed->eventsPassed, finishedByTimer ? " by its time" : ""),
        this);
    // Only the first event is reported, as pack "dungeon1" with the result "dungeon1-finished".
    if (closed->eventsPassed == 1 && _events && _events->results)
        _events->results->CompleteEvent(fmt::format(FirstEventPack, 1), fmt::format(FirstEventFinished, 1));
}

void DungeonsCoreLogic::CalculateNextEventStartTime() {
    Data::DungeonData& record = Record();
    if (record.eventsPassed == 0)
        return;
    const int64_t now = NowUtc();
    const int64_t thursday = Calendar::NextDayOfTheWeekUtc(DayOfWeek::Thursday, now);
    const int64_t monday = Calendar::NextDayOfTheWeekUtc(DayOfWeek::Monday, now);
    int64_t next = thursday;
    // The next Monday comes before the next Thursday only from Thursday to Sunday. A player who
    // has not yet had a weekly event then waits just an hour after finishing the first; otherwise
    // the next Thursday 00:00 applies.
    if (monday < thursday && !record.isDaily)
        next = record.finishedTicks + 60 * platform::TicksPerMinute;
    record.nextEventStartTicks = next;
    record.dungeonEventSecondsTillOpened = Calendar::SecondsBetween(now, next);
}

// Runs every frame as well as at game start, and returns true only for the call that starts an
// event. The first event is never started here.
bool DungeonsCoreLogic::ShowDungeonBubbleForWeeklyDungeonEvent() {
    if (!_finishedStartCheckWeeklyDungeon || !Enabled())
        return false;
    Data::DungeonData& record = Record();
    const int64_t now = NowUtc();
    record.dungeonEventSecondsTillOpened =
        record.eventsPassed > 0 ? Calendar::SecondsBetween(now, record.nextEventStartTicks) : 0.0f;
    if (record.eventsPassed == 0)
        return false;
    // Any other state means that an event is already on its way or being played.
    if (record.state != EnumDungeonEventState::None && record.state != EnumDungeonEventState::Finished)
        return false;
    const DayOfWeek today = Calendar::DayOfWeekOf(now);
    if (today == DayOfWeek::Monday || today == DayOfWeek::Tuesday || today == DayOfWeek::Wednesday)
        return false;
    // The same hour as the 60 minutes in CalculateNextEventStartTime; changing one without the
    // other would part the countdown from the real start.
    if (!record.isDaily && now - record.finishedTicks < HourTicks)
        return false;
    const int64_t monday = Calendar::NextDayOfTheWeekUtc(DayOfWeek::Monday, now);
    // Seen from a Saturday, Monday is two days ahead, so the window runs from this week's Thursday
    // 00:00 to Sunday 23:55.
    const int64_t windowStart = monday - 4 * platform::TicksPerDay;
    const int64_t windowEnd = monday - 5 * platform::TicksPerMinute;
    bool blocked = true;
    // A last start inside the window means that this week's event has been used up; a start from
    // last week lies before windowStart and lets a new one through. In the final five minutes
    // blocked keeps its initial true.
    if (windowStart < now && now < windowEnd)
        blocked = windowStart < record.dungeonEventStartTicks && record.dungeonEventStartTicks < windowEnd;
    if (record.isDaily && blocked)
        return false;
    if (record.needToGiveGrandPrizes || record.tryGiveDailyReward)
        return false;
    // One timed event at a time.
    if (_gameEvents && _gameEvents->IsAnyEventActiveOrPending().first)
        return false;
    const Settings::DungeonEventSettings* event = CurrentEvent();
    if (!event)
        return false;
    record.isDaily = true;
    // The weekly event's own start: its clock (and the timer's Monday) counts from now, also while it waits
    // for its start quest.
    record.dungeonEventStartTicks = now;
    platform::Log::Info(fmt::format("Weekly dungeon event {0} starts", record.eventsPassed + 1), this);
    // Acts as if the start dialog had just been completed: the play begins at once, or the start
    // quest is set in progress. The record is marked first, so that the next frame finds this
    // week's start already taken.
    StartQuestOnDungeonDialogComplete(event->dungeonStartDialogId);
    return true;
}

bool DungeonsCoreLogic::TryFinishDungeonOnStartGame() {
    // Opens the gate for the per-frame check too, so from now on OnUpdate may close an event that
    // runs out.
    _finishedStartCheckEndDungeon = true;
    return FinishDungeonEventOnTimer();
}

bool DungeonsCoreLogic::TryShowDungeonBubbleForWeeklyDungeonEvent() {
    _finishedStartCheckWeeklyDungeon = true;
    return ShowDungeonBubbleForWeeklyDungeonEvent();
}

void DungeonsCoreLogic::FixDataOfOldUsers() {
    if (!Enabled())
        return;
    Data::DungeonData& record = Record();
    // Progress without any start time cannot be placed on the calendar, so such a record falls
    // back to a player before the first event. This must precede the next repair, which would
    // otherwise count that record as one event passed.
    if ((record.isFinished || record.eventsPassed > 0) && record.dungeonEventStartTicks == 0) {
        record.isFinished = false;
        record.eventsPassed = 0;
    }
    // A finished event with a valid start time but a zero counter is counted as the first one.
    if (record.eventsPassed == 0 && record.isFinished)
        record.eventsPassed = 1;
    const std::string firstPack = fmt::format(FirstEventPack, 1);
    // Gives the first pack its missing completion when the record shows that the first event is
    // over.
    if (record.eventsPassed > 0 && _events && !_events->IsPackComplete(firstPack) && _events->results)
        _events->results->CompleteEvent(firstPack, fmt::format(FirstEventFinished, 1));
    if (record.eventsPassed > 0 && record.eventConfigId == 0)
        record.eventConfigId = 1;
    const Settings::DungeonEventSettings* event = CurrentEvent();
    if (!event)
        return;
    const auto questState = [this](const std::string& id) {
        return _quests && !id.empty() ? _quests->GetQuestData(id).state : EnumQuestState::None;
    };
    // A record without a state gets one from other evidence, the earliest stage first: a waiting
    // bubble, then a running start quest, then the finished flag, then a start time. A record with
    // none of these stays at None.
    if (record.state == EnumDungeonEventState::None) {
        if (_room && Holds(_room->dialogBubbles, event->dungeonStartDialogId)) {
            _dungeons->SetDungeonEventState(EnumDungeonEventState::BubbleDialog);
        } else if (questState(event->dungeonStartQuestId) == EnumQuestState::InProgress) {
            _dungeons->SetDungeonEventState(EnumDungeonEventState::Quest);
        } else if (record.isFinished) {
            std::string quest = FirstStartQuest;
            // A finished event may have left its start quest open. The first quest is tried, then
            // the later one, and whichever is still in progress is completed before the state
            // becomes Finished.
            if (questState(quest) != EnumQuestState::InProgress)
                quest = LaterStartQuest;
            if (questState(quest) == EnumQuestState::InProgress && _quests)
                _quests->ChangeQuests({QuestData{quest, EnumQuestState::Complete}});
            _dungeons->SetDungeonEventState(EnumDungeonEventState::Finished);
        } else if (record.dungeonEventStartTicks != 0) {
            _dungeons->SetDungeonEventState(EnumDungeonEventState::InProgress);
        }
    }
    // Applies to records with a saved state as well: a start quest in progress outweighs whatever
    // state was stored.
    if (Record().state != EnumDungeonEventState::Quest &&
        questState(event->dungeonStartQuestId) == EnumQuestState::InProgress)
        _dungeons->SetDungeonEventState(EnumDungeonEventState::Quest);
    // An event in progress without roads has nothing to play, so its next part is built now.
    if (Record().roads.empty() && Record().state == EnumDungeonEventState::InProgress)
        GotoNextDungeonPart();
}

} // namespace Dungeons
