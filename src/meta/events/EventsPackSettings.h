// One authored story pack: its id (a "d<day>-..." id carries the story day the room takes when the pack
// becomes active), whether it is the script's last pack, whether its events need the pack already active
// (skipPack), the packs that must be neither active nor complete for its events to complete, its events in
// order (never empty; the first starts the pack) and its parameters ("parallel-world").
#pragma once

#include "meta/events/EventSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace Events::Settings {

struct EventsPackSettings {
    // The one pack parameter in use: completing such a pack returns the player to the Main world.
    static constexpr const char* ParallelWorldParameter = "parallel-world";

    EventsPackSettings() = default;
    explicit EventsPackSettings(std::string id) : packId(std::move(id)) {}

    std::string packId;
    bool isLastPack = false;
    bool skipPack = false;
    std::vector<std::string> inactivePacks;
    // Shared with the records of the packs started from them.
    std::vector<std::shared_ptr<EventSettings>> events;
    std::vector<std::string> parameters;

    template <class V> void Fields(V& v) {
        v("packId", packId);
        v("isLastPack", isLastPack);
        v("skipPack", skipPack);
        v("inactivePacks", inactivePacks);
        v("events", events);
        v("parameters", parameters);
    }
};

} // namespace Events::Settings
