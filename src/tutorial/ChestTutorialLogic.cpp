/*
 * Compares the tutorial's step with the one seen on the last update and acts on the change alone,
 * opening or closing the hint screen together with the raised buttons.
 */
#include "tutorial/ChestTutorialLogic.h"

#include "items/refs/ChestBtnRefs.h"

#include "platform/ui/Canvas.h"

namespace Tutorial::Logic {

using Data::EnumTutorialStepType;
using Views::Data::EnumView;

void ChestTutorialLogic::SetChestButtonsRaised(bool raised) {
    for (const auto& button : _items->chestsBtns)
        if (button && button->canvas)
            button->canvas->overrideSorting = raised;
}

void ChestTutorialLogic::OnUpdate() {
    if (!_tutorial || !_items || !_views)
        return;
    const TutorialFeature& tutorial = *_tutorial;
    if (tutorial.currentStep != _step) {
        // Free cells are counted just on the update where the step changes; with 0 free, the hint
        // stays shut for that step.
        if (tutorial.currentStepType == EnumTutorialStepType::DropFromChest &&
            _items->GetFreeCellsCount(Items::Data::EnumField::Main) > 0) {
            _views->SetActive(EnumView::DropFromChestHint, true);
            // Moving from one DropFromChest step to another does not reach the closing branch, so
            // the screen stays open.
            SetChestButtonsRaised(true);
        } else if (tutorial.currentStepType != EnumTutorialStepType::DropFromChest &&
                   _stepType == EnumTutorialStepType::DropFromChest) {
            _views->SetActive(EnumView::DropFromChestHint, false);
            SetChestButtonsRaised(false);
        }
    }
    _step = tutorial.currentStep;
    _stepType = tutorial.currentStepType;
}

} // namespace Tutorial::Logic
