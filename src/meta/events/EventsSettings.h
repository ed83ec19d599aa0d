// The story script, packaged as data/settings/EventsSettings.json: every pack in story order (the first
// starts a new game; every scan in settings order walks this order). Reading it leaves out what the story
// cannot play, each with a logged error: a pack without an id or without events, a second pack of the same
// id, a pack with two events of one id, and a null entry. The ids of packs left out so are remembered: a
// saved record of such a pack is kept as it is (not played) instead of being dropped like the record of a
// pack the script no longer has, so a broken table never costs the player progress.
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
    // Not authored: the ids of the packs left out as broken.
    std::vector<std::string> leftOutPackIds;

    template <class V> void Fields(V& v) { v("packs", packs); }

    // The packaged script; a missing or unreadable file is logged and gives a script without packs.
    static EventsSettings FromPackage(const platform::PackagedData& package);
    static EventsSettings FromText(const std::string& text, const std::string& sourceName);
    // Leaves out, with a logged error each, the packs the story cannot play (see above).
    void LeaveOutBrokenPacks(const std::string& sourceName);
};

} // namespace Events::Settings
