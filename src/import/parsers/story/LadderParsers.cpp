/*
 * Reads reward ladders from tables and hands each one to a LadderTarget, which knows the settings
 * file and the member it belongs to. Both parsers first check the columns, then turn each row into
 * a reward, and write only if no error was logged. They differ in how they treat an empty count
 * and in how they word errors. The target is chosen by whoever creates the parser, so the parsing
 * code doesn't depend on an event's settings type.
 */
#include "import/parsers/story/LadderParsers.h"

#include "events/astronomy/AstronomySettings.h"
#include "events/bakery/BakerySettings.h"
#include "events/xmas/XmasFeature.h"
#include "import/SettingsStore.h"

#include <memory>

namespace Tools::Import::Story {

using GameEvents::Data::EventRewardData;
using GameEvents::Data::EventRewardPtr;
using Items::Data::ItemTypeAndLevel;

namespace {

constexpr const char* IdColumn = "id";
constexpr const char* PointsColumn = "points";
constexpr const char* PrizeColumn = "prize";
constexpr const char* CountColumn = "count";

// Writes a ladder into one member of a settings record. The member is a template argument, so a
// further event needs only its record type and a pointer to its ladder member, not a class of its
// own.
template <class T, auto Member> class MemberLadder final : public LadderTarget {
public:
    void Write(SettingsStore& store, ImportLog& log, const std::vector<EventRewardPtr>& ladder) const override {
        T record;
        // The record is read before it is written, because the file holds the whole record:
        // writing a fresh one would reset its other fields.
        store.Read(T::PackagedPath, record, log);
        record.*Member = ladder;
        store.Write(T::PackagedPath, record);
    }
};

// The table's columns, all required.
bool HasColumns(const ColumnMap& dataMap) {
    for (const char* column : {IdColumn, PointsColumn, PrizeColumn, CountColumn})
        if (!dataMap.Has(column))
            return false;
    return true;
}

// A null cell and an empty one both come out as empty text, so the parsers treat them alike.
std::string CellText(const ColumnMap& dataMap, const char* column, size_t row) {
    const Cell& cell = dataMap.At(column, row);
    return cell ? *cell : std::string();
}

} // namespace

std::unique_ptr<LadderTarget> AstronomyLadder() {
    return std::make_unique<
        MemberLadder<Astronomy::Settings::AstronomyTasksSettings, &Astronomy::Settings::AstronomyTasksSettings::eventRewards>>();
}
std::unique_ptr<LadderTarget> XmasLadder() {
    return std::make_unique<MemberLadder<Xmas::XmasRewardsConfig, &Xmas::XmasRewardsConfig::eventRewards>>();
}
std::unique_ptr<LadderTarget> BakeryLadder() {
    return std::make_unique<
        MemberLadder<Bakery::Settings::BakerySettings, &Bakery::Settings::BakerySettings::menuRewards>>();
}

void EventsRewardsParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)json;
    // Checked once before the loop, so a lacking column gives a single table error and not one for
    // each row.
    if (!HasColumns(dataMap)) {
        LogTableError(table, "the ladder needs the columns id, points, prize and count");
        return;
    }
    std::vector<EventRewardPtr> ladder;
    for (size_t row = 0; row < dataMap.RowCount(); ++row) {
        const std::string id = CellText(dataMap, IdColumn, row);
        const std::string points = CellText(dataMap, PointsColumn, row);
        const std::string prize = CellText(dataMap, PrizeColumn, row);
        const std::string count = CellText(dataMap, CountColumn, row);
        const std::string line = std::to_string(ColumnMap::SpreadsheetRow(row));
        float idValue = 0;
        int pointsValue = 0;
        // Starts at 1 because an empty count skips the conversion below and keeps this value.
        int countValue = 1;
        std::vector<ItemTypeAndLevel> items;
        // The cells are checked in the order id, points, prize, count, and the first bad one ends
        // the row. A row with two bad cells thus reports only the first, but the following rows
        // are still checked.
        if (!ParseInvariantFloat(id, idValue)) {
            LogTypeParseError(id, "Single");
            LogCellError(table, line, IdColumn, id);
            continue;
        }
        if (!ParseInvariantInt(points, pointsValue)) {
            LogTypeParseError(points, "Int32");
            LogCellError(table, line, PointsColumn, points);
            continue;
        }
        if (!TryConvert(prize, items)) {
            LogTypeParseError(prize, "ItemTypeAndLevel[]");
            LogCellError(table, line, PrizeColumn, prize);
            continue;
        }
        if (!count.empty() && !ParseInvariantInt(count, countValue)) {
            LogTypeParseError(count, "Int32");
            LogCellError(table, line, CountColumn, count);
            continue;
        }
        // Steps are stored in row order; the id is kept with the step and not used for sorting
        // here. The items are moved out, so they can't be read after this line.
        ladder.push_back(std::make_shared<EventRewardData>(idValue, std::move(items), countValue, pointsValue));
    }
    // A ladder with rows left out must not be written, since the target replaces the old one
    // completely.
    if (ParseLoggedError())
        return;
    _target->Write(Store(), Log(), ladder);
}

// Same course as the parser above, but count gets no exception for an empty cell, and the checks
// run id, points, count, prize.
void XmasProgressRewardsParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)json;
    if (!HasColumns(dataMap)) {
        LogTableError(table, "the ladder needs the columns id, points, prize and count");
        return;
    }
    std::vector<EventRewardPtr> ladder;
    for (size_t row = 0; row < dataMap.RowCount(); ++row) {
        const std::string id = CellText(dataMap, IdColumn, row);
        const std::string points = CellText(dataMap, PointsColumn, row);
        const std::string prize = CellText(dataMap, PrizeColumn, row);
        const std::string count = CellText(dataMap, CountColumn, row);
        // Appended to each message, as these errors are plain text without a table or column
        // argument.
        const std::string line = " (row " + std::to_string(ColumnMap::SpreadsheetRow(row)) + ")";
        float idValue = 0;
        int pointsValue = 0;
        // This start value never gets into a reward: the row is skipped unless count converts.
        int countValue = 0;
        std::vector<ItemTypeAndLevel> items;
        if (!ParseInvariantFloat(id, idValue)) {
            LogError("Can't parse id " + id + " to float!" + line);
            continue;
        }
        if (!ParseInvariantInt(points, pointsValue)) {
            LogError("Can't parse points value " + points + " to the integer!" + line);
            continue;
        }
        if (!ParseInvariantInt(count, countValue)) {
            LogError("Can't parse amount value " + count + " to the integer" + line);
            continue;
        }
        if (!TryConvert(prize, items)) {
            LogError("Can't parse reward items value " + prize + " to type ItemTypeAndLevel[]" + line);
            continue;
        }
        ladder.push_back(std::make_shared<EventRewardData>(idValue, std::move(items), countValue, pointsValue));
    }
    if (ParseLoggedError())
        return;
    _target->Write(Store(), Log(), ladder);
}

} // namespace Tools::Import::Story
