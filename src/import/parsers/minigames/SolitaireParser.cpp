/*
 * Turns the solitaire rows into settings by walking the rows once and taking each group of columns
 * in turn. Results gather in local lists, while ReadItemCell and ReadFieldCell turn cell text into
 * values and log what they cannot read. After the last row the slot list is trimmed and checked
 * for gaps, and only then does Parse ask whether an error was logged. The settings are touched
 * after that test, so a run that stops early leaves them as they were.
 */
#include "import/parsers/minigames/SolitaireParser.h"

#include "platform/json/Fields.h"
#include "tools/StringToTypeConverter.h"
#include "import/parsers/minigames/MiniGameCells.h"

namespace Tools::Import::MiniGames {

using namespace Solitaire;
using Items::Data::ItemTypeAndLevel;

namespace {

using Column = std::string SolitaireRawData::*;

// The slots to find, in slot order.
constexpr Column StageColumns[] = {
    &SolitaireRawData::first_stage,
    &SolitaireRawData::second_stage,
    &SolitaireRawData::third_stage,
    &SolitaireRawData::fourth_stage,
    &SolitaireRawData::fifth_stage,
    &SolitaireRawData::sixth_stage,
    &SolitaireRawData::seventh_stage,
    &SolitaireRawData::additional_first_stage,
    &SolitaireRawData::additional_second_stage,
    &SolitaireRawData::additional_third_stage,
};
// Order matters here: the first readable cell in this order gives the decoy group its type.
constexpr Column FakeColumns[] = {&SolitaireRawData::fake_first, &SolitaireRawData::fake_second,
                                  &SolitaireRawData::fake_third, &SolitaireRawData::fake_fourth};
// The name is kept beside the member for error messages; the position is also the index of the
// field group that the column fills.
constexpr std::pair<const char*, Column> FieldColumns[] = {{"first_field", &SolitaireRawData::first_field},
                                                           {"second_field", &SolitaireRawData::second_field},
                                                           {"third_field", &SolitaireRawData::third_field}};

} // namespace

// A false result has already been logged, so callers just skip the cell.
bool SolitaireParser::ReadItemCell(const Table& table, const std::string& rowId, const std::string& text,
                                   ItemTypeAndLevel& item) {
    if (ReadItem(StringToType(), text, item))
        return true;
    LogError(table.tableName + "-" + rowId + ": Cant Find Item of type: " + text);
    return false;
}

bool SolitaireParser::ReadFieldCell(const Table& table, const std::string& rowId, const std::string& column,
                                    const std::string& text, Data::SolitaireFieldData& field) {
    std::string error;
    // A field that parses but has no cells is refused too. If there is no error text, the message
    // ends in "(first_field)" rather than "(first_field; reason)".
    if (platform::json::FromJson(text, field, &error) && !field.cells.empty())
        return true;
    LogError(table.tableName + "-" + rowId + ": Cant Parse Field Value: " + text + " (" + column +
             (error.empty() ? std::string(")") : "; " + error + ")"));
    return false;
}

void SolitaireParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<SolitaireRawData> rows;
    if (!ReadRows(table, json, rows))
        return;

    // Sized up front, one entry per stage column, so that actual[k] can be filled by column index
    // whichever column gets its first item first.
    std::vector<SolitaireActualItemsSettings> actual(std::size(StageColumns));
    std::vector<SolitaireFieldsSettings> fields(std::size(FieldColumns));
    std::vector<SolitaireFakeItemsSettings> fakes;
    std::vector<ItemTypeAndLevel> additional;
    std::vector<SolitaireFirstGameSettings> firstGames;
    std::vector<int32_t> probabilities;
    std::vector<Data::SolitaireFieldData> tutorials;

    for (size_t i = 0; i < rows.size(); ++i) {
        const SolitaireRawData& row = rows[i];
        const std::string rowId = RowId(i);
        ItemTypeAndLevel item;

        if (!row.tutorial.empty()) {
            Data::SolitaireFieldData field;
            if (ReadFieldCell(table, rowId, "tutorial", row.tutorial, field))
                tutorials.push_back(std::move(field));
        }
        for (size_t k = 0; k < std::size(StageColumns); ++k) {
            const std::string& cell = row.*StageColumns[k];
            if (!cell.empty() && ReadItemCell(table, rowId, cell, item))
                actual[k].items.push_back(item);
        }
        // One decoy group per row; its type is that of its first known item.
        SolitaireFakeItemsSettings group;
        // Blank and unreadable cells are passed over, so with fake_first blank and fake_second
        // readable, the type comes from fake_second.
        for (Column column : FakeColumns) {
            const std::string& cell = row.*column;
            if (cell.empty() || !ReadItemCell(table, rowId, cell, item))
                continue;
            if (group.items.empty())
                group.itemType = item.type;
            group.items.push_back(item);
        }
        if (!group.items.empty())
            fakes.push_back(std::move(group));
        if (!row.additional.empty() && ReadItemCell(table, rowId, row.additional, item))
            additional.push_back(item);

        // A whole number opens a variant and other text adds an item to the latest one. Reading 1,
        // A, B, 5, C down the column gives levels 1 to 4 with A and B, then a variant from 5 with
        // C.
        if (!row.first_game.empty()) {
            int level = 0;
            if (ReadWholeNumber(row.first_game, level)) {
                // Levels must rise strictly, because the previous variant is closed at level - 1:
                // a repeated or lower level would make its range end before it starts.
                if (level < 0 || (!firstGames.empty() && level <= firstGames.back().availableFrom)) {
                    LogCellError(table, rowId, "first_game", row.first_game + " (levels go up)");
                } else {
                    // The end of a variant is known only when the next one opens, so the last
                    // variant keeps the default availableTo.
                    if (!firstGames.empty())
                        firstGames.back().availableTo = level - 1;
                    SolitaireFirstGameSettings variant;
                    variant.availableFrom = level;
                    firstGames.push_back(std::move(variant));
                }
            } else if (!firstGames.empty()) {
                if (ReadItemCell(table, rowId, row.first_game, item))
                    firstGames.back().items.push_back(item);
            } else {
                LogError(table.tableName + "-" + rowId + ": First Game Data Pack of Item: " + row.first_game +
                         " dont contains level, skipping");
            }
        }
        for (size_t k = 0; k < std::size(FieldColumns); ++k) {
            const std::string& cell = row.*FieldColumns[k].second;
            if (cell.empty())
                continue;
            int weight = 0;
            // The same columns hold weights and fields: a whole number is a weight, other text is
            // read as field JSON. Weights from the three columns share one list in reading order,
            // so a row of 50, 30, 20 appends them in that order.
            if (ReadWholeNumber(cell, weight)) {
                if (weight < 0 || weight > 100)
                    LogCellError(table, rowId, FieldColumns[k].first, cell);
                probabilities.push_back(weight);
                continue;
            }
            Data::SolitaireFieldData field;
            if (ReadFieldCell(table, rowId, FieldColumns[k].first, cell, field))
                fields[k].fieldsData.push_back(std::move(field));
        }
    }
    // The game plays as many slots as hold candidates: the slots the table leaves empty at the end are
    // not written, a gap among them is an error.
    while (!actual.empty() && actual.back().items.empty())
        actual.pop_back();
    // With candidates in slots 1, 2 and 4 only, slots 5 to 10 are already dropped and slot 3 is
    // reported here. Slots are numbered from 1 in the message.
    for (size_t k = 0; k < actual.size(); ++k)
        if (actual[k].items.empty())
            LogTableError(table, "slot " + std::to_string(k + 1) + " has no candidates while a later one has");

    // Must stay below the gap check, which can log an error of its own.
    if (ParseLoggedError())
        return;
    // Members are assigned one by one instead of replacing the whole object, so a setting not
    // listed here keeps its value.
    SolitaireSettings& settings = Settings();
    settings.firstGameSettings = std::move(firstGames);
    settings.additionalItems = std::move(additional);
    settings.actualItemsSettings = std::move(actual);
    settings.fakeItemsSettings = std::move(fakes);
    settings.fieldsSettings = std::move(fields);
    settings.fieldsProbabilities = std::move(probabilities);
    settings.tutorialFields = std::move(tutorials);
    SettingsSetDirty();
}

} // namespace Tools::Import::MiniGames
