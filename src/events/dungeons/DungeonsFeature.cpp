/*
 * Passes requests from screens and other features on to the dungeon rules and, for state changes
 * and the tutorial hint, to the optional tutorial. It decides nothing about roads or rewards
 * itself; its own answers are read from the shared record and settings. When no rules are found,
 * commands do nothing and questions return false. The dungeon screen's references arrive through
 * OnCreatedView and are announced from there.
 */
#include "events/dungeons/DungeonsFeature.h"

#include "events/dungeons/refs/DungeonViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "views/ViewRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Dungeons {

namespace {
constexpr const char* Rules = "IDungeonsRules";
// The delay after which the screens already on the scene are announced to whoever listens by then.
constexpr float AnnounceLoadedScreensDelay = 0.1f;
} // namespace

DungeonsFeature::DungeonsFeature() = default;
DungeonsFeature::~DungeonsFeature() = default;

void DungeonsFeature::OnAwake() {
    // A screen created before the delay runs out is announced twice, by OnCreatedView and again
    // here, so listeners have to cope with a repeat.
    Common::DelayedCallUtil::DelayedCall(*this, AnnounceLoadedScreensDelay, [this] {
        if (Refs::DungeonViewRefs* view = DungeonView.Get())
            OnLoadedDungeon.Invoke(view);
    });
}

// Here eventConfigId is used as a position in the list: with three events, 2 is the last valid id
// and 3 gives null.
const Settings::DungeonEventSettings* DungeonsFeature::CurrentDungeonsEventSettings() const {
    const int32_t id = dungeonData->eventConfigId;
    if (!settingsValid || id < 0 || id >= static_cast<int32_t>(settings.events.size()))
        return nullptr;
    return &settings.events[static_cast<std::size_t>(id)];
}

// Duplicates are kept: two roads that ask for the same item give two entries. Roads priced without
// an item add none.
std::vector<Items::Data::ItemTypeAndLevel> DungeonsFeature::ItemsWantedByOpenRoads() const {
    std::vector<Items::Data::ItemTypeAndLevel> wanted;
    if (!settingsValid || !IsDungeonEventInProgress())
        return wanted;
    for (const auto& road : dungeonData->roads)
        if (road && !road->taskItem.IsEmpty())
            wanted.push_back(road->taskItem);
    return wanted;
}

// Both tests are needed, because GotoNextDungeonPart sets isFinished before it closes the event,
// while the state can still be InProgress.
bool DungeonsFeature::IsDungeonEventInProgress() const {
    return dungeonData->state == Data::EnumDungeonEventState::InProgress && !dungeonData->isFinished;
}

bool DungeonsFeature::IsRoadTaskItem(const Items::Data::ItemTypeAndLevel& item) const {
    // An empty item is refused first; otherwise it could match a road that has no item price.
    if (item.IsEmpty() || !IsDungeonEventInProgress())
        return false;
    for (const std::shared_ptr<Data::DungeonRoadData>& road : dungeonData->roads)
        if (road && road->taskItem == item)
            return true;
    return false;
}

void DungeonsFeature::SetDungeonEventState(Data::EnumDungeonEventState newState) {
    SetDungeonStateCallback(newState);
}

// The rules hear the new state first, so the tutorial is told only after they have handled it.
void DungeonsFeature::SetDungeonStateCallback(Data::EnumDungeonEventState newState) {
    if (IDungeonsRules* rules = _missing.Find(_rules, "SetDungeonStateCallback", Rules, this))
        rules->SetDungeonStateCallback(newState);
    if (IDungeonsTutorial* tutorial = Tutorial())
        tutorial->SetDungeonStateCallback(newState);
}

void DungeonsFeature::FinishDungeon() {
    SetDungeonStateCallback(Data::EnumDungeonEventState::Finished);
}

bool DungeonsFeature::TryFinishEventOnTimerAfterStart() {
    IDungeonsRules* rules = _missing.Find(_rules, "TryFinishEventOnTimerAfterStart", Rules, this);
    return rules && rules->TryFinishDungeonOnStartGame();
}

bool DungeonsFeature::TryShowDungeonBubbleForWeeklyDungeonEvent() {
    IDungeonsRules* rules = _missing.Find(_rules, "TryShowDungeonBubbleForWeeklyDungeonEvent", Rules, this);
    return rules && rules->TryShowDungeonBubbleForWeeklyDungeonEvent();
}

bool DungeonsFeature::TryShowTutorialOpenDungeon() {
    // The dungeon tutorial is optional: without it there is no hint to show.
    IDungeonsTutorial* tutorial = Tutorial();
    return tutorial && tutorial->TryShowTutorialOpenDungeon();
}

void DungeonsFeature::TaskBtnClicked(Refs::TaskRefs& task) {
    if (IDungeonsRules* rules = _missing.Find(_rules, "TaskBtnClicked", Rules, this))
        rules->TaskBtnClicked(task);
}

void DungeonsFeature::OverlayBtnClicked() {
    if (IDungeonsRules* rules = _missing.Find(_rules, "OverlayBtnClicked", Rules, this))
        rules->OverlayBtnClicked();
}

bool DungeonsFeature::CanPayTask(const Refs::TaskRefs& task) const {
    const IDungeonsRules* rules = _missing.Find(_rules, "CanPayTask", Rules, this);
    return rules && rules->CanPayTask(task);
}

// Other screens are ignored. For the dungeon screen, a null viewRefs or one without the component
// clears DungeonView, and nothing is announced.
void DungeonsFeature::OnCreatedView(::Views::Data::EnumView view, ::Views::ViewRefs* viewRefs) {
    if (view != ::Views::Data::EnumView::Dungeon)
        return;
    Refs::DungeonViewRefs* refs =
        viewRefs ? viewRefs->GetGameObject().GetComponentInChildren<Refs::DungeonViewRefs>(true) : nullptr;
    // Stored before the event, so that listeners already find the new screen in DungeonView.
    DungeonView = refs;
    if (refs)
        OnLoadedDungeon.Invoke(refs);
}

} // namespace Dungeons
