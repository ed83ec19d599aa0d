// The quest hints: OpenQuest (tap the button that opens the quest list), CompleteQuest (tap the complete
// button of the hinted card) and CloseQuest (close the quest window). Each hint screen opens in the frame its
// step type becomes current and closes in the frame it gives way to another type; the hinted button is drawn
// above the hint's cover while it runs, and a tap on it completes the step. The buttons belong to whichever
// feature owns the quest list now: the main quests whenever the main board is shown, or a game event that
// hands itself over.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/quests/IFeatureWithTutorialQuest.h"
#include "meta/quests/IQuestsTutorial.h"
#include "tutorial/TutorialFeature.h"
#include "tutorial/TutorialViewRefs.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <vector>

namespace Tutorial::Logic {

class QuestsTutorialLogic : public framework::UpdateSystem, public IQuestsTutorial {
public:
    // Watches the feature's three buttons instead of the current feature's.
    void Setup(IFeatureWithTutorialQuest* feature) override;
    // Makes the feature current and watches only its open button; the previous feature's buttons stay watched.
    void SetFeature(IFeatureWithTutorialQuest* feature) override;
    // The complete button's canvas is still awaited for the running CompleteQuest step.
    bool IsWaitingForCompleteButton() const { return _waitingStep != Data::EnumTutorialStep::None; }

    // The texts of the open and complete hints (the main board's and the event boards' complete hint). Each
    // shows the running step's hint key where the step names one (an event board's button), else its own.
    platform::Ref<Refs::HintTextRefs> openQuestText;
    platform::Ref<Refs::HintTextRefs> completeQuestText;
    platform::Ref<Refs::HintTextRefs> completeTaskText;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    struct Listener {
        // A reference: the quests window may be destroyed before this logic when the scene unloads.
        platform::Ref<platform::ui::Button> button;
        int id = -1;
    };

    void Listen(platform::ui::Button* button, void (QuestsTutorialLogic::*handler)());
    void RemoveListeners();
    void FieldChanged(Items::Data::EnumField to);
    void SetupMainQuestsAfterLoad();
    void CompleteOpenQuestsStep();
    void CompleteCompleteQuestsStep();
    void ShowCloseQuestsTutorial();
    void WaitForCompleteButton();
    Views::Data::EnumView CompleteHintOf(Data::EnumTutorialStep step) const;
    void NameButtonOf(Refs::HintTextRefs* hint, Data::EnumTutorialStep step) const;
    platform::ui::Canvas* CloseButtonCanvas() const;

    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _itemsFeature{this};
    framework::Inject<Views::IViews> _views{this};

    IFeatureWithTutorialQuest* _currentFeature = nullptr;
    std::vector<Listener> _listeners;
    Data::EnumTutorialStep _step = Data::EnumTutorialStep::None;
    Data::EnumTutorialStepType _stepType = Data::EnumTutorialStepType::None;
    bool _isQuestsViewActive = false;
    bool _requestToHideCloseQuestOverride = false;
    // The CompleteQuest step whose complete button is awaited; the wait ends with that step.
    Data::EnumTutorialStep _waitingStep = Data::EnumTutorialStep::None;
    framework::Connection _onFieldChanged;
    framework::Connection _onShowClose;
    framework::Connection _onHideClose;
    framework::Connection _onQuestViewSpawned;
};

} // namespace Tutorial::Logic
