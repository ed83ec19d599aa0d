// The state of one story pack that has been started or completed. Active: activeTicks set and completeTicks
// 0; complete: completeTicks set. Ticks are 100-nanosecond counts of the UTC game clock. The event list is
// the authored one the pack was activated with, shared with the script; it is cleared on completion.
#pragma once

#include "meta/events/EventSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Events::Data {

struct EventsPackData {
    EventsPackData() = default;
    EventsPackData(std::string packId, std::vector<std::string> packParameters)
        : id(std::move(packId)), parameters(std::move(packParameters)) {}

    std::string id;
    int64_t activeTicks = 0;
    int64_t completeTicks = 0;
    std::vector<std::shared_ptr<Settings::EventSettings>> events;
    std::vector<std::string> parameters;

    bool IsActive() const { return activeTicks != 0 && completeTicks == 0; }
    bool IsComplete() const { return completeTicks != 0; }

    template <class V> void Fields(V& v) {
        v("id", id);
        v("activeTicks", activeTicks);
        v("completeTicks", completeTicks);
        v("events", events);
        v("parameters", parameters);
    }
};

} // namespace Events::Data
