/*
 * Builds the list of story packs from the script table and replaces the stored list with it as a
 * whole. Parse walks the rows in order, opens a pack where one is named and adds each step to the
 * pack opened last, so row order decides which pack a step belongs to. The keyword cells are cut
 * into key and value entries by Entries; conditions and results go into the step, parameters into
 * its pack. Errors are collected over the whole table, and a single one keeps the stored packs as
 * they were.
 */
#include "import/parsers/story/EventsPacksParser.h"

#include "common/TextParts.h"
#include "meta/room/EnumRoomObjectNames.h"
#include "tools/StringToTypeConverter.h"
#include "import/parsers/story/StoryParserTools.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Tools::Import::Story {

using Events::Settings::EventSettings;
using Events::Settings::EventsPackSettings;
using Events::Settings::PackConditionSettings;
using Room::Data::EnumCharacter;
using Room::Data::EnumRoomObject;
using Room::Data::EnumTime;

namespace {

// The pieces are copies, not views. A caller may pass a temporary, such as the substr in the pack
// condition, which is gone by the time its loop runs over the pieces.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (const std::string_view part : Common::Text::Split(text, separator))
        parts.emplace_back(part);
    return parts;
}

// One keyword entry of a cell. "code" has no rest, while "dialog_" has an empty one; keys that
// need a value reject both.
struct Entry {
    // Kept in the letter case of the cell and compared exactly, so "Dialog" is not the key
    // "dialog".
    std::string key;
    std::optional<std::string> rest; // none when the entry has no "_"
};

// The cell's entries: split on ",", trimmed, empty ones passed over, each split at its first "_".
std::vector<Entry> Entries(std::string_view cell) {
    // Example: "dialog_002-01, code" gives the key "dialog" with the rest "002-01", then the key
    // "code" with no rest.
    std::vector<Entry> entries;
    for (const std::string& piece : Split(cell, ',')) {
        const std::string_view trimmed = Common::Text::Trimmed(piece);
        if (trimmed.empty())
            continue;
        // Only the first "_" splits, so the value may hold more of them: "pack_d002-m|d002-x_30"
        // keeps "d002-m|d002-x_30" as its rest.
        const size_t split = trimmed.find('_');
        if (split == std::string_view::npos)
            entries.push_back({std::string(trimmed), std::nullopt});
        else
            entries.push_back({std::string(trimmed.substr(0, split)), std::string(trimmed.substr(split + 1))});
    }
    return entries;
}

// Letter case and outer blanks don't matter. None stands for unknown text, and both callers log it
// as an error.
EnumTime ToTime(std::string_view text) {
    const std::string key = Common::Text::Lower(Common::Text::Trimmed(text));
    if (key == "day")
        return EnumTime::Day;
    if (key == "evening")
        return EnumTime::Evening;
    if (key == "night")
        return EnumTime::Night;
    return EnumTime::None;
}

// A room object by its member name, with or without "_" between the words, in any letter case.
EnumRoomObject ToRoomObject(std::string_view text) {
    // The underscores are dropped and the letters lowered before comparing, so "Old_Lamp" and
    // "oldlamp" both turn into "oldlamp".
    std::string name;
    for (char c : text)
        if (c != '_')
            name += c;
    name = Common::Text::Lower(name);
    for (const auto& entry : Extensions::EnumNames<EnumRoomObject>::entries)
        if (entry.value != EnumRoomObject::None && Common::Text::Lower(entry.name) == name)
            return entry.value;
    return EnumRoomObject::None;
}

} // namespace

void EventsPacksParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<Row> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<std::shared_ptr<EventsPackSettings>> packs;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Rows without an id are reported by their spreadsheet row; errors of a row with an id are
        // reported by that id.
        const std::string line = std::to_string(ColumnMap::SpreadsheetRow(i));
        // A row whose cells are all empty is passed over silently; one that has content but no id
        // is an error, since its content would belong to no step.
        if (row.id.empty()) {
            // A pack named on a row without a step would lose its id and hand its steps to the pack above.
            if (!row.pack.empty())
                LogCellError(table, line, "id", "pack " + row.pack + " without a step id");
            else if (!row.conditions.empty() || !row.results.empty() || !row.parameters.empty())
                LogCellError(table, line, "id", "a step without an id");
            continue;
        }
        // The pack must be opened before the step is handled, because the row that names a pack
        // also holds its first step. Rows with an empty pack cell continue the last pack.
        if (!row.pack.empty())
            packs.push_back(std::make_shared<EventsPackSettings>(row.pack));
        if (packs.empty()) {
            LogCellError(table, row.id, "pack", "a step before the first pack");
            continue;
        }
        auto step = std::make_shared<EventSettings>();
        step->id = row.id;
        ParseConditions(table, *step, row);
        ParseResults(table, *step, row);
        // Parameters go to the pack, not the step, so they hold for the whole pack whichever of
        // its rows carries them.
        ParseParameters(table, *packs.back(), row);
        packs.back()->events.push_back(std::move(step));
    }
    if (ParseLoggedError())
        return;
    // Nothing of the old list is merged: a pack absent from the table is gone after the import.
    Settings().packs = std::move(packs);
    SettingsSetDirty();
}

// Fills the step's conditions entry by entry. Repeated "dialog", "task" and "pack" entries add up,
// while for "time", "bubble" and "level" the last entry wins.
void EventsPacksParser::ParseConditions(const Table& table, EventSettings& step, const Row& row) {
    auto& conditions = step.conditions;
    conditions.tasks.clear();
    conditions.dialogs.clear();
    conditions.packs.clear();
    for (const Entry& entry : Entries(row.conditions)) {
        // Handled ahead of the value check below, because this key is complete without a value.
        if (entry.key == "code") {
            conditions.code = true;
            continue;
        }
        // Unknown keys are sorted out first, so that they are reported as such and not as lacking
        // a value. It also means the last else below can only be "pack"; a new key has to be added
        // here and get its own branch.
        if (entry.key != "dialog" && entry.key != "task" && entry.key != "time" && entry.key != "bubble" &&
            entry.key != "level" && entry.key != "pack") {
            LogCellError(table, step.id, "condition", entry.key);
            continue;
        }
        if (!entry.rest || entry.rest->empty()) {
            LogCellError(table, step.id, "condition", entry.key + " without a value");
            continue;
        }
        const std::string& rest = *entry.rest;
        if (entry.key == "dialog") {
            conditions.dialogs.push_back(rest);
        } else if (entry.key == "task") {
            conditions.tasks.push_back(rest);
        } else if (entry.key == "time") {
            conditions.time = ToTime(rest);
            if (conditions.time == EnumTime::None)
                LogCellError(table, step.id, "time_condition", rest);
        } else if (entry.key == "bubble") {
            conditions.bubble = StringToTypeConverter::ToCharacter(rest);
            if (conditions.bubble == EnumCharacter::None)
                LogCellError(table, step.id, "bubble_condition", rest);
        } else if (entry.key == "level") {
            int level = 0;
            if (!ParseInvariantInt(rest, level))
                LogCellError(table, step.id, "level_condition", rest);
            conditions.level = level;
        } else {
            // "d002-m|d002-x_30" gives the pack ids "d002-m" and "d002-x" and 30 for
            // minutesPassed. Without "_" the whole value is the id list and minutesPassed keeps
            // its default. As the first "_" ends the list, a pack id can't contain one.
            const size_t split = rest.find('_');
            PackConditionSettings pack;
            for (const std::string& id : Split(rest.substr(0, split), '|'))
                pack.packIds.emplace_back(Common::Text::Trimmed(id));
            if (split != std::string::npos && !ParseInvariantInt(rest.substr(split + 1), pack.minutesPassed))
                LogCellError(table, step.id, "pack_condition", rest);
            conditions.packs.push_back(std::move(pack));
        }
    }
}

// Works on a copy of the step's results and stores it back at the end. The lists are emptied
// first, while fields without an entry keep the value they had in the step.
void EventsPacksParser::ParseResults(const Table& table, EventSettings& step, const Row& row) {
    Events::Settings::EventResultsSettings results = step.results;
    results.tasksToComplete.clear();
    results.tasks.clear();
    results.appearCharacters.clear();
    results.disappearCharacters.clear();
    results.appearObjects.clear();
    results.disappearObjects.clear();
    results.bubbles.clear();
    results.bubblesDialogs.clear();
    for (const Entry& entry : Entries(row.results)) {
        if (entry.key == "finish") {
            results.finishPack = true;
            continue;
        }
        // As with the conditions, this list guards the last else, which relies on the key being
        // "show" or "hide".
        if (entry.key != "dialog" && entry.key != "conv" && entry.key != "complete" && entry.key != "task" &&
            entry.key != "time" && entry.key != "bubble" && entry.key != "show" && entry.key != "hide") {
            LogCellError(table, step.id, "result", entry.key);
            continue;
        }
        if (!entry.rest || entry.rest->empty()) {
            LogCellError(table, step.id, "result", entry.key + " without a value");
            continue;
        }
        const std::string& rest = *entry.rest;
        if (entry.key == "dialog") {
            results.dialog = rest;
        } else if (entry.key == "conv") {
            results.conversation = rest;
        } else if (entry.key == "complete") {
            results.tasksToComplete.push_back(rest);
        } else if (entry.key == "task") {
            results.tasks.push_back(rest);
        } else if (entry.key == "time") {
            results.time = ToTime(rest);
            if (results.time == EnumTime::None)
                LogCellError(table, step.id, "time_result", rest);
        } else if (entry.key == "bubble") {
            // The value is tried as a character first; text that names none is taken as a dialog
            // id, so this branch logs no error.
            const EnumCharacter character = StringToTypeConverter::ToCharacter(rest);
            if (character != EnumCharacter::None)
                results.bubbles.push_back(character);
            else
                results.bubblesDialogs.push_back(rest);
        } else {
            const bool show = entry.key == "show";
            // The name is looked up both as a character and as a room object. If it is known as
            // both, both lists get it; only a name known as neither is an error.
            const EnumCharacter character = StringToTypeConverter::ToCharacter(rest);
            const EnumRoomObject object = ToRoomObject(rest);
            if (character != EnumCharacter::None)
                (show ? results.appearCharacters : results.disappearCharacters).push_back(character);
            if (object != EnumRoomObject::None)
                (show ? results.appearObjects : results.disappearObjects).push_back(object);
            if (character == EnumCharacter::None && object == EnumRoomObject::None)
                LogCellError(table, step.id, show ? "show_result" : "hide_result", rest);
        }
    }
    step.results = std::move(results);
}

// Runs once for each step row of the pack, so it only adds and clears nothing: clearing here would
// lose what earlier rows of the same pack have set.
void EventsPacksParser::ParseParameters(const Table& table, EventsPackSettings& pack, const Row& row) {
    for (const Entry& entry : Entries(row.parameters)) {
        if (entry.key == "last-pack")
            pack.isLastPack = true;
        else if (entry.key == "skip")
            pack.skipPack = true;
        else if (entry.key == "parallel-world")
            pack.parameters.push_back(EventsPackSettings::ParallelWorldParameter);
        else if (entry.key == "inactive" && entry.rest && !entry.rest->empty())
            pack.inactivePacks.push_back(*entry.rest);
        else if (entry.key == "inactive")
            LogCellError(table, row.id, "parameters", "inactive without a value");
        else
            LogCellError(table, row.id, "parameters", entry.key);
    }
}

} // namespace Tools::Import::Story
