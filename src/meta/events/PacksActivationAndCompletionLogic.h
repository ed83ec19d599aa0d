// The lifecycle of story packs: not started, active, complete. Activating stamps the record with the UTC
// game clock, gives it the authored event list and sets the room's story day from a "d<day>-" id;
// completing stamps it and drops its event list. Every change is announced (OnPackAdded), and, unless
// silent, an activation (OnPackActivated) and a completion (OnPackComplete) too.
#pragma once

#include "meta/events/EventsPackData.h"
#include "meta/events/IStoryPacks.h"
#include "meta/room/RoomFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <memory>
#include <optional>
#include <string>

namespace Events {
class EventsFeature;
}

namespace Events::Logic {

class PacksActivationAndCompletionLogic : public framework::SingleBehaviour, public IStoryPacks {
public:
    using PackRecord = std::shared_ptr<Data::EventsPackData>;

    framework::Event<const PackRecord&> OnPackAdded;
    framework::Event<const PackRecord&> OnPackActivated;
    framework::Event<const PackRecord&> OnPackComplete;

    // Activates the pack unless it is active or complete already; the record either way (null for a pack
    // that is not authored).
    PackRecord ActivatePack(const std::string& packId, bool silent);
    void CompletePack(const std::string& packId, bool silent);
    // Starts an unstarted pack whose first event's conditions hold: silently without the event's results,
    // otherwise by completing that event. True when it started.
    bool TryActivatePack(const std::string& packId, bool silent);
    // Completes an unfinished pack whose last event's conditions hold, without that event's results.
    bool TryCompletePack(const std::string& packId, bool silent);
    bool IsPackActive(const std::string& packId) const override;
    bool IsPackComplete(const std::string& packId) const override;
    std::shared_ptr<const Data::EventsPackData> GetPackData(const std::string& packId) const override;
    void TryChangeDayFromNewActivePack(const std::string& packId);
    // The story day of a pack id: the part before the first "-" without its leading "d"s, as a number.
    static std::optional<int> DayOfPackId(const std::string& packId);

protected:
    void OnStart() override;

private:
    int64_t NowUtcTicks() const;

    framework::Inject<EventsFeature> _events{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Room::RoomFeature> _room{this};
};

} // namespace Events::Logic
