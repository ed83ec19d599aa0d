// The contract of a timed game event: an event with a board of its own (a field of the one merge board),
// entered through a door on the main board, that earns stars and pays them out step by step on a reward
// ladder. The registry (GameEventsFeature), the ladder (GameEventsRewardsLogic), its bars, the quests window's
// previews, the quest rewards that pay stars, the board's save and the inventory treat every event alike
// through this interface; each event's facade implements it, usually over GameEventBase.
//
// What every implementation promises:
// - State moves None -> InProgress -> Completed (only the Christmas event returns to None, for next year);
//   OnStateChanged is raised after the reported state changed, with the new state. Loading a saved state
//   raises nothing: the registry replays every state once the save has loaded.
// - Stars are a balance: AddPoints raises Stars at once and flies as many star pieces (CollectableType) to
//   the event's counter; StarsVisible rises as they land and so trails Stars while pieces fly. Paying a ladder
//   step lowers both by the step's cost.
// - NextReward is the step worked towards (none when the ladder is exhausted); every assignment raises
//   OnNextRewardSet with the new value, none included. CompletedRewards are the paid steps in payment order.
//   Steps are shared by pointer: the bars compare them by identity.
// - Times: EventTimeLeftInSeconds is measured on the clock the event stamps its start on (local for the
//   bakery, UTC for the others), 0 when not in progress, negative once the end has passed. EventFinishDate is
//   the finish as UTC ticks of 100 ns (0 = none); tick counts are kept as int64 throughout.
// Main thread only.
#pragma once

#include "events/game-events/EnumEventState.h"
#include "items/data/EnumGameEventType.h"
#include "events/game-events/EventRewardData.h"
#include "items/data/EnumField.h"
#include "resources/collectables/EnumCollectable.h"

#include "framework/Event.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace GameEvents {

class IGameEvent {
public:
    using RewardPtr = Data::EventRewardPtr;

    virtual ~IGameEvent() = default;

    // After the reported state changed, with the new state.
    virtual framework::Event<Data::EnumEventState>& OnStateChanged() = 0;
    // After the player entered (true) or left (false) the event's board through SetIsActive.
    virtual framework::Event<bool>& OnActiveSet() = 0;
    // One of the event's tasks was completed.
    virtual framework::Event<>& OnTaskComplete() = 0;
    // Every assignment of NextReward, none included.
    virtual framework::Event<const RewardPtr&>& OnNextRewardSet() = 0;

    // While in progress: seconds to the end (negative once passed); 0 in every other state.
    virtual float EventTimeLeftInSeconds() const = 0;
    // UTC ticks of the finish; 0 when there is none to give.
    virtual int64_t EventFinishDate() const = 0;
    virtual Data::EnumEventState EventState() const = 0;
    virtual Data::EnumGameEventType EventType() const = 0;
    // The event's star piece; the ladder counts only landings of this kind.
    virtual Collectables::EnumCollectable CollectableType() const = 0;
    // True shows the event (its board and view), false returns to the main board; the same value as the
    // event's view does nothing. Raises OnActiveSet after a change.
    virtual void SetIsActive(bool isActive) = 0;
    virtual const RewardPtr& NextReward() const = 0;
    // Stores the step and raises OnNextRewardSet with it.
    virtual void SetNextReward(RewardPtr nextReward) = 0;
    virtual int32_t CompleteTasksCount() const = 0;
    // The event's board.
    virtual Items::Data::EnumField EventField() const = 0;
    // Stars earned and not yet spent on ladder steps.
    virtual int32_t Stars() const = 0;
    virtual void SetStars(int32_t stars) = 0;
    // The ladder steps already paid, in payment order.
    virtual const std::vector<RewardPtr>& CompletedRewards() const = 0;
    virtual void SetCompletedRewards(std::vector<RewardPtr> completedRewards) = 0;
    // Stars that have visibly landed on the counter.
    virtual int32_t StarsVisible() const = 0;
    virtual void SetStarsVisible(int32_t starsVisible) = 0;
    // Adds stars and flies their pieces to the event's counter from `source` (none: the default zone).
    virtual void AddPoints(int32_t amount, const std::optional<platform::Rect>& source) = 0;
    // Raises the event's "every reward completed" notification; the ladder calls it when no step is left.
    virtual void RiseAllRewardCompleteEvent() = 0;
    // Raises the event's "reward given" notification with the step just paid.
    virtual void RiseOnRewardGivenEvent(const RewardPtr& reward) = 0;
    // The board whose reward chest receives a paid step's items.
    virtual Items::Data::EnumField GetFieldForSpawnedItem() const = 0;
};

} // namespace GameEvents
