/*
 * Loads the skin table from packaged JSON and answers lookups by event id and by currency. A
 * failed load gives an empty config, so both lookups then report nothing found and callers fall
 * back to their own look.
 */
#include "events/monthly-event/MonthlyEventSkins.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <algorithm>

namespace MonthlyEvent::Settings {

// Returns a pointer into Skins, valid only while that list is neither changed nor destroyed. If
// two skins list the same id, the earlier one wins.
const SkinMonthlyEventSettings* SkinMonthlyEventConfig::GetSkin(const std::string& id) const {
    for (const SkinMonthlyEventSettings& skin : Skins)
        if (std::find(skin.Ids.begin(), skin.Ids.end(), id) != skin.Ids.end())
            return &skin;
    return nullptr;
}

std::string SkinMonthlyEventConfig::GetCurrencyIcon(Shop::Data::EnumCurrencyType type) const {
    // A missing currency is an ordinary case, answered with an empty string that the progress bar
    // takes as its cue to use the shop's sprite.
    const auto found = CurrencyIcons.find(type);
    return found != CurrencyIcons.end() ? found->second : std::string{};
}

SkinMonthlyEventConfig SkinMonthlyEventConfig::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(
            fmt::format("Monthly event skins \"{0}\" are missing; the screens keep their own look", PackagedPath));
        return {};
    }
    SkinMonthlyEventConfig config;
    std::string error;
    if (!platform::json::FromJson(text, config, &error)) {
        platform::Log::Error(fmt::format(
            "Monthly event skins \"{0}\" could not be read: {1}; the screens keep their own look", PackagedPath, error));
        return {};
    }
    return config;
}

} // namespace MonthlyEvent::Settings
