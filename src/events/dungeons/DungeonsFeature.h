// The weekly dungeons' facade: the authored settings (and whether they passed their check), the player's
// dungeon flags, the current event record, the events through which the dungeon rules, the daily reward,
// the dialogs and the screens talk, and the dungeon screen's references once it is on the scene. The rules
// (DungeonsCoreLogic, over IDungeonsRules) are the only writer of the record's state.
//
// Other features read the record through `dungeonData` each time they need it (never keep the pointer: the
// record is replaced by a new one when an event ends). The start rules of the bakery and the Christmas event
// read its `state`, `eventsPassed`, `dungeonEventStartTicks` and `finishedTicks`; IsDungeonEventInProgress
// and LastFinishedTicks answer the two usual questions.
#pragma once

#include "events/dungeons/DungeonData.h"
#include "events/dungeons/DungeonsSettings.h"
#include "events/dungeons/IDungeonsRules.h"

#include "items/mortar/IDungeonRoadsTaskItems.h"
#include "views/EnumView.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"

#include <memory>

namespace Views {
class ViewRefs;
}

namespace Dungeons {

namespace Refs {
class DungeonInfoViewRefs;
class DungeonProgressInfoViewRefs;
class DungeonTutorialCoverRefs;
class DungeonViewRefs;
class OpenDungeonBtnViewRefs;
class StartDungeonViewRefs;
class TaskRefs;
} // namespace Refs

class DungeonsFeature : public framework::SingleBehaviour, public Items::Mortar::IDungeonRoadsTaskItems {
public:
    DungeonsFeature();
    ~DungeonsFeature() override;

    Settings::DungeonsSettings settings;
    // False when the settings are missing or broke a rule at load: the game then runs without the event.
    bool settingsValid = false;

    // Saved flags; each only ever goes from false to true.
    bool isBtnOpenDungeonClicked = false;
    bool isTutorialStarted = false;
    bool isFirstTutorialPassed = false;
    // A road has been paid at least once; from then on the road order is random.
    bool isFirstTutorialEnd = false;
    // The dungeon screen's walk effect runs; task clicks and room taps wait. Not saved.
    bool isGoingToNextDungeonPartEffectActive = false;

    // The current event record; never null.
    std::shared_ptr<Data::DungeonData> dungeonData = std::make_shared<Data::DungeonData>();

    // After every state change, with the new state.
    framework::Event<Data::EnumDungeonEventState> OnDungeonEventStateSet;
    framework::Event<Refs::DungeonViewRefs*> OnLoadedDungeon;
    // A road was paid or a golden room collected: the screen plays its walk to the next part.
    framework::Event<Refs::TaskRefs*> OnGotoNextDungeonPartEffect;

    // The dungeon screen, once it is on the scene, and the dungeon's other screens, built with it.
    platform::Ref<Refs::DungeonViewRefs> DungeonView;
    platform::Ref<Refs::OpenDungeonBtnViewRefs> openDungeonBtnView;
    platform::Ref<Refs::StartDungeonViewRefs> StartDungeonView;
    platform::Ref<Refs::DungeonInfoViewRefs> GrandPrizeInfoView;
    platform::Ref<Refs::DungeonInfoViewRefs> DailyRewardInfoView;
    platform::Ref<Refs::DungeonProgressInfoViewRefs> ProgressInfoView;
    platform::Ref<Refs::DungeonTutorialCoverRefs> TutorialFirstView;
    platform::Ref<Refs::DungeonTutorialCoverRefs> TutorialSecondRef;

    // The board items the current part's roads ask for, while the event runs (none otherwise); the
    // board's marks for dungeon roads read it.
    std::vector<Items::Data::ItemTypeAndLevel> ItemsWantedByOpenRoads() const;

    // settings.events[dungeonData->eventConfigId]; none while the settings are not valid or the id is out
    // of range.
    const Settings::DungeonEventSettings* CurrentDungeonsEventSettings() const;
    // An event runs: started (InProgress) and not over.
    bool IsDungeonEventInProgress() const;
    // A road on offer in the event under way asks for the item (the mortar's yellow mark).
    bool IsRoadTaskItem(const Items::Data::ItemTypeAndLevel& item) const override;
    // UTC ticks of the latest finish; 0 before the first.
    int64_t LastFinishedTicks() const { return dungeonData->finishedTicks; }

    // State requests, applied by the rules (the tutorial hears them too).
    void SetDungeonEventState(Data::EnumDungeonEventState newState);
    void SetDungeonStateCallback(Data::EnumDungeonEventState newState);
    // Requests Finished only; closing an event is the rules' FinishDungeonEvent.
    void FinishDungeon();
    // The start-up pop-up sequence's checks; false when nothing answers them.
    bool TryFinishEventOnTimerAfterStart();
    bool TryShowDungeonBubbleForWeeklyDungeonEvent();
    bool TryShowTutorialOpenDungeon();
    // The dungeon screen's buttons.
    void TaskBtnClicked(Refs::TaskRefs& task);
    void OverlayBtnClicked();
    bool CanPayTask(const Refs::TaskRefs& task) const;
    void GotoNextDungeonPartEffectCallback(Refs::TaskRefs* task) const { OnGotoNextDungeonPartEffect.Invoke(task); }
    // A screen was placed on the scene: the dungeon screen's references are kept and announced.
    void OnCreatedView(::Views::Data::EnumView view, ::Views::ViewRefs* viewRefs);

protected:
    void OnAwake() override;

private:
    framework::Inject<IDungeonsRules> _rules{this};
    framework::MissingImplementation _missing{"DungeonsFeature"};
    // The dungeon tutorial is optional: without it no tutorial hint is shown and no state is passed on.
    framework::Inject<IDungeonsTutorial> _tutorial{this};
    IDungeonsTutorial* Tutorial() const { return _tutorial.Get(); }
};

} // namespace Dungeons
