/*
 * Runs the bean hint from the tutorial's shared state. OnUpdate looks for a bean while the cover
 * is inactive, takes the hint down once its step or cover flag is gone, and otherwise renews the
 * lift. Completion arrives separately through the energy event, and the next update then sees the
 * changed step.
 */
#include "tutorial/BeansTutorialLogic.h"

#include "items/data/EnumItemType.h"
#include "views/View.h"

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;

namespace {
constexpr int32_t BeanLevel = 5;
}

void BeansTutorialLogic::OnAwake() {
    if (_energy)
        _onEnergyChanged = _energy->OnEnergyChanged.Subscribe(
            [this](const Energy::Data::EnergyTransactionPtr& t) { EnergyChanged(t); });
}

void BeansTutorialLogic::OnDestroyed() {
    _onEnergyChanged.Disconnect();
}

void BeansTutorialLogic::EnergyChanged(const Energy::Data::EnergyTransactionPtr& transaction) {
    if (_tutorial && transaction && transaction->category == Energy::Data::EnumEnergyChangeCategory::ConsumeItem &&
        !_tutorial->IsComplete(EnumTutorialStep::ConsumeBean))
        _tutorial->CompleteStep(EnumTutorialStep::ConsumeBean);
}

void BeansTutorialLogic::OnUpdate() {
    if (!_tutorial || !_items || !_views || !_tutorial->beansCover)
        return;
    TutorialFeature& tutorial = *_tutorial;
    Refs::BeansCoverRefs& refs = *tutorial.beansCover;
    const Cover cover{refs.view.Get(), refs.hand.Get(), &refs.isActive};
    // The current step is not tested here, which is how the hint replaces a running one. After
    // Hide, isActive stays true for 0.3 s, and that holds off a new search.
    if (!tutorial.IsComplete(EnumTutorialStep::ConsumeBean) && !_views->IsActive(::Views::Data::EnumView::Storage) &&
        !refs.isActive) {
        const Items::Data::BoardItem* bean = FindOpened({Items::Data::EnumItemType::Bean, BeanLevel});
        // Written on each search, so the facade's bean becomes null when none is found.
        tutorial.bean = bean ? _items->ToRefs(bean->data.get()) : nullptr;
        if (bean) {
            Show(cover, *bean, EnumTutorialStep::ConsumeBean, EnumTutorialStepType::ConsumeBean);
            return;
        }
    }
    // A set _cell means this hint still has a cell lifted; it is put back if either the cover flag
    // or the step type no longer matches.
    if (_cell && (!refs.isActive || tutorial.currentStepType != EnumTutorialStepType::ConsumeBean)) {
        Hide(cover);
        return;
    }
    if (tutorial.currentStepType == EnumTutorialStepType::ConsumeBean)
        KeepUp(cover, tutorial.bean);
}

} // namespace Tutorial::Logic
