/*
 * Copies the running event into the save root when a save is announced and rebuilds it when a load
 * is announced. Saving writes a fresh record each time; loading looks the saved id up among the
 * configured events, restores the state through the event's setters and publishes the result as
 * the current event. The setter order matters, and the save is marked as loaded last, once any
 * restored event is in place.
 */
#include "events/monthly-event/SaveAndLoadMonthlyEvent.h"

#include "events/monthly-event/MonthlyEventStoredData.h"

#include "core/save/StoredData.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace MonthlyEvent {

SaveAndLoadMonthlyEvent::SaveAndLoadMonthlyEvent() = default;
SaveAndLoadMonthlyEvent::~SaveAndLoadMonthlyEvent() = default;

void SaveAndLoadMonthlyEvent::OnAwake() {
    // With either feature missing nothing is subscribed, so the event is neither saved nor loaded
    // through these signals.
    if (!_saveAndLoadData || !_monthlyEvent)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void SaveAndLoadMonthlyEvent::OnDestroyed() {
    // The handlers capture this object, so they must be gone before it is.
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void SaveAndLoadMonthlyEvent::SaveData() {
    if (!_saveAndLoadData || !_saveAndLoadData->data || !_monthlyEvent)
        return;
    // A new record replaces the old one whole, so nothing of an earlier event lingers once none is
    // running.
    auto record = std::make_shared<Data::MonthlyEventStoredData>();
    if (const std::shared_ptr<Data::MonthlyEvent>& event = _monthlyEvent->CurrentEvent()) {
        record->idEvent = event->Settings->Id;
        record->progress = event->Progress();
        record->eventLevel = event->EventProgressLevel();
        record->numberDailyRewardReceived = event->NumberDailyRewardReceived();
        record->numberRewardReceived = event->NumberRewardReceived();
        record->numberSeasonPassRewardReceived = event->NumberSeasonPassRewardReceived();
        record->isActiveSeasonPass = event->IsActiveSeasonPass();
        record->shownStartDialog = event->ShownStartDialog;
    } else {
        // Here -1 means nothing claimed. The record's default of 0 would read as step 0 already
        // claimed.
        record->numberDailyRewardReceived = -1;
        record->numberRewardReceived = -1;
        record->numberSeasonPassRewardReceived = -1;
    }
    _saveAndLoadData->data->monthlyEvent = std::move(record);
}

// The completion flag is ignored: what gets restored depends on whether a record with an event id
// is present.
void SaveAndLoadMonthlyEvent::LoadData(bool) {
    if (!_monthlyEvent)
        return;
    const auto* root = _saveAndLoadData ? _saveAndLoadData->data.get() : nullptr;
    const Data::MonthlyEventStoredData* record = root ? root->monthlyEvent.get() : nullptr;
    if (record && !record->idEvent.empty()) {
        const auto& events = _monthlyEvent->settings.Events;
        auto found = std::find_if(events.begin(), events.end(), [record](const Settings::MonthlyEventSettings& e) {
            return e.Id == record->idEvent;
        });
        if (found == events.end()) {
            platform::Log::Warning(
                fmt::format("The saved monthly event \"{0}\" is no longer configured; it is forgotten",
                            record->idEvent),
                this);
        } else {
            // The event gets its own copy of the settings, so it doesn't point into the configured
            // list.
            auto event = std::make_shared<Data::MonthlyEvent>(std::make_shared<Settings::MonthlyEventSettings>(*found));
            // The saved level first, so that the recount below announces only levels not reached before.
            event->SetEventProgressLevel(std::max(0, record->eventLevel));
            event->SetProgress(std::max(0, record->progress));
            // Claim counters are floored at -1 rather than 0, to keep "none claimed" distinct from
            // "step 0 claimed"; a stored -5 becomes -1.
            event->SetNumberRewardReceived(std::max(-1, record->numberRewardReceived));
            event->SetNumberDailyRewardReceived(std::max(-1, record->numberDailyRewardReceived));
            event->SetNumberSeasonPassRewardReceived(std::max(-1, record->numberSeasonPassRewardReceived));
            event->SetIsActiveSeasonPass(record->isActiveSeasonPass);
            event->ShownStartDialog = record->shownStartDialog;
            _monthlyEvent->SetCurrentEvent(std::move(event));
        }
    }
    // Reached with no record and with a forgotten event too, so a new game isn't kept waiting for
    // a saved event.
    _monthlyEvent->SetSaveLoaded(true);
}

} // namespace MonthlyEvent
