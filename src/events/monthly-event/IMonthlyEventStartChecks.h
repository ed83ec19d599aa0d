// The monthly event's start-up checks, which the start-up queue of screens asks through the facade in this
// order: last chance, start dialog, introduction, daily reward. Each opens or queues its screen and answers
// true, or answers false when it has nothing to show. MonthlyEventLogic implements it.
#pragma once

namespace MonthlyEvent {

class IMonthlyEventStartChecks {
public:
    virtual bool TryShowLastChance() = 0;
    virtual bool TryShowStartDialog() = 0;
    virtual bool TryShowMonthlyEventInfoForCurrentEvent() = 0;
    virtual bool TryShowDailyReward() = 0;

protected:
    ~IMonthlyEventStartChecks() = default;
};

} // namespace MonthlyEvent
