/*
 * Holds the state of the monthly event and passes requests on without acting on them itself. A
 * payout request becomes a signal, and the start-up questions go to the injected checks. A new
 * current event is stored and then announced, and the queries about item, look and settings read
 * that stored event.
 */
#include "events/monthly-event/MonthlyEventFeature.h"

#include "common/RandomHelper.h"

#include <utility>

namespace MonthlyEvent {

MonthlyEventFeature::MonthlyEventFeature() = default;
MonthlyEventFeature::~MonthlyEventFeature() = default;

void MonthlyEventFeature::SetCurrentEvent(std::shared_ptr<Data::MonthlyEvent> value) {
    _currentEvent = std::move(value);
    // Raised after the event is stored, so a listener that reads CurrentEvent already sees the new
    // value.
    OnChangedMonthlyEvent.Invoke(_currentEvent);
}

const Settings::SkinMonthlyEventSettings* MonthlyEventFeature::GetCurrentSkin() const {
    return _currentEvent && _currentEvent->Settings ? skins.GetSkin(_currentEvent->Settings->Id) : nullptr;
}

const Settings::MonthlyEventSettings* MonthlyEventFeature::CurrentSettings() const {
    return _currentEvent ? _currentEvent->Settings.get() : nullptr;
}

void MonthlyEventFeature::SetSaveLoaded(bool value) {
    _saveLoaded = value;
    // Raised on each call, whatever the value, so a listener has to ask SaveLoaded for the
    // outcome.
    OnLoadedSave.Invoke();
}

std::optional<Items::Data::ItemTypeAndLevel> MonthlyEventFeature::ActiveEventItem() const {
    const Settings::MonthlyEventSettings* current = ExistActiveEvent() ? CurrentSettings() : nullptr;
    if (!current)
        return std::nullopt;
    return current->Item;
}

bool MonthlyEventFeature::CanSpawnEventItem(Items::Data::ItemTypeAndLevel merged) const {
    const Settings::MonthlyEventSettings* event = CurrentSettings();
    // Merging the event's own items must not spawn more of them.
    if (!event || merged.type == event->Item.type)
        return false;
    for (const Settings::ProbabilityCreateItem& chance : event->ProbabilityCreateItems) {
        if (!chance.IsInsideLevel(merged.level))
            continue;
        // The draw includes 0, so a chance of 0 is ruled out apart from it.
        const float draw = Helpers::RandomHelper::Random();
        // A lost draw moves on to the next matching entry, so overlapping entries add up: two that
        // each win half the time give 1 - 0.5 * 0.5 = 0.75.
        if (chance.Probability > 0.0f && draw <= chance.NormalizeProbability())
            return true;
    }
    return false;
}

void MonthlyEventFeature::GetReward(const std::string& id, const Rewards& rewards, std::optional<platform::Rect> spawn,
                                    bool withAnimation) {
    OnGetReward.Invoke(id, rewards, spawn, withAnimation);
}

bool MonthlyEventFeature::TryShowMonthlyEventLastChance() {
    return _checks && _checks->TryShowLastChance();
}

bool MonthlyEventFeature::TryShowMonthlyEventStartDialogOnStart() {
    return _checks && _checks->TryShowStartDialog();
}

bool MonthlyEventFeature::TryShowMonthlyEventInfoOnStart() {
    return _checks && _checks->TryShowMonthlyEventInfoForCurrentEvent();
}

bool MonthlyEventFeature::TryShowMonthlyEventDailyRewardOnStart() {
    return _checks && _checks->TryShowDailyReward();
}

} // namespace MonthlyEvent
