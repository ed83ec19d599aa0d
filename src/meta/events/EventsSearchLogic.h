// The story's lookups: every authored pack by id and every authored event by pack and event id (built when
// the component wakes, before the save loads), the current record of each pack id and the set of active
// records. The active set keeps places: a record entering it takes the most recently vacated place, else a
// new place at the end; the condition scans walk it in that order.
#pragma once

#include "meta/events/EventsPackData.h"
#include "meta/events/EventsPackSettings.h"
#include "meta/events/PackAndEventId.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Events {
class EventsFeature;
}

namespace Events::Logic {

class PacksActivationAndCompletionLogic;

class EventsSearchLogic : public framework::SingleBehaviour {
public:
    using PackRecord = std::shared_ptr<Data::EventsPackData>;

    // The authored pack, or null for a null or unknown id.
    std::shared_ptr<Settings::EventsPackSettings> GetPackSettings(const std::string& packId) const;
    std::shared_ptr<Settings::EventSettings> GetEventSettings(const std::string& packId,
                                                              const std::string& eventId) const;
    // The pack's current record, or null.
    PackRecord GetPackData(const std::string& packId) const;
    // A new array of the active records, in the set's order.
    std::vector<PackRecord> GetActivePacks() const;

    void AllDataLoaded(bool isComplete);
    void PackAdded(const PackRecord& record);
    // Builds the authored lookups from the facade's script; a duplicate pack or event id is logged and the
    // duplicate left out.
    void BuildLookups();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void AddActive(const PackRecord& record);
    void RemoveActive(const PackRecord& record);

    framework::Inject<EventsFeature> _events{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<PacksActivationAndCompletionLogic> _packsActivation{this};
    std::unordered_map<std::string, std::shared_ptr<Settings::EventsPackSettings>> _idToPackSettings;
    std::unordered_map<Data::PackAndEventId, std::shared_ptr<Settings::EventSettings>, Data::PackAndEventIdHash>
        _idToEventSettings;
    std::unordered_map<std::string, PackRecord> _idToPackData;
    // The places of the active set; a vacated place holds null until a record takes it again.
    std::vector<PackRecord> _activePacks;
    std::vector<size_t> _vacatedPlaces;
    framework::Connection _onAllDataLoaded;
    framework::Connection _onPackAdded;
};

} // namespace Events::Logic
