// The bookkeeping every game event shares, over IGameEvent: its four notifications, the star balance and
// the visible stars, the step worked towards and the paid steps, and AddPoints with its star flight. An
// event's facade derives from a framework component and from this, and supplies what is its own: its kind,
// board, star piece, state, times, tasks and what showing it means. The stored values are the event's to save
// in its own record.
#pragma once

#include "events/game-events/IGameEvent.h"

#include "framework/Event.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Collectables {
class CollectablesFeature;
}

namespace GameEvents {

class GameEventBase : public IGameEvent {
public:
    framework::Event<Data::EnumEventState>& OnStateChanged() override { return _onStateChanged; }
    framework::Event<bool>& OnActiveSet() override { return _onActiveSet; }
    framework::Event<>& OnTaskComplete() override { return _onTaskComplete; }
    framework::Event<const RewardPtr&>& OnNextRewardSet() override { return _onNextRewardSet; }

    const RewardPtr& NextReward() const override { return _nextReward; }
    void SetNextReward(RewardPtr nextReward) override;
    int32_t Stars() const override { return _stars; }
    void SetStars(int32_t stars) override { _stars = stars; }
    const std::vector<RewardPtr>& CompletedRewards() const override { return _completedRewards; }
    void SetCompletedRewards(std::vector<RewardPtr> completedRewards) override {
        _completedRewards = std::move(completedRewards);
    }
    int32_t StarsVisible() const override { return _starsVisible; }
    void SetStarsVisible(int32_t starsVisible) override { _starsVisible = starsVisible; }

    // Raises Stars now and flies `amount` star pieces to the event's board. When no piece can fly (no star
    // counter on the scene) the stars are announced as landed at once, so the ladder never waits for
    // pieces that do not exist. Taking stars away (a negative amount) flies nothing and lowers the visible
    // stars with them.
    void AddPoints(int32_t amount, const std::optional<platform::Rect>& source) override;
    void RiseAllRewardCompleteEvent() override { OnAllRewardsCompleted.Invoke(); }
    void RiseOnRewardGivenEvent(const RewardPtr& reward) override { OnRewardGiven.Invoke(reward); }
    // The bakery and astronomy events pay into the main board's chest.
    Items::Data::EnumField GetFieldForSpawnedItem() const override { return Items::Data::EnumField::Main; }

    // Every step of the ladder has been paid.
    framework::Event<> OnAllRewardsCompleted;
    // A ladder step was paid.
    framework::Event<const RewardPtr&> OnRewardGiven;

protected:
    // The collect effects the stars fly with; none leaves the stars landing at once.
    virtual Collectables::CollectablesFeature* StarsCollectables() const = 0;
    // For the event's own state changes and tasks.
    void RaiseStateChanged(Data::EnumEventState state) { _onStateChanged.Invoke(state); }
    void RaiseActiveSet(bool isActive) { _onActiveSet.Invoke(isActive); }
    void RaiseTaskComplete() { _onTaskComplete.Invoke(); }
    // Stores the step without announcing it (an event's own reset).
    void SetNextRewardSilently(RewardPtr nextReward) { _nextReward = std::move(nextReward); }

private:
    framework::Event<Data::EnumEventState> _onStateChanged;
    framework::Event<bool> _onActiveSet;
    framework::Event<> _onTaskComplete;
    framework::Event<const RewardPtr&> _onNextRewardSet;
    RewardPtr _nextReward;
    std::vector<RewardPtr> _completedRewards;
    int32_t _stars = 0;
    int32_t _starsVisible = 0;
};

} // namespace GameEvents
