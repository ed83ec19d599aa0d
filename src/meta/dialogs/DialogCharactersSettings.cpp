/*
 * Loads the dialog characters' pictures from their packaged JSON file; on either failure it logs
 * an error and hands back settings without characters, so a caller needs no error check of its
 * own.
 */
#include "meta/dialogs/DialogCharactersSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Dialogs::Settings {

DialogCharactersSettings DialogCharactersSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    DialogCharactersSettings settings;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(
            fmt::format("The dialog characters \"{0}\" are missing; no character appears in dialogs", PackagedPath));
        return settings;
    }
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("The dialog characters \"{0}\" could not be read: {1}", PackagedPath, error));
        // A fresh value, because a failed parse may already have filled part of settings.
        return {};
    }
    return settings;
}

} // namespace Dialogs::Settings
