// The story's facade: the authored script, the record of every pack that has been started or completed
// (in order of creation), the repair flag and the story's logics. Other features read the script and the
// records here and ask about packs through IsPackActive, IsPackComplete and GetPackData (handed on to
// IStoryPacks, the pack logic; without it each such call logs once, no pack is active or complete and none
// has a record) or through the lookups in `search`.
#pragma once

#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsAtStartLogic.h"
#include "meta/events/EventsConditionsLogic.h"
#include "meta/events/EventsPackData.h"
#include "meta/events/EventsResultsLogic.h"
#include "meta/events/EventsSearchLogic.h"
#include "meta/events/EventsSettings.h"
#include "meta/events/IStoryPacks.h"
#include "meta/events/PacksActivationAndCompletionLogic.h"

#include "resources/experience/ILevelUpVisitors.h"

#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Events {

class EventsFeature : public framework::SingleBehaviour, public Experience::IStoryArrivals {
public:
    Settings::EventsSettings settings;
    // Every pack record, in order of creation.
    std::vector<std::shared_ptr<Data::EventsPackData>> packs;
    // True only while the start-up repair runs its silent passes.
    bool isFixingEvents = false;
    framework::Inject<Logic::EventsAtStartLogic> atStart{this};
    framework::Inject<Logic::EventsConditionsLogic> conditions{this};
    framework::Inject<Logic::EventsResultsLogic> results{this};
    framework::Inject<Logic::PacksActivationAndCompletionLogic> packsActivation{this};
    framework::Inject<Logic::EventsSearchLogic> search{this};

    // The pack exists, has been activated and is not complete.
    bool IsPackActive(const std::string& packId) const;
    // The pack exists and is complete.
    bool IsPackComplete(const std::string& packId) const;
    // The pack's record; none for an id without a record.
    std::shared_ptr<const Data::EventsPackData> GetPackData(const std::string& packId) const;
    // The first speaker of a bubble dialog is read from the dialogs; without them those dialogs name nobody.
    std::vector<Room::Data::EnumCharacter> CharactersArrivingAtLevel(int32_t level) const override;

private:
    const IStoryPacks* Packs(const char* operation) const {
        return _missing.Find(_packs, operation, "IStoryPacks", this);
    }

    framework::Inject<IStoryPacks> _packs{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::MissingImplementation _missing{"EventsFeature"};
};

} // namespace Events
