// Reading one authored settings record from the packaged data, for builders that fill a facade's settings.
#pragma once

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <string>

namespace platform::json {

// A missing or broken file leaves the record's own values, with an error naming the file.
template <class T> T ReadPackagedSettings(const PackagedData& package, const char* path) {
    T settings;
    std::string text;
    std::string error;
    if (!package.ReadText(path, text))
        Log::Error(std::string("Settings \"") + path + "\" are missing; the built-in values are used");
    else if (!FromJson(text, settings, &error))
        Log::Error(std::string("Settings \"") + path + "\" are unreadable (" + error +
                   "); the built-in values are used");
    else
        return settings;
    return T{};
}

} // namespace platform::json
