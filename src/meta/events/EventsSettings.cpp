/*
 * Turns the script's text into settings and filters them, so that the packs left have a unique,
 * non-empty id and at least one event, with no null events and no repeated event ids. Reading from
 * the package only fetches the text and hands it on to the common parsing path. Problems are
 * logged, and the caller gets the packs that remain, possibly none.
 */
#include "meta/events/EventsSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <set>

namespace Events::Settings {

EventsSettings EventsSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("The story script \"{0}\" is missing; the story has no packs", PackagedPath));
        return {};
    }
    return FromText(text, PackagedPath);
}

EventsSettings EventsSettings::FromText(const std::string& text, const std::string& sourceName) {
    EventsSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("The story script \"{0}\" could not be read: {1}", sourceName, error));
        // What could be read stays, once the broken packs are out.
    }
    settings.LeaveOutBrokenPacks(sourceName);
    return settings;
}

void EventsSettings::LeaveOutBrokenPacks(const std::string& sourceName) {
    std::vector<std::shared_ptr<EventsPackSettings>> kept;
    std::set<std::string> ids;
    for (size_t index = 0; index < packs.size(); ++index) {
        const std::shared_ptr<EventsPackSettings>& pack = packs[index];
        // The index counts places in the list as read, including packs already left out. A null
        // pack or one without an id has nothing to remember.
        auto leaveOut = [&](const std::string& why) {
            platform::Log::Error(fmt::format("The story script \"{0}\": pack {1} ({2}) is left out: {3}", sourceName,
                                             index, pack ? pack->packId : std::string("null"), why));
            if (pack && !pack->packId.empty())
                leftOutPackIds.push_back(pack->packId);
        };
        if (!pack) {
            leaveOut("it is empty");
            continue;
        }
        if (pack->packId.empty()) {
            leaveOut("it has no id");
            continue;
        }
        // Only kept packs are in ids. If the first "x" has no events and the second is sound, the
        // second is kept, while "x" is also remembered as left out.
        if (ids.count(pack->packId)) {
            leaveOut("an earlier pack has the same id");
            continue;
        }
        if (pack->events.empty()) {
            leaveOut("it has no events");
            continue;
        }
        std::set<std::string> eventIds;
        std::string broken;
        // Stops at the first fault, so each broken pack is logged once: ids a, b, a fail at the
        // third event.
        for (const std::shared_ptr<EventSettings>& event : pack->events) {
            if (!event)
                broken = "one of its events is empty";
            else if (!eventIds.insert(event->id).second)
                broken = "two of its events have the id \"" + event->id + "\"";
            if (!broken.empty())
                break;
        }
        if (!broken.empty()) {
            leaveOut(broken);
            continue;
        }
        ids.insert(pack->packId);
        kept.push_back(pack);
    }
    // Replaced only after the loop, which reads its packs by reference from the old list.
    packs = std::move(kept);
}

} // namespace Events::Settings
