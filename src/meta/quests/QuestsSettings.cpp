/*
 * Reads the quests' settings from packaged JSON text and filters the quest rows before anyone gets
 * them. FromPackage fetches the text and hands it to FromText, which parses and then filters; a
 * failure at either step is logged and yields default settings.
 */
#include "meta/quests/QuestsSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <unordered_set>

namespace Quests::Settings {

QuestsSettings QuestsSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("Quests settings \"{0}\" are missing; no quest is handed out", PackagedPath));
        return {};
    }
    return FromText(text, PackagedPath);
}

QuestsSettings QuestsSettings::FromText(const std::string& text, const std::string& sourceName) {
    QuestsSettings settings;
    std::string error;
    // Parsing may already have filled some fields when it fails, so a fresh object is returned
    // rather than this one.
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("Quests settings \"{0}\" could not be read: {1}", sourceName, error));
        return {};
    }
    settings.LeaveOutBrokenRows(sourceName);
    return settings;
}

// The first row of an id wins and the order is kept: ids a, empty, b, a become a, b. Only `quests`
// is filtered; mainQuests and dailyQuests stay as read.
void QuestsSettings::LeaveOutBrokenRows(const std::string& sourceName) {
    std::unordered_set<std::string> seen;
    std::vector<QuestSettings> kept;
    kept.reserve(quests.size());
    for (QuestSettings& row : quests) {
        if (row.questId.empty()) {
            platform::Log::Error(
                fmt::format("Quests settings \"{0}\": a row without a questId is left out", sourceName));
            continue;
        }
        if (!seen.insert(row.questId).second) {
            platform::Log::Error(fmt::format("Quests settings \"{0}\": a second row of quest \"{1}\" is left out",
                                             sourceName, row.questId));
            continue;
        }
        // The set holds its own copy of the id, so moving the row away does not disturb later
        // duplicate checks.
        kept.push_back(std::move(row));
    }
    quests = std::move(kept);
}

} // namespace Quests::Settings
