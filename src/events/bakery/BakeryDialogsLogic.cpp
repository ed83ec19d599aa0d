#include "events/bakery/BakeryDialogsLogic.h"

#include <algorithm>

namespace Bakery {

void BakeryDialogsLogic::OnStart() {
    if (!_bakery)
        return;
    _tasksRewardsCount = _bakery->CompletedRewards().size();
    _allRewardsComplete = _bakery->allRewardsComplete;
}

void BakeryDialogsLogic::OnUpdate() {
    if (!_bakery || !_dialogs)
        return;
    const BakeryFeature& bakery = *_bakery;
    const size_t paid = bakery.CompletedRewards().size();
    if (paid == 10 && paid != _tasksRewardsCount)
        _dialogs->ShowDialog(TenStepsDialogId, false);
    const auto& complete = _dialogs->completeDialogs;
    if (bakery.allRewardsComplete && !_allRewardsComplete &&
        std::find(complete.begin(), complete.end(), AllStepsDialogId) == complete.end() &&
        bakery.state == Data::EnumBakeryState::InProgress)
        _dialogs->ShowDialog(AllStepsDialogId, false);
    _tasksRewardsCount = paid;
    _allRewardsComplete = bakery.allRewardsComplete;
}

} // namespace Bakery
