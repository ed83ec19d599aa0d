/*
 * Subscribes to the tutorial's custom-code event for as long as the component lives and answers
 * through the result object passed by reference. The record is ignored, so every step that raises
 * the event gets the same stove answer.
 */
#include "tutorial/TutorialCustomCodeConditionsLogic.h"

namespace Tutorial::Logic {

void TutorialCustomCodeConditionsLogic::OnAwake() {
    if (_tutorial)
        _onCustomCode = _tutorial->OnCustomCodeConditionStep.Subscribe(
            [this](const Settings::TutorialStepSettings& record, Data::CustomCodeConditionResult& result) {
                UpgradeStoveCondition(record, result);
            });
}

void TutorialCustomCodeConditionsLogic::OnDestroyed() {
    _onCustomCode.Disconnect();
}

void TutorialCustomCodeConditionsLogic::UpgradeStoveCondition(const Settings::TutorialStepSettings&,
                                                              Data::CustomCodeConditionResult& result) {
    using Items::Data::EnumItemType;
    // Without the bakery the stove has no level data, which counts as below its highest level.
    const int32_t level = _bakery ? _bakery->GetEventItemLevel(EnumItemType::Stove) : -1;
    // Falls back to 0 so that a missing bakery gives -1 < 0, a success. With a highest level of 3,
    // level 2 succeeds and level 3 does not.
    const int32_t maxLevel = _bakery ? _bakery->GetEventItemMaxLevel(EnumItemType::Stove) : 0;
    result.success = level < maxLevel;
}

} // namespace Tutorial::Logic
