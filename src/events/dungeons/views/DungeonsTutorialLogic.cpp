/*
 * Decides frame by frame whether the hint over the dungeon button and the two covers of the
 * dungeon screen are shown. OnUpdate runs the hint check and, once the screen is loaded and the
 * event has time left, the cover check. The hint stays off until TryShowTutorialOpenDungeon has
 * been called once. Progress is kept in flags on the dungeons feature, which the dungeon screen's
 * code also reads or sets, while SetCover and CloseHint keep a view and its canvas sorting in
 * step.
 */
#include "events/dungeons/views/DungeonsTutorialLogic.h"

#include "events/dungeons/refs/DungeonViewRefs.h"

#include "items/logic/ItemRecordOf.h"
#include "views/View.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Dungeons::Views {

using Data::EnumDungeonEventState;
using ViewId = ::Views::Data::EnumView;

void DungeonsTutorialLogic::OnAwake() {
    if (!_dungeons)
        return;
    // The covers are given the loaded screen's canvas here, so SetCover has a canvas to raise.
    // OnUpdate leaves the covers alone until this has run.
    _connections.push_back(_dungeons->OnLoadedDungeon.Subscribe([this](Refs::DungeonViewRefs* view) {
        if (!view)
            return;
        for (Refs::DungeonTutorialCoverRefs* cover :
             {_dungeons->TutorialFirstView.Get(), _dungeons->TutorialSecondRef.Get()})
            if (cover)
                cover->canvasToOverrideSorting = view->CanvasForTutorial;
        _dungeonLoaded = true;
    }));
    if (Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get())
        if (platform::ui::Button* close = view->tutorialFirstCloseButton.Get())
            close->onClick.AddListener([this] { SetCover(_dungeons->TutorialFirstView.Get(), false); });
}

// The subscriptions and the click handler capture this object, so they are removed before it goes.
void DungeonsTutorialLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
    if (Refs::DungeonViewRefs* view = _dungeons ? _dungeons->DungeonView.Get() : nullptr)
        if (platform::ui::Button* close = view->tutorialFirstCloseButton.Get())
            close->onClick.RemoveAllListeners();
}

bool DungeonsTutorialLogic::CoverActive(const Refs::DungeonTutorialCoverRefs* cover) const {
    return cover && cover->view && _views && _views->IsActive(cover->view->type);
}

// Raises or lowers the canvas together with the view. A cover without a canvas is still shown or
// hidden.
void DungeonsTutorialLogic::SetCover(Refs::DungeonTutorialCoverRefs* cover, bool shown) {
    if (!cover)
        return;
    if (platform::ui::Canvas* canvas = cover->canvasToOverrideSorting.Get())
        canvas->overrideSorting = shown;
    if (cover->view && _views)
        _views->SetActive(cover->view->type, shown);
}

// Reads the record unchecked; callers make sure beforehand that the dungeons feature is there.
bool DungeonsTutorialLogic::FirstEvent() const {
    return _dungeons->dungeonData->eventsPassed == 0 && _dungeons->dungeonData->dungeonStepsPassed == 0;
}

bool DungeonsTutorialLogic::OnAnyBoard(Items::Data::ItemTypeAndLevel item) const {
    if (!_items || !_items->items)
        return false;
    // Looks through the item views of the whole list rather than one field. An item that is not
    // yet opened does not count.
    for (const Items::Refs::ItemRefs* view : *_items->items)
        if (view && Items::RecordOf(view)->data &&
            Items::RecordOf(view)->data->accessState == Items::Data::EnumItemAccessState::Opened &&
            Items::RecordOf(view)->data->typeAndLevel == item)
            return true;
    return false;
}

bool DungeonsTutorialLogic::ElixirRoadPayable() const {
    const bool pass = _dungeons->settings.itemsAndToolsNotRequiredForDungeon && framework::DevFeature::IsOn(_dev.Get());
    const auto& roads = _dungeons->dungeonData->roads;
    // Roads past the number of task cards are ignored, since they are not offered to the player.
    // The developer pass replaces the item on the board, but the road must still be priced with an
    // elixir.
    const auto count = static_cast<std::size_t>(_dungeons->settings.CountTasks());
    for (std::size_t i = 0; i < roads.size() && i < count; ++i)
        if (roads[i] && roads[i]->taskItem.type == Items::Data::EnumItemType::Elixir &&
            (pass || OnAnyBoard(roads[i]->taskItem)))
            return true;
    return false;
}

// The button's canvas is lowered even when the hint is not active, so it cannot stay raised after
// the hint.
void DungeonsTutorialLogic::CloseHint() {
    if (_views && _views->IsActiveOrWaiting(ViewId::OpenDungeonHint))
        _views->SetActive(ViewId::OpenDungeonHint, false);
    if (Refs::OpenDungeonBtnViewRefs* button = _dungeons->openDungeonBtnView.Get())
        if (platform::ui::Canvas* canvas = button->canvas.Get())
            canvas->overrideSorting = false;
}

bool DungeonsTutorialLogic::MainBoardFree() const {
    // The button lives on the main board: over an event's board the hint would point at nothing. The hint
    // lies on the pop-ups, above the tutorial's cover, so it waits while the cover holds the board.
    return (!_items || _items->field == Items::Data::EnumField::Main) && !_views->IsActive(ViewId::FieldCover);
}

bool DungeonsTutorialLogic::TryShowTutorialOpenDungeon() {
    // Opens the gate for the check in OnUpdate, which until now returned at once. The result is
    // true just when this call queued the hint.
    _startCheckCompleted = true;
    return ShowTutorialOpenDungeon();
}

bool DungeonsTutorialLogic::ShowTutorialOpenDungeon() {
    if (!_startCheckCompleted || !_dungeons || !_dungeons->settingsValid || !_views)
        return false;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    const Settings::DungeonEventSettings* event = _dungeons->CurrentDungeonsEventSettings();
    const bool hintActive = _views->IsActiveOrWaiting(ViewId::OpenDungeonHint);
    // A hint already on screen is closed as soon as one of these conditions holds, not merely kept
    // from opening again.
    if (_views->IsActiveOrWaiting(ViewId::Dungeon) || !FirstEvent() || _views->IsActiveOrWaiting(ViewId::LevelUp) ||
        _dungeons->isFirstTutorialEnd || _views->IsActiveOrWaiting(ViewId::Shop) || !MainBoardFree()) {
        if (hintActive)
            CloseHint();
        return false;
    }
    const bool running = record.dungeonEventSecondsLeft > 0.0f && !record.isFinished;
    const bool elixirReady = running && ElixirRoadPayable();
    bool questReady = false;
    if (event && _quests && !event->dungeonStartQuestId.empty() &&
        _quests->GetQuestData(event->dungeonStartQuestId).state == Quests::Data::EnumQuestState::InProgress)
        if (const Quests::Settings::QuestSettings* quest = _quests->GetQuestSettings(event->dungeonStartQuestId)) {
            // Starts true and drops to false at the first missing item, so a quest with an empty
            // item list counts as ready.
            questReady = true;
            for (const Items::Data::ItemTypeAndLevel& item : quest->body)
                questReady = questReady && OnAnyBoard(item);
        }
    const bool startReady = questReady || record.dungeonEventSecondsLeft > 0.0f;
    // Using the button ends the first reason for the hint; a payable elixir road can still bring
    // it back while the event runs.
    const bool want =
        (startReady && !_dungeons->isBtnOpenDungeonClicked) || (elixirReady && record.dungeonEventSecondsLeft > 0.0f);
    if (want && !hintActive) {
        // The storage is closed first, so the hint does not wait with it open.
        if (_views->IsActiveOrWaiting(ViewId::Storage))
            _views->SetActive(ViewId::Storage, false);
        _views->AddWaiting(ViewId::OpenDungeonHint);
        return true;
    }
    if (!want && hintActive)
        CloseHint();
    return false;
}

void DungeonsTutorialLogic::OnUpdate() {
    if (!_dungeons || !_dungeons->settingsValid)
        return;
    ShowTutorialOpenDungeon();
    if (_dungeons->dungeonData->dungeonEventSecondsLeft > 0.0f && _dungeonLoaded)
        ShowTutorialWhenCanPassed();
}

void DungeonsTutorialLogic::ShowTutorialWhenCanPassed() {
    const Data::DungeonData& record = *_dungeons->dungeonData;
    if (record.isFinished || !_dungeons->isTutorialStarted)
        return;
    Refs::DungeonTutorialCoverRefs* first = _dungeons->TutorialFirstView.Get();
    Refs::DungeonTutorialCoverRefs* second = _dungeons->TutorialSecondRef.Get();
    // Covers left open are closed here once a step has been taken or the first tutorial has ended.
    if (!FirstEvent() || _dungeons->isFirstTutorialEnd) {
        if (CoverActive(second))
            SetCover(second, false);
        if (CoverActive(first))
            SetCover(first, false);
        return;
    }
    const bool elixir = ElixirRoadPayable();
    const Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    const ::Views::ViewRefs* screen = view ? view->view.Get() : nullptr;
    // The screen must be visible, not merely marked active, and no walk may be running.
    const bool screenReady = !_dungeons->isGoingToNextDungeonPartEffectActive && screen && screen->isActive &&
                             !screen->views.empty() && screen->views[0] && screen->views[0]->IsVisible();
    if (screenReady && !_dungeons->isFirstTutorialPassed && !CoverActive(first) && !CoverActive(second)) {
        SetCover(first, true);
        // Set when the cover opens, not when it is closed, so closing it does not bring it up
        // again on the next frame.
        _dungeons->isFirstTutorialPassed = true;
        // The second cover waits for a later frame, once the player closed the first.
        return;
    }
    // The elixir went (merged or sold): the second cover would ask for what is not there.
    if (!elixir && CoverActive(second)) {
        SetCover(second, false);
        return;
    }
    // Repeated each frame, so the cover comes back if an elixir is made again after the branch
    // above closed it.
    if (elixir && screenReady && !CoverActive(first) && !CoverActive(second) && !_dungeons->isFirstTutorialEnd &&
        _dungeons->isFirstTutorialPassed)
        SetCover(second, true);
}

// Reacts to the finished state alone; the hint, both covers and the storage are closed.
void DungeonsTutorialLogic::SetDungeonStateCallback(EnumDungeonEventState state) {
    if (state != EnumDungeonEventState::Finished || !_dungeons)
        return;
    if (CoverActive(_dungeons->TutorialSecondRef.Get()))
        SetCover(_dungeons->TutorialSecondRef.Get(), false);
    if (CoverActive(_dungeons->TutorialFirstView.Get()))
        SetCover(_dungeons->TutorialFirstView.Get(), false);
    if (_views && _views->IsActiveOrWaiting(ViewId::OpenDungeonHint))
        CloseHint();
    if (_views && _views->IsActiveOrWaiting(ViewId::Storage))
        _views->SetActive(ViewId::Storage, false);
}

} // namespace Dungeons::Views
