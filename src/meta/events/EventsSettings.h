// The story script, packaged as data/settings/EventsSettings.json: every pack in story order (the first
// starts a new game; every scan in settings order walks this order). Reading it leaves out what the story
// cannot play, each with a logged error: a pack without an id or without events, a second pack of the same
// id, a pack with two events of one id, and a null entry.
#pragma once

#include "meta/events/EventsPackSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Events::Settings {

struct EventsSettings {
    static constexpr const char* PackagedPath = "settings/EventsSettings.json";

    std::vector<std::shared_ptr<EventsPackSettings>> packs;

    template <class V> void Fields(V& v) { v("packs", packs); }

    // The packaged script; a missing or unreadable file is logged and gives a script without packs.
    static EventsSettings FromPackage(const platform::PackagedData& package);
    static EventsSettings FromText(const std::string& text, const std::string& sourceName);
    // Leaves out, with a logged error each, the packs the story cannot play (see above).
    void LeaveOutBrokenPacks(const std::string& sourceName);
};

} // namespace Events::Settings
