/*
 * Runs the apple hint on two paths that meet in the tutorial's current step. The experience event
 * completes the step, and OnUpdate brings the cover in line with it: it starts the hint, takes it
 * down when another step type runs, or keeps it up. At most one of these happens per update.
 */
#include "tutorial/ApplesTutorialLogic.h"

#include "items/data/EnumItemType.h"
#include "items/settings/ItemSettings.h"
#include "views/View.h"

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;

void ApplesTutorialLogic::OnAwake() {
    if (_experience)
        _onExperienceChanged = _experience->OnExperienceChanged.Subscribe(
            [this](const Experience::Data::ExperienceTransaction& t) { ExperienceChanged(t); });
}

void ApplesTutorialLogic::OnDestroyed() {
    _onExperienceChanged.Disconnect();
}

void ApplesTutorialLogic::ExperienceChanged(const Experience::Data::ExperienceTransaction& transaction) {
    if (_tutorial && transaction.category == Experience::Data::EnumExperienceChangeCategory::ConsumeItem &&
        !_tutorial->IsComplete(EnumTutorialStep::ConsumeApple))
        _tutorial->CompleteStep(EnumTutorialStep::ConsumeApple);
}

ConsumeItemHintLogic::Cover ApplesTutorialLogic::CoverOf(Refs::ApplesCoverRefs& refs) const {
    return {refs.view.Get(), refs.hand.Get(), &refs.isActive};
}

void ApplesTutorialLogic::OnUpdate() {
    if (!_tutorial || !_items || !_views || !_tutorial->applesCover)
        return;
    TutorialFeature& tutorial = *_tutorial;
    Refs::ApplesCoverRefs& refs = *tutorial.applesCover;
    const Cover cover = CoverOf(refs);
    const bool running = tutorial.currentStepType == EnumTutorialStepType::ConsumeApple;
    // Besides starting from an idle tutorial, this picks up a ConsumeApple step that is already
    // set but whose cover is not active. The Storage view blocks both cases.
    if (!_views->IsActive(::Views::Data::EnumView::Storage) && !tutorial.IsComplete(EnumTutorialStep::ConsumeApple) &&
        (tutorial.currentStep == EnumTutorialStep::None ||
         (tutorial.currentStep == EnumTutorialStep::ConsumeApple && !refs.isActive))) {
        const Items::Settings::ItemSettings* settings = _items->GetSettings(Items::Data::EnumItemType::Apple);
        if (const Items::Data::BoardItem* apple =
                settings ? FindOpened({Items::Data::EnumItemType::Apple, settings->maxLevel}) : nullptr) {
            tutorial.apple = _items->ToRefs(apple->data.get());
            Show(cover, *apple, EnumTutorialStep::ConsumeApple, EnumTutorialStepType::ConsumeApple);
            return;
        }
    }
    // Hide clears _cell at once but isActive stays true for 0.3 s, so without the _cell test Hide
    // would run again on each update of that delay.
    if (refs.isActive && !running && _cell) {
        Hide(cover);
        return;
    }
    // `running` was read before Show could change the step; the return after Show keeps the old
    // value from being used here.
    if (running)
        KeepUp(cover, tutorial.apple);
}

} // namespace Tutorial::Logic
