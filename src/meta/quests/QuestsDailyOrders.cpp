// The daily orders of QuestsLogic: packs of Order quests drawn from the daily rows once the story pack
// "chimney" is complete, one pack open at a time, replaced at the first UTC midnight after the last refresh
// or earlier by a refresh bought with emeralds.
#include "meta/quests/QuestsLogic.h"

#include "meta/quests/QuestsFeature.h"

#include "common/RandomHelper.h"
#include "common/TimeHelper.h"
#include "core/time/TimeFeature.h"
#include "meta/events/EventsFeature.h"
#include "resources/experience/ExperienceFeature.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quests::Logic {

using Data::EnumQuestState;
using Data::QuestData;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// With 0 as the time, CheckDailiesRefreshTime never gets past the next midnight, so no refresh by
// time happens.
int64_t QuestsLogic::NowUtc() const {
    return Time::NowUtcOr(_time.Get(), 0);
}

// Lists each pack once, in settings order, without the open one. Both ends of the level range
// count: a row for levels 5 to 10 fits at 10 and not at 11. One fitting row is enough to list its
// pack.
std::vector<std::string> QuestsLogic::DrawablePackIds() const {
    const QuestsFeature& quests = *_quests;
    const int32_t level = PlayerLevel();
    std::vector<std::string> packIds;
    for (const Settings::QuestSettings& row : quests.settings.quests) {
        if (!row.isDaily || level < row.playerLevelsRange.x || level > row.playerLevelsRange.y)
            continue;
        if (row.id != quests.currentDailyPackId && !Contains(packIds, row.id))
            packIds.push_back(row.id);
    }
    return packIds;
}

void QuestsLogic::TryGenerateDailyQuests(bool byTime) {
    if (!_quests || !_events || !_events->IsPackComplete(DailiesPackId) || IsDailyOrderOpen())
        return;
    QuestsFeature& quests = *_quests;
    std::vector<std::string> packIds = DrawablePackIds();
    std::string chosen;
    if (packIds.empty()) {
        // Only the open pack fits the player's level (or none does). At midnight the player gets it again
        // rather than no orders for a day; a bought refresh is never sold in this case (see
        // IsDailiesRefreshForSale), so it draws nothing.
        const bool openFits = !quests.currentDailyPackId.empty() &&
                              std::any_of(quests.settings.quests.begin(), quests.settings.quests.end(),
                                          [&](const Settings::QuestSettings& row) {
                                              return row.isDaily && row.id == quests.currentDailyPackId &&
                                                     PlayerLevel() >= row.playerLevelsRange.x &&
                                                     PlayerLevel() <= row.playerLevelsRange.y;
                                          });
        if (!byTime || !openFits)
            return;
        chosen = quests.currentDailyPackId;
    } else {
        // Packs not used yet go first, in settings order: with a, b and c drawable and a and b
        // used, c is chosen. Once all of them are used, one is picked at random.
        auto fresh = std::find_if(packIds.begin(), packIds.end(), [&](const std::string& id) {
            return !Contains(quests.completeDailyQuestsPacksIds, id);
        });
        chosen = fresh != packIds.end() ? *fresh : Helpers::RandomHelper::Random(packIds);
    }
    const Settings::QuestSettings* first = nullptr;
    for (const Settings::QuestSettings& row : quests.settings.quests) {
        if (!row.isDaily || row.id != chosen)
            continue;
        if (!first)
            first = &row;
        // The whole pack is requested, whatever the level range of its other rows. The orders
        // enter the list only at the next drain.
        quests.PostQuestChange({row.questId, EnumQuestState::InProgress});
    }
    // Set only after a pack was chosen. While it is false, CompleteQuests tries the draw again
    // after a completion, and the midnight check stays idle.
    quests.dailiesCanBeGenerated = true;
    quests.lastRefreshDailyQuestsTicks = NowUtc();
    quests.currentDailyPackId = first->id;
    quests.currentDailyPack = first->pack;
    quests.dailiesWereUpdatedByTime = byTime;
}

// Asks for the same story pack as TryGenerateDailyQuests and for a pack other than the current
// one, so the draw after a purchase has something to choose from.
bool QuestsLogic::IsDailiesRefreshForSale() const {
    if (!_quests || _quests->settings.dailiesRefreshCostInGems.empty() || !_quests->dailiesCanBeGenerated)
        return false;
    return _events && _events->IsPackComplete(DailiesPackId) && !DrawablePackIds().empty();
}

void QuestsLogic::RefreshDailyTasks(bool byTime) {
    if (!_quests)
        return;
    if (!byTime && !IsDailiesRefreshForSale()) {
        platform::Log::Error("A refresh of the daily orders was bought although none is for sale; nothing changes",
                             this);
        return;
    }
    QuestsFeature& quests = *_quests;
    // Stamped before the draw, which may find no pack: otherwise the midnight check would pass
    // again on every frame.
    quests.lastRefreshDailyQuestsTicks = NowUtc();
    quests.dailiesRefreshesCount = byTime ? 0 : quests.dailiesRefreshesCount + 1;
    // A copy, because RemoveQuest below edits the lookup that GetQuestDatas refers to.
    const std::vector<QuestData> open = quests.GetQuestDatas(EnumQuestState::InProgress);
    for (const QuestData& quest : open) {
        const Settings::QuestSettings* row = quests.GetQuestSettings(quest.id);
        if (!row || !row->isDaily)
            continue;
        if (!Contains(quests.completeDailyQuestsPacksIds, row->id))
            quests.completeDailyQuestsPacksIds.push_back(row->id);
        // The open orders must go before the draw, which gives up while a daily order is open. It
        // also lets the same pack come back at midnight, since a request for a quest already in
        // progress is a no-op.
        RemoveQuest(quest);
    }
    TryGenerateDailyQuests(byTime);
}

// Runs every frame from OnUpdate, which has checked _quests. After a refresh at 23:50 UTC the next
// is due ten minutes later. Several days away still give one refresh, because the stamp moves to
// the current time.
void QuestsLogic::CheckDailiesRefreshTime() {
    QuestsFeature& quests = *_quests;
    if (!quests.dailiesCanBeGenerated || NowUtc() <= Helpers::TimeHelper::NextDay00(quests.lastRefreshDailyQuestsTicks))
        return;
    quests.dailiesRefreshesCount = 0;
    RefreshDailyTasks(true);
}

// Erases from the list only. The lookups keep the finished order, and ChangeQuests adds it as a
// new entry when its pack is drawn again.
void QuestsLogic::RemoveAllCompleteDailies() {
    if (!_quests)
        return;
    auto& list = _quests->quests;
    const std::vector<QuestData> copy = list;
    for (const QuestData& entry : copy) {
        if (entry.state != EnumQuestState::Complete)
            continue;
        const Settings::QuestSettings* row = _quests->GetQuestSettings(entry.id);
        if (!row || !row->isDaily)
            continue;
        auto found = std::find(list.begin(), list.end(), entry);
        if (found != list.end())
            list.erase(found);
    }
}

} // namespace Quests::Logic
