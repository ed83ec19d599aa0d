/*
 * Indexes the script and the pack records so that packs, events and records are found by id
 * without a scan. The script maps are filled on waking; the record map and the active set are
 * filled from the facade once all data has loaded and then follow OnPackAdded. Records are shared
 * with the facade, so a lookup returns live state and a change made through it shows everywhere.
 */
#include "meta/events/EventsSearchLogic.h"

#include "meta/events/EventsFeature.h"
#include "meta/events/PacksActivationAndCompletionLogic.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Events::Logic {

void EventsSearchLogic::OnAwake() {
    // The script must already be on the facade here; after a later change to it, the maps stay as
    // they are until BuildLookups runs again.
    BuildLookups();
    if (_saveAndLoadData)
        _onAllDataLoaded =
            _saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool complete) { AllDataLoaded(complete); });
    if (_packsActivation)
        _onPackAdded = _packsActivation->OnPackAdded.Subscribe([this](const PackRecord& record) { PackAdded(record); });
}

void EventsSearchLogic::OnDestroyed() {
    _onAllDataLoaded.Disconnect();
    _onPackAdded.Disconnect();
}

void EventsSearchLogic::BuildLookups() {
    _idToPackSettings.clear();
    _idToEventSettings.clear();
    if (!_events)
        return;
    for (const std::shared_ptr<Settings::EventsPackSettings>& pack : _events->settings.packs) {
        if (!pack)
            continue;
        // The script's reader leaves duplicates out already; a script put together in code may still hold
        // one, and the packs after it must stay findable, or their saved records would be dropped at load.
        if (!_idToPackSettings.emplace(pack->packId, pack).second) {
            platform::Log::Error(
                fmt::format("The story script has a second pack \"{0}\"; it is left out", pack->packId), this);
            // Skipping the whole pack also keeps its events out, which would otherwise be
            // registered under the first pack's id.
            continue;
        }
        // The key joins both ids, so two packs may each have an event "a"; within one pack the
        // first event of an id wins.
        for (const std::shared_ptr<Settings::EventSettings>& event : pack->events)
            if (event && !_idToEventSettings.emplace(Data::PackAndEventId(pack->packId, event->id), event).second)
                platform::Log::Error(
                    fmt::format("The story pack \"{0}\" has a second event \"{1}\"", pack->packId, event->id), this);
    }
}

std::shared_ptr<Settings::EventsPackSettings> EventsSearchLogic::GetPackSettings(const std::string& packId) const {
    const auto found = _idToPackSettings.find(packId);
    return found == _idToPackSettings.end() ? nullptr : found->second;
}

std::shared_ptr<Settings::EventSettings> EventsSearchLogic::GetEventSettings(const std::string& packId,
                                                                             const std::string& eventId) const {
    const auto found = _idToEventSettings.find(Data::PackAndEventId(packId, eventId));
    return found == _idToEventSettings.end() ? nullptr : found->second;
}

EventsSearchLogic::PackRecord EventsSearchLogic::GetPackData(const std::string& packId) const {
    const auto found = _idToPackData.find(packId);
    return found == _idToPackData.end() ? nullptr : found->second;
}

// Vacated places are left out, and the result is a separate list, so a caller can start or
// complete packs while walking it.
std::vector<EventsSearchLogic::PackRecord> EventsSearchLogic::GetActivePacks() const {
    std::vector<PackRecord> active;
    for (const PackRecord& record : _activePacks)
        if (record)
            active.push_back(record);
    return active;
}

void EventsSearchLogic::AllDataLoaded(bool) {
    if (!_events)
        return;
    // If two records share an id, the later one stays in the map.
    for (const PackRecord& record : std::vector<PackRecord>(_events->packs)) {
        if (!record)
            continue;
        _idToPackData[record->id] = record;
        if (record->IsActive())
            AddActive(record);
    }
}

void EventsSearchLogic::PackAdded(const PackRecord& record) {
    if (!record)
        return;
    _idToPackData[record->id] = record;
    // Tests for completion rather than for IsActive, so a record announced before its activeTicks
    // is set still enters the set. A completed record leaves the set but can still be found by id.
    if (!record->IsComplete())
        AddActive(record);
    else
        RemoveActive(record);
}

void EventsSearchLogic::AddActive(const PackRecord& record) {
    // Compares the record objects, not their ids, so announcing the same record again does not
    // give it a second place.
    if (std::find(_activePacks.begin(), _activePacks.end(), record) != _activePacks.end())
        return;
    // With places A, B, C, removing A and then B vacates 0 and 1. D then takes 1 and E takes 0,
    // which gives E, D, C.
    if (!_vacatedPlaces.empty()) {
        _activePacks[_vacatedPlaces.back()] = record;
        _vacatedPlaces.pop_back();
        return;
    }
    _activePacks.push_back(record);
}

void EventsSearchLogic::RemoveActive(const PackRecord& record) {
    const auto found = std::find(_activePacks.begin(), _activePacks.end(), record);
    if (found == _activePacks.end())
        return;
    // The place is emptied rather than erased, since erasing would shift the later places and make
    // the stored indexes point at other records.
    found->reset();
    _vacatedPlaces.push_back(static_cast<size_t>(found - _activePacks.begin()));
}

} // namespace Events::Logic
