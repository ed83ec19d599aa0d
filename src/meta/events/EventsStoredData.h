// What the main story keeps in the saved game: the records of every started or completed pack, in
// creation order, and the two lists of completed events that older saves carry.
#pragma once

#include "meta/events/EventData.h"
#include "meta/events/EventsPackData.h"

#include <memory>
#include <string>
#include <vector>

namespace Events::Data {

struct EventsStoredData {
    std::vector<std::shared_ptr<EventsPackData>> packs;
    std::vector<std::string> completeEvents;
    std::vector<EventData> completeEventsDatas;

    template <class V> void Fields(V& v) {
        v("packs", packs);
        v("completeEvents", completeEvents);
        v("completeEventsDatas", completeEventsDatas);
    }
};

} // namespace Events::Data
