// The quests' settings asset, packaged as data/Quests/QuestsSettings.json: the characters' looks, how many
// quests of one type are in progress at a time, every quest row (the main rows followed by the daily rows;
// all lookups use `quests`), the emerald ladder of a bought refresh of the daily orders, the rows of the
// orders reward bar, and the developer Q-key switch. Reading leaves out, with a logged error each, rows
// the quests cannot use: a row without a questId and a second row of the same questId.
#pragma once

#include "meta/quests/OrdersRewardsSettings.h"
#include "meta/quests/QuestSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Quests::Settings {

struct QuestsSettings {
    static constexpr const char* PackagedPath = "Quests/QuestsSettings.json";

    std::vector<CharacterSettings> characters;
    int32_t maxQuestsToShow = 3;
    int32_t maxDialogsToShow = 2;
    int32_t ordersRewardsCount = 5;
    std::vector<QuestSettings> quests;
    // Filled by the table import; not read at run time.
    std::vector<QuestSettings> mainQuests;
    std::vector<QuestSettings> dailyQuests;
    std::vector<int32_t> dailiesRefreshCostInGems;
    std::vector<OrdersRewardsSettings> ordersRewards;
    bool completeQuestWhenQPressed = false;

    template <class V> void Fields(V& v) {
        v("characters", characters);
        v("maxQuestsToShow", maxQuestsToShow);
        v("maxDialogsToShow", maxDialogsToShow);
        v("ordersRewardsCount", ordersRewardsCount);
        v("quests", quests);
        v("mainQuests", mainQuests);
        v("dailyQuests", dailyQuests);
        v("dailiesRefreshCostInGems", dailiesRefreshCostInGems);
        v("ordersRewards", ordersRewards);
        v("completeQuestWhenQPressed", completeQuestWhenQPressed);
    }

    // The packaged asset; a missing or unreadable file is logged and gives settings without quests.
    static QuestsSettings FromPackage(const platform::PackagedData& package);
    static QuestsSettings FromText(const std::string& text, const std::string& sourceName);
    // Leaves out the rows the quests cannot use (see above), each with a logged error.
    void LeaveOutBrokenRows(const std::string& sourceName);
};

} // namespace Quests::Settings
