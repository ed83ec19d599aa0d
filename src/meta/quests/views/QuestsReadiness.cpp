/*
 * Judges quest rows against the items on the boards, reading the features passed in and keeping no
 * state of its own. RowsInProgress supplies rows of the kind GetCompleteQuests filters, while
 * CountItems builds the tallies that CardCanBeCompleted checks. The two rules can disagree about
 * one quest: an item on another board counts for the card but not for GetCompleteQuests.
 */
#include "meta/quests/views/QuestsReadiness.h"

#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"

#include <algorithm>

namespace Quests::Views {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::ItemTypeAndLevel;
using Settings::QuestSettings;

namespace {

// A record may have no data, so that is tested before needRepair is read.
bool Usable(const Items::Data::BoardItem& item) {
    return item.data && !item.data->needRepair;
}

} // namespace

std::vector<QuestSettings> QuestsReadiness::GetCompleteQuests(const std::vector<QuestSettings>& rows,
                                                              const Items::Logic::ItemsFeature& items) {
    std::vector<QuestSettings> result;
    for (const QuestSettings& row : rows) {
        // Without this skip an empty body would pass the loop below with complete still true and
        // be reported.
        if (row.body.empty())
            continue;
        std::vector<const Items::Data::BoardItem*> picked;
        bool complete = true;
        for (const ItemTypeAndLevel& entry : row.body) {
            const Items::Data::BoardItem* found = nullptr;
            // Items are told apart by address: a body asking twice for one kind, with one such
            // item on the board, fails at its second entry. This relies on GetRecords giving
            // access to the same stored records on each call, not to copies.
            for (const Items::Data::BoardItem& item :
                 items.GetRecords(EnumField::Main, entry, EnumItemAccessState::Opened))
                if (Usable(item) && std::find(picked.begin(), picked.end(), &item) == picked.end()) {
                    found = &item;
                    break;
                }
            if (!found) {
                complete = false;
                break;
            }
            picked.push_back(found);
        }
        if (complete)
            result.push_back(row);
    }
    return result;
}

std::vector<QuestItemProgress> QuestsReadiness::CountItems(const QuestSettings& row,
                                                           const Items::Logic::ItemsFeature& items) {
    std::vector<QuestItemProgress> progress;
    for (const ItemTypeAndLevel& entry : row.body) {
        // A body of A, B, A gives A with need 2 and then B with need 1.
        auto found = std::find_if(progress.begin(), progress.end(),
                                  [&](const QuestItemProgress& p) { return p.identity == entry; });
        if (found == progress.end())
            progress.push_back({entry, 1, 0});
        else
            ++found->need;
    }
    for (const EnumField field : items.AllFields())
        for (const Items::Data::BoardItem& item : items.GetRecords(field, EnumItemAccessState::Opened)) {
            if (!Usable(item))
                continue;
            // Identities are distinct in progress, so an item raises one tally at most; have is
            // not capped and may exceed need.
            for (QuestItemProgress& p : progress)
                if (p.identity == item.data->typeAndLevel)
                    ++p.have;
        }
    return progress;
}

// all_of is true for an empty range, hence the separate test for a row without a body.
bool QuestsReadiness::CardCanBeCompleted(const std::vector<QuestItemProgress>& progress) {
    return !progress.empty() &&
           std::all_of(progress.begin(), progress.end(), [](const QuestItemProgress& p) { return p.have >= p.need; });
}

std::vector<QuestSettings> QuestsReadiness::RowsInProgress(const QuestsFeature& quests) {
    std::vector<QuestSettings> rows;
    for (const Data::QuestData& quest : quests.GetQuestDatas(Data::EnumQuestState::InProgress))
        if (const QuestSettings* row = quests.GetQuestSettings(quest.id))
            rows.push_back(*row);
    return rows;
}

// One non-daily quest settles the mark at once, while a daily match is only remembered, since a
// later quest in the list may still turn it green.
EnumQuestItemMark QuestsReadiness::GetMark(const QuestsFeature& quests, ItemTypeAndLevel identity) {
    bool daily = false;
    for (const Data::QuestData& quest : quests.GetQuestDatas(Data::EnumQuestState::InProgress)) {
        const QuestSettings* row = quests.GetQuestSettings(quest.id);
        if (!row || std::find(row->body.begin(), row->body.end(), identity) == row->body.end())
            continue;
        if (!row->isDaily)
            return EnumQuestItemMark::Green;
        daily = true;
    }
    return daily ? EnumQuestItemMark::Blue : EnumQuestItemMark::None;
}

} // namespace Quests::Views
