// The two readiness rules of the quests window, kept apart on purpose, and the mark rule shared by the board's
// item markers and the inventory's check marks.
//
// - Completable (the card order and the quests button's check marks): every body entry needs its own distinct
//   item on the main board, opened and not waiting for repair.
// - Card counts (the card's progress texts, its green button and backing): per distinct identity of the body,
//   the opened, not-to-be-repaired items of that identity on every board must reach the count asked.
// - Mark: an item wanted by a quest in progress that is not daily is marked green; one wanted only by daily
//   orders in progress is marked blue.
#pragma once

#include "items/data/EnumQuestItemMark.h"
#include "items/data/ItemTypeAndLevel.h"
#include "meta/quests/QuestSettings.h"

#include <cstdint>
#include <vector>

namespace Items::Logic {
class ItemsFeature;
}

namespace Quests {
class QuestsFeature;
}

namespace Quests::Views {


// One distinct identity of a body: how many the body asks and how many the boards hold.
struct QuestItemProgress {
    Items::Data::ItemTypeAndLevel identity;
    int32_t need = 0;
    int32_t have = 0;
};

struct QuestsReadiness {
    // The rows that can be completed now by the completable rule, in input order.
    static std::vector<Settings::QuestSettings> GetCompleteQuests(const std::vector<Settings::QuestSettings>& rows,
                                                                  const Items::Logic::ItemsFeature& items);
    // The card counts, identities in order of first appearance in the body.
    static std::vector<QuestItemProgress> CountItems(const Settings::QuestSettings& row,
                                                     const Items::Logic::ItemsFeature& items);
    // The card rule: a non-empty body whose every identity has at least as many items as asked.
    static bool CardCanBeCompleted(const std::vector<QuestItemProgress>& progress);
    // The rows of the quests in progress, in the lookup's order, ids without a row left out.
    static std::vector<Settings::QuestSettings> RowsInProgress(const QuestsFeature& quests);
    static EnumQuestItemMark GetMark(const QuestsFeature& quests, Items::Data::ItemTypeAndLevel identity);
};

} // namespace Quests::Views
