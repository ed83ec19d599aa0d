/*
 * Reads the room's timings from the packaged JSON, logging a failure and answering with zeros
 * instead of stopping the caller.
 */
#include "meta/room/RoomSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Room::Settings {

RoomSettings RoomSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    RoomSettings settings;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("Room settings \"{0}\" are missing; every room timing is 0", PackagedPath));
        return settings;
    }
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("Room settings \"{0}\" could not be read: {1}", PackagedPath, error));
        // A fresh value, because the failed read may already have filled some fields of settings.
        return {};
    }
    return settings;
}

} // namespace Room::Settings
