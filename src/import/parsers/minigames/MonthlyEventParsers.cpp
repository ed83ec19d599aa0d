/*
 * Turns the rows of four tables into settings. Each parser builds its result in a local container
 * and moves it into Settings() only when no error was logged, so one run can report many bad cells
 * and still leave the old settings whole. Three parsers fill maps keyed by id; MonthlyEventParser
 * reads those maps back from the store and copies the entries its rows name into each event.
 * Because these are copies, a changed lookup map reaches the events only when the events table is
 * parsed again.
 */
#include "import/parsers/minigames/MonthlyEventParsers.h"

#include "platform/json/Fields.h"
#include "wallet/currency/EnumCurrencyType.h"
#include "shop/purchases/EnumProduct.h"
#include "tools/StringToTypeConverter.h"
#include "import/parsers/minigames/MiniGameCells.h"

namespace Tools::Import::MiniGames {

using namespace MonthlyEvent::Settings;
using Items::Data::ItemTypeAndLevel;
using Items::Data::ItemWithCount;
using Shop::Data::EnumCurrencyType;

// Pairs the two cells by position and goes on after a bad piece, so one call can report several.
// Good pieces are appended even when others fail, so a caller must look at badPieces before it
// keeps rewards.
void ReadRewardList(const StringToTypeConverter& stringToType, const std::string& rawReward,
                    const std::string& rawCountReward, std::vector<ItemWithCount>& rewards,
                    std::vector<std::string>& badPieces) {
    if (rawReward.empty())
        return;
    if (rawCountReward.empty()) {
        // A reward without a count would pay nothing.
        badPieces.push_back(rawReward + " (no count)");
        return;
    }
    const std::vector<std::string> pieces = SplitKeepingEmpty(rawReward, ',');
    const std::vector<std::string> counts = SplitKeepingEmpty(rawCountReward, ',');
    // Surplus counts are only reported; the loop below runs over the rewards, so they are not
    // read.
    if (counts.size() > pieces.size())
        badPieces.push_back(rawCountReward + " (more counts than rewards)");
    for (size_t i = 0; i < pieces.size(); ++i) {
        ItemWithCount entry;
        const std::string& piece = pieces[i];
        // Item texts ("3-Apple") start with their level, never a currency's number.
        const bool currency = piece.find('-') == std::string::npos && ReadEnum(piece, entry.currency);
        if (!currency && !ReadItem(stringToType, piece, entry.item)) {
            badPieces.push_back(piece);
            continue;
        }
        entry.count = 1;
        // Fewer counts than rewards is accepted, and the missing ones stay 1: "Coins,3-Apple" with
        // "50" gives 50 Coins and one 3-Apple.
        if (i < counts.size() && (!ReadWholeNumber(counts[i], entry.count) || entry.count <= 0)) {
            badPieces.push_back(piece + " count " + counts[i]);
            continue;
        }
        rewards.push_back(entry);
    }
}

// Builds each track by inserting its steps at the index given in the number column, so row order
// matters: every number is checked against the steps placed so far.
void MonthlyEventRewardsParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<MonthlyEventRewardRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::map<std::string, std::vector<MonthlyEventRewardSettings>> tracks;
    for (size_t i = 0; i < rows.size(); ++i) {
        const MonthlyEventRewardRawData& row = rows[i];
        // Rows without an id are passed over with no error; row ids still match the spreadsheet
        // because they come from i, not from a count of kept rows.
        if (row.id.empty())
            continue;
        const std::string rowId = RowId(i);
        MonthlyEventRewardSettings step;
        step.TargetReward = row.targetReward;
        // The step is still placed after this error, so later rows of the track are checked
        // against its full length.
        if (row.targetReward < 0)
            LogCellError(table, rowId, "targetReward", std::to_string(row.targetReward));
        ParseReward(row.simpleRewards, row.simpleRewardsCount, step.SimpleRewards, table, rowId, "simpleReward");
        ParseReward(row.seasonPassRewards, row.seasonPassCount, step.SeasonPassRewards, table, rowId,
                    "seasonPassReward");
        auto track = tracks.find(row.id);
        if (track == tracks.end()) {
            // The first row of an id opens the track whatever its number says; even 5 lands at
            // index 0.
            tracks[row.id].push_back(std::move(step));
        } else if (row.number >= 0 && static_cast<size_t>(row.number) <= track->second.size()) {
            // A number equal to the track's size appends, and a smaller one pushes the steps from
            // there back instead of replacing any. Rows A, B, C numbered 0, 1, 1 end up as A, C,
            // B; a number of 4 after them would be an error.
            track->second.insert(track->second.begin() + row.number, std::move(step));
        } else {
            LogCellError(table, rowId, "number",
                         std::to_string(row.number) + " (track " + row.id + " has " +
                             std::to_string(track->second.size()) + " steps)");
        }
    }
    if (ParseLoggedError())
        return;
    // The whole map is replaced, so tracks the table no longer lists disappear.
    Settings().Rewards = std::move(tracks);
    SettingsSetDirty();
}

void MonthlyEventDailyRewardsParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<MonthlyEventDailyRewardRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::map<std::string, std::vector<DailyRewardData>> lists;
    for (size_t i = 0; i < rows.size(); ++i) {
        const MonthlyEventDailyRewardRawData& row = rows[i];
        const std::string rowId = RowId(i);
        if (row.id.empty()) {
            LogCellError(table, rowId, "id", "");
            continue;
        }
        // Days count from 1. The check also protects the cast below, where day 0 would wrap to a
        // huge index.
        if (row.day < 1) {
            LogCellError(table, rowId, "day", std::to_string(row.day));
            continue;
        }
        DailyRewardData entry;
        entry.day = row.day;
        ParseReward(row.reward, row.count, entry.rewards, table, rowId, "reward");
        std::vector<DailyRewardData>& list = lists[row.id];
        // A later row for an earlier day moves in front of it.
        const size_t at = static_cast<size_t>(row.day - 1);
        // Day 2 arriving first is appended at index 0, as the list is still empty; day 1 then goes
        // in at index 0, ahead of it.
        if (at < list.size())
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        else
            list.push_back(std::move(entry));
    }
    if (ParseLoggedError())
        return;
    Settings().Rewards = std::move(lists);
    SettingsSetDirty();
}

void MonthlyEventProbabilityParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<MonthlyEventProbabilityRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    // Each row replaces or adds its id; ids the table no longer lists are kept.
    std::map<std::string, ProbabilityCreateItem> items = Settings().Items;
    for (size_t i = 0; i < rows.size(); ++i) {
        const MonthlyEventProbabilityRawData& row = rows[i];
        const std::string rowId = RowId(i);
        ProbabilityCreateItem item;
        item.Id = row.id;
        item.StartLevel = row.startLevel;
        item.EndLevel = row.endLevel;
        if (row.id.empty())
            LogCellError(table, rowId, "id", "");
        // Both ends belong to a valid pair, so 5 to 5 is accepted, while 5 to 4 or a negative
        // start is logged.
        if (row.startLevel < 0 || row.endLevel < row.startLevel)
            LogCellError(table, rowId, "endLevel",
                         std::to_string(row.startLevel) + " to " + std::to_string(row.endLevel));
        // A percentage with a decimal point only, whatever the machine's locale.
        if (!ReadNumberInRange(row.probability, 0.0f, 100.0f, item.Probability))
            LogCellError(table, rowId, "probability", row.probability);
        // When an id occurs twice in the table, the later row wins.
        items[row.id] = std::move(item);
    }
    if (ParseLoggedError())
        return;
    Settings().Items = std::move(items);
    SettingsSetDirty();
}

void MonthlyEventParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<MonthlyEventRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    MonthlyEventRewardConfig tracks;
    DailyRewardsSettings dailies;
    ProbabilitiesCreateItemsSettings chances;
    // The lookup tables must have reached the store before this one is parsed, since an id not
    // found in these maps is logged as a bad cell.
    Store().Read(MonthlyEventRewardConfig::File, tracks, Log());
    Store().Read(DailyRewardsSettings::File, dailies, Log());
    Store().Read(ProbabilitiesCreateItemsSettings::File, chances, Log());

    // Members the table does not hold (authored by hand) are kept from the event of the same id.
    std::map<std::string, std::string> previous;
    // Each event is kept as JSON so that it can be laid under the new row's values; emplace keeps
    // the first of two events that share an id.
    for (const MonthlyEventSettings& event : Settings().Events)
        previous.emplace(event.Id, platform::json::ToPlainJson(event));

    std::vector<MonthlyEventSettings> events;
    for (size_t i = 0; i < rows.size(); ++i) {
        const MonthlyEventRawData& row = rows[i];
        const std::string rowId = RowId(i);
        MonthlyEventSettings event;
        if (const auto kept = previous.find(row.id); kept != previous.end())
            platform::json::FromJson(kept->second, event);
        // Every member the table holds is set from the row, the lists from empty.
        event.Rewards.clear();
        event.ProbabilityCreateItems.clear();
        event.ItemProgress.clear();
        event.DailyRewards.clear();
        event.Item = {};
        // Without this reset, an empty purchaseKeySeasonPass cell would leave the previous event's
        // product in place.
        event.PurchaseKeySeasonPass = Purchases::Data::EnumProduct::None;
        event.Id = row.id;
        if (row.id.empty())
            LogCellError(table, rowId, "id", "");
        event.StartDate = row.start;
        event.EndDate = row.end;
        // Asked only after both dates are set from the row; a result of 0 counts as an unusable
        // date.
        if (event.Start() == 0)
            LogCellError(table, rowId, "start", row.start);
        // The two are compared only when the start is usable, so a bad start does not also blame
        // the end cell. An end equal to the start is refused.
        if (event.End() == 0 || (event.Start() != 0 && event.End() <= event.Start()))
            LogCellError(table, rowId, "end", row.end);
        event.SeasonPassCountInventorySlot = row.seasonPassCountInventorySlot;
        if (row.seasonPassCountInventorySlot < 0)
            LogCellError(table, rowId, "seasonPassCountInventorySlot",
                         std::to_string(row.seasonPassCountInventorySlot));
        event.MinPlayerLevelForStart = row.minPlayerLevel;
        event.TermName = row.termNameEvent;
        event.StartDialogId = row.startDialogId;
        if (!ReadItem(StringToType(), row.itemId, event.Item))
            LogCellError(table, rowId, "itemId", row.itemId);
        if (!row.purchaseKeySeasonPass.empty() && !ReadEnum(row.purchaseKeySeasonPass, event.PurchaseKeySeasonPass))
            LogCellError(table, rowId, "purchaseKeySeasonPass", row.purchaseKeySeasonPass);

        // An empty cell is allowed and leaves the event without rewards; only a filled one must
        // name a known track.
        if (!row.idRewards.empty()) {
            const auto track = tracks.Rewards.find(row.idRewards);
            if (track != tracks.Rewards.end())
                event.Rewards = track->second;
            else
                LogCellError(table, rowId, "idRewards", row.idRewards);
        }
        if (!row.idsProbabilities.empty())
            for (const std::string& id : SplitKeepingEmpty(row.idsProbabilities, ',')) {
                // Entries follow the order of the cell, and an id listed twice is added twice. The
                // empty middle piece of "a,,b" is looked up like any other.
                const auto chance = chances.Items.find(id);
                if (chance != chances.Items.end())
                    event.ProbabilityCreateItems.push_back(chance->second);
                else
                    LogCellError(table, rowId, "idsProbabilities", id);
            }
        if (!row.itemProgress.empty())
            for (const std::string& piece : SplitKeepingEmpty(row.itemProgress, ',')) {
                int points = 0;
                // Zero is allowed here, unlike in reward counts: "0,10,25" gives three entries.
                if (ReadWholeNumber(piece, points) && points >= 0)
                    event.ItemProgress.push_back(points);
                else
                    LogCellError(table, rowId, "itemProgress", piece);
            }
        if (!row.idDailyRewards.empty()) {
            const auto list = dailies.Rewards.find(row.idDailyRewards);
            if (list != dailies.Rewards.end())
                event.DailyRewards = list->second;
            else
                LogCellError(table, rowId, "idDailyRewards", row.idDailyRewards);
        }
        events.push_back(std::move(event));
    }
    if (ParseLoggedError())
        return;
    // The table decides the full list and its order, so events whose id it no longer holds are
    // dropped along with their hand-authored members.
    Settings().Events = std::move(events);
    SettingsSetDirty();
}

} // namespace Tools::Import::MiniGames
