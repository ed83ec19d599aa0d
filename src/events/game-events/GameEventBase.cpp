#include "events/game-events/GameEventBase.h"

#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"

namespace GameEvents {

void GameEventBase::SetNextReward(RewardPtr nextReward) {
    _nextReward = std::move(nextReward);
    // A copy: a listener may assign again.
    const RewardPtr assigned = _nextReward;
    _onNextRewardSet.Invoke(assigned);
}

void GameEventBase::AddPoints(int32_t amount, const std::optional<platform::Rect>& source) {
    _stars += amount;
    if (amount <= 0) {
        _starsVisible += amount;
        return;
    }
    Collectables::CollectablesFeature* collectables = StarsCollectables();
    Collectables::CollectablesCoreLogic* core = collectables ? collectables->core.Get() : nullptr;
    const int32_t flyingBefore = collectables ? collectables->activeCollectablesCount : 0;
    // Without a star counter on the event's board there is nothing to fly to.
    if (core && core->FindDestination(CollectableType(), EventField()))
        core->ShowEffect(CollectableType(), EventField(), amount, source);
    if (collectables && collectables->activeCollectablesCount > flyingBefore)
        return;
    // Nothing flies: the stars land now, through the same notification a landing piece raises.
    if (collectables)
        collectables->OnCollected.Invoke(CollectableType(), amount);
    else
        _starsVisible += amount;
}

} // namespace GameEvents
