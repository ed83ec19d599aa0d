/*
 * Moves pack records between the facade's live list and the save root when the save feature raises
 * its save and load events. Both directions create new record objects, though the events inside
 * them stay shared with the source. A load empties the legacy lists, takes over the saved records
 * and then checks them against the script, so the search lookups must be built before it.
 */
#include "meta/events/EventsSaveAndLoadDataLogic.h"

#include "meta/events/EventsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"
#include "meta/events/EventsStoredData.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Events::Logic {

void EventsSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoadData)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

// The handlers capture this object, so they are disconnected before it goes away.
void EventsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void EventsSaveAndLoadDataLogic::SaveData() {
    if (!_events || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->events;
    if (!record)
        record = std::make_shared<Data::EventsStoredData>();
    // Copies, so that the saved root does not change with the live records after the save.
    record->packs.clear();
    for (const std::shared_ptr<Data::EventsPackData>& pack : _events->packs)
        if (pack)
            record->packs.push_back(std::make_shared<Data::EventsPackData>(*pack));
}

void EventsSaveAndLoadDataLogic::LoadData(bool isComplete) {
    // A load reported as incomplete leaves both the live records and the legacy lists untouched.
    if (!isComplete || !_events || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->events;
    // The two transfers below dereference this record without a check, so it must exist first.
    if (!record)
        record = std::make_shared<Data::EventsStoredData>();
    // The order matters: two ids in completeEvents become two entries in completeEventsDatas, and
    // the next call clears them. The other way round, those entries would stay in the record.
    TransferToCompleteEventsDatas();
    TransferToEventsPacks();
    // An empty saved list leaves the live records as they are.
    if (!record->packs.empty()) {
        _events->packs.clear();
        for (const std::shared_ptr<Data::EventsPackData>& pack : record->packs)
            if (pack)
                _events->packs.push_back(std::make_shared<Data::EventsPackData>(*pack));
    }
    // Without the script's lookups nothing can tell a retired pack, so every record stays.
    if (!_events->search)
        return;
    // The loop walks a copy because dropping a record shifts the live list.
    const std::vector<std::shared_ptr<Data::EventsPackData>> loaded = _events->packs;
    const std::vector<std::string>& broken = _events->settings.leftOutPackIds;
    for (const std::shared_ptr<Data::EventsPackData>& pack : loaded) {
        if (_events->search->GetPackSettings(pack->id))
            continue;
        // Asked only after the lookup has failed: the id of a duplicated pack is in this list too,
        // but its kept copy is found above and plays normally.
        if (std::find(broken.begin(), broken.end(), pack->id) != broken.end()) {
            platform::Log::Warning(
                fmt::format("The story pack \"{0}\" is broken in the script; its saved record is kept, not played",
                            pack->id),
                this);
            continue;
        }
        platform::Log::Warning(
            fmt::format("The saved story pack \"{0}\" is not in the script any more; its record is dropped", pack->id),
            this);
        std::erase(_events->packs, pack);
    }
}

void EventsSaveAndLoadDataLogic::TransferToCompleteEventsDatas() {
    Data::EventsStoredData& record = *_saveAndLoadData->data->events;
    if (record.completeEvents.empty())
        return;
    for (const std::string& id : record.completeEvents)
        record.completeEventsDatas.push_back(Data::EventData{id, 0});
    record.completeEvents.clear();
}

void EventsSaveAndLoadDataLogic::TransferToEventsPacks() {
    Data::EventsStoredData& record = *_saveAndLoadData->data->events;
    // Older saves kept single events; progress is kept per pack now, so nothing of them carries over.
    if (!record.completeEventsDatas.empty())
        record.completeEventsDatas.clear();
}

} // namespace Events::Logic
