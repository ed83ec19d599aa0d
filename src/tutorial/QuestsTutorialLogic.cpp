/*
 * Runs the quest hints from two sides. Button listeners complete the running step when the
 * matching button is tapped, while OnUpdate compares the current step with the one it saw last
 * frame and opens or closes hints on the difference. Both work on _currentFeature, which supplies
 * the buttons and canvases; without one, OnUpdate does nothing. The close hint differs: it opens
 * straight from the step-type event, and its closing is only requested there and carried out by
 * the next OnUpdate. A complete button may not be on screen when its step starts, so raising it is
 * a separate wait, polled each frame.
 */
#include "tutorial/QuestsTutorialLogic.h"

#include "core/localization/LocalizedText.h"
#include "meta/quests/QuestsViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;
using Views::Data::EnumView;

namespace {
// A null canvas is accepted, so callers can pass on whatever a feature returns.
void SetRaised(platform::ui::Canvas* canvas, bool raised) {
    if (canvas)
        canvas->overrideSorting = raised;
}
} // namespace

void QuestsTutorialLogic::OnAwake() {
    if (_itemsFeature)
        _onFieldChanged = _itemsFeature->OnFieldChanged.Subscribe(
            [this](Items::Data::EnumField, Items::Data::EnumField to) { FieldChanged(to); });
    if (_tutorial) {
        _onShowClose =
            _tutorial->OnStepTypeChange.Subscribe([this](EnumTutorialStepType) { ShowCloseQuestsTutorial(); });
        _onHideClose = _tutorial->OnStepTypeChange.Subscribe([this](EnumTutorialStepType) {
            // Asks the tutorial for its type instead of using the event's argument, so
            // currentStepType must already hold the new type when the event fires.
            // ShowCloseQuestsTutorial relies on the same.
            if (_tutorial->currentStepType != EnumTutorialStepType::CloseQuest)
                _requestToHideCloseQuestOverride = true;
        });
    }
}

// A feature that was handed over before the start is kept.
void QuestsTutorialLogic::OnStart() {
    // A game that starts on the main board raises no board change: the main quests are watched from the start.
    if (!_currentFeature && _itemsFeature && _itemsFeature->field == Items::Data::EnumField::Main)
        FieldChanged(Items::Data::EnumField::Main);
}

void QuestsTutorialLogic::OnDestroyed() {
    RemoveListeners();
    _onFieldChanged.Disconnect();
    _onShowClose.Disconnect();
    _onHideClose.Disconnect();
    _onQuestViewSpawned.Disconnect();
}

// Keeps the listener id next to the button, since both are needed to remove it. A null button is
// skipped, so a feature may lack some of the three.
void QuestsTutorialLogic::Listen(platform::ui::Button* button, void (QuestsTutorialLogic::*handler)()) {
    if (button)
        _listeners.push_back({platform::Ref<platform::ui::Button>(button),
                              button->onClick.AddListener([this, handler] { (this->*handler)(); })});
}

void QuestsTutorialLogic::RemoveListeners() {
    // A button that has been destroyed leaves an empty reference and is passed over.
    for (const Listener& listener : _listeners)
        if (platform::ui::Button* button = listener.button.Get())
            button->onClick.RemoveListener(listener.id);
    _listeners.clear();
}

// Old listeners go before the new ones are added; otherwise a tap on the previous feature's
// buttons would still complete steps. Null just drops the listeners and leaves OnUpdate idle.
void QuestsTutorialLogic::Setup(IFeatureWithTutorialQuest* feature) {
    if (_currentFeature)
        RemoveListeners();
    _currentFeature = feature;
    if (!feature)
        return;
    Listen(feature->CompleteButton(), &QuestsTutorialLogic::CompleteCompleteQuestsStep);
    Listen(feature->DebugCompleteButton(), &QuestsTutorialLogic::CompleteCompleteQuestsStep);
    Listen(feature->OpenQuestsButton(), &QuestsTutorialLogic::CompleteOpenQuestsStep);
}

void QuestsTutorialLogic::SetFeature(IFeatureWithTutorialQuest* feature) {
    _currentFeature = feature;
    if (feature)
        Listen(feature->OpenQuestsButton(), &QuestsTutorialLogic::CompleteOpenQuestsStep);
}

// Leaving the main board changes nothing here: the current feature stays until another is handed
// over or the main board returns.
void QuestsTutorialLogic::FieldChanged(Items::Data::EnumField to) {
    if (to != Items::Data::EnumField::Main || !_quests)
        return;
    if (_quests->questsView) {
        Setup(_quests.Get());
        return;
    }
    // The quest view's buttons do not exist yet, so the setup waits for the view to spawn.
    // SetupMainQuestsAfterLoad then disconnects, which makes it a single use.
    _onQuestViewSpawned = _quests->OnQuestViewSpawned.Subscribe([this] { SetupMainQuestsAfterLoad(); });
}

void QuestsTutorialLogic::SetupMainQuestsAfterLoad() {
    Setup(_quests.Get());
    _onQuestViewSpawned.Disconnect();
}

// The listener stays on the button outside the tutorial too, so the type check is what makes
// ordinary taps do nothing.
void QuestsTutorialLogic::CompleteOpenQuestsStep() {
    if (_tutorial && _tutorial->currentStepType == EnumTutorialStepType::OpenQuest)
        _tutorial->CompleteStep(_tutorial->currentStep);
}

void QuestsTutorialLogic::CompleteCompleteQuestsStep() {
    if (_tutorial && _tutorial->currentStepType == EnumTutorialStepType::CompleteQuest)
        _tutorial->CompleteStep(_tutorial->currentStep);
}

platform::ui::Canvas* QuestsTutorialLogic::CloseButtonCanvas() const {
    return _quests && _quests->questsView ? _quests->questsView->closeBtnCanvas.Get() : nullptr;
}

void QuestsTutorialLogic::ShowCloseQuestsTutorial() {
    if (!_tutorial || _tutorial->currentStepType != EnumTutorialStepType::CloseQuest || !_views)
        return;
    _views->SetActive(EnumView::CloseQuestsHint, true);
    SetRaised(CloseButtonCanvas(), true);
}

// Takes the step as an argument because OnUpdate also asks for the step that just ended, to close
// the hint it had opened. A step without settings counts as one of the main board.
EnumView QuestsTutorialLogic::CompleteHintOf(EnumTutorialStep step) const {
    const Settings::TutorialStepSettings* settings = _tutorial->ToSettings(step);
    return !settings || settings->field == Items::Data::EnumField::Main ? EnumView::CompleteQuestHint
                                                                        : EnumView::CompleteBakeryTaskHint;
}

void QuestsTutorialLogic::NameButtonOf(Refs::HintTextRefs* hint, EnumTutorialStep step) const {
    Localization::LocalizedText* text = hint ? hint->text.Get() : nullptr;
    if (!text)
        return;
    const Settings::TutorialStepSettings* settings = _tutorial->ToSettings(step);
    // The hint's own key is written back when the step names none; otherwise the text would keep
    // the key of an earlier step.
    text->key = settings && !settings->hintKey.empty() ? settings->hintKey : hint->ownKey;
    // In the frame the hint opens, not a frame later with the other key's text first.
    text->Refresh();
}

// Called from OnUpdate after its null checks, and relies on them for _currentFeature and
// _tutorial.
void QuestsTutorialLogic::WaitForCompleteButton() {
    if (_waitingStep == EnumTutorialStep::None)
        return;
    // The wait belongs to its step: once another step runs, nothing is raised any more.
    if (_tutorial->currentStep != _waitingStep || _tutorial->currentStepType != EnumTutorialStepType::CompleteQuest) {
        _waitingStep = EnumTutorialStep::None;
        return;
    }
    platform::ui::Canvas* canvas = _currentFeature->CompleteButtonCanvas();
    // A button under an inactive parent does not count, so the wait goes on until the button can
    // really be shown.
    if (canvas && canvas->GetGameObject().ActiveInHierarchy()) {
        SetRaised(canvas, true);
        _waitingStep = EnumTutorialStep::None;
    }
}

void QuestsTutorialLogic::OnUpdate() {
    if (!_currentFeature || !_tutorial || !_views)
        return;
    TutorialFeature& tutorial = *_tutorial;
    const bool questsActive = _views->IsActive(EnumView::Quests);
    // Closing the quest window completes the first close step, running or not.
    if (_isQuestsViewActive && !questsActive && !tutorial.IsComplete(EnumTutorialStep::CloseQuests1))
        tutorial.CompleteStep(EnumTutorialStep::CloseQuests1);
    // Read after the completion above, so a step change made by that call is handled in this
    // frame. It compares steps, not types: between two OpenQuest steps in a row the hint gets its
    // new text and stays open, because the closing branch below also needs a change of type.
    const bool changed = tutorial.currentStep != _step;
    if (changed && tutorial.currentStepType == EnumTutorialStepType::OpenQuest) {
        NameButtonOf(openQuestText.Get(), tutorial.currentStep);
        _views->SetActive(EnumView::OpenQuestHint, true);
        SetRaised(_currentFeature->OpenQuestsButtonCanvas(), true);
    }
    if (changed && tutorial.currentStepType == EnumTutorialStepType::CompleteQuest) {
        const EnumView hint = CompleteHintOf(tutorial.currentStep);
        NameButtonOf(hint == EnumView::CompleteQuestHint ? completeQuestText.Get() : completeTaskText.Get(),
                     tutorial.currentStep);
        _views->SetActive(hint, true);
        // Only the hint opens now; WaitForCompleteButton raises the button, in this same frame if
        // it is already active.
        _waitingStep = tutorial.currentStep;
    }
    WaitForCompleteButton();
    if (_requestToHideCloseQuestOverride) {
        _views->SetActive(EnumView::CloseQuestsHint, false);
        _requestToHideCloseQuestOverride = false;
        SetRaised(CloseButtonCanvas(), false);
    }
    if (changed && tutorial.currentStepType != EnumTutorialStepType::OpenQuest &&
        _stepType == EnumTutorialStepType::OpenQuest) {
        _views->SetActive(EnumView::OpenQuestHint, false);
        SetRaised(_currentFeature->OpenQuestsButtonCanvas(), false);
    }
    if (changed && tutorial.currentStepType != EnumTutorialStepType::CompleteQuest &&
        _stepType == EnumTutorialStepType::CompleteQuest) {
        // The wait for this button was dropped above when the step changed, so nothing raises it
        // again. _step still holds the old step here, which is why it is updated last.
        SetRaised(_currentFeature->CompleteButtonCanvas(), false);
        _views->SetActive(CompleteHintOf(_step), false);
    }
    // The early return skips these lines, so a step that changes while there is no feature is
    // still noticed once one is set.
    _step = tutorial.currentStep;
    _stepType = tutorial.currentStepType;
    _isQuestsViewActive = questsActive;
}

} // namespace Tutorial::Logic
