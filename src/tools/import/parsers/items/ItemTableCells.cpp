/*
 * Turns the text of item-table cells into enums, numbers and item kinds, and holds the item
 * settings while they are edited. Keyword cells share one lookup that answers None for an unknown
 * word, while a cell that needs a number throws TableStructureError without one. ItemTypeFiles
 * loads its settings on construction and hands out pointers into its own copies, so an edit made
 * through Find or All reaches the store when WriteAll runs.
 */
#include "tools/import/parsers/items/ItemTableCells.h"

#include "items/settings/ItemsSettings.h"
#include "tools/StringToTypeConverter.h"
#include "tools/import/DataConverter.h"
#include "tools/import/ImportLog.h"
#include "tools/import/SettingsStore.h"

#include "common/TextParts.h"

#include <algorithm>
#include <cctype>

namespace Tools::Import::ItemTables {

// Trimming comes before the empty test, so with both flags set a part of blanks is dropped too:
// "a, ,b" split at ',' gives "a" and "b". With dropEmpty off, the middle part stays as an empty
// string and the later parts keep their positions.
std::vector<std::string> Split(std::string_view text, char separator, bool trim, bool dropEmpty) {
    std::vector<std::string> parts;
    for (std::string_view part : Common::Text::Split(text, separator)) {
        if (trim)
            part = Common::Text::Trimmed(part);
        if (dropEmpty && part.empty())
            continue;
        parts.emplace_back(part);
    }
    return parts;
}

std::string Trim(std::string_view text) { return std::string(Common::Text::Trimmed(text)); }
std::string Lower(std::string_view text) { return Common::Text::Lower(text); }

namespace {

// The text is trimmed and lowercased but the keys are not, so a key must be written in lower case
// to match: " Bakery " finds "bakery". E needs a None value, the answer for empty or unknown text.
template <class E> E ByKeyword(std::string_view text, std::initializer_list<std::pair<std::string_view, E>> keys) {
    const std::string key = Lower(Common::Text::Trimmed(text));
    for (const auto& [name, value] : keys)
        if (key == name)
            return value;
    return E::None;
}

} // namespace

Items::Data::EnumField ToField(std::string_view text) {
    using Items::Data::EnumField;
    return ByKeyword<EnumField>(text, {{"main", EnumField::Main},
                                       {"bakery", EnumField::Bakery},
                                       {"astronomy", EnumField::Astronomy},
                                       {"xmas", EnumField::Xmas},
                                       {"any", EnumField::Any}});
}

Worlds::Data::EnumWorld ToWorld(std::string_view text) {
    using Worlds::Data::EnumWorld;
    return ByKeyword<EnumWorld>(
        text, {{"main", EnumWorld::Main}, {"darkforest", EnumWorld::DarkForest}, {"lightforest", EnumWorld::LightForest}});
}

Quests::Data::EnumQuestType ToQuestType(std::string_view text) {
    using Quests::Data::EnumQuestType;
    return ByKeyword<EnumQuestType>(text, {{"order", EnumQuestType::Order}, {"task", EnumQuestType::Task}});
}

Items::Data::EnumItemAccessState ToItemAccessState(std::string_view text) {
    using Items::Data::EnumItemAccessState;
    return ByKeyword<EnumItemAccessState>(text, {{"opened", EnumItemAccessState::Opened},
                                                 {"locked", EnumItemAccessState::Locked},
                                                 {"closed", EnumItemAccessState::Closed}});
}

Room::Data::EnumTime ToTime(std::string_view text) {
    using Room::Data::EnumTime;
    return ByKeyword<EnumTime>(text, {{"day", EnumTime::Day}, {"evening", EnumTime::Evening}, {"night", EnumTime::Night}});
}

int RequireInt(std::string_view text, std::string_view what) {
    int value = 0;
    if (!ParseInvariantInt(text, value))
        throw TableStructureError("\"" + std::string(text) + "\" is no integer (" + std::string(what) + ")");
    return value;
}

GoldenTools::Data::ToolsAmount ToToolsAmount(std::string_view text) {
    using GoldenTools::Data::EnumTool;
    if (text.empty())
        return {};
    // Empty parts are kept and blanks are not trimmed: "3-axe" gives "3" and "axe", "3-" gives an
    // empty second part and throws below, "3- axe" matches no tool because of its blank, and
    // "-3-axe" has three parts and gives the empty result.
    const std::vector<std::string> parts = Split(text, '-', false, false);
    if (parts.size() != 2)
        return {};
    if (parts[1].empty())
        throw TableStructureError("the tools text \"" + std::string(text) + "\" names no tool");
    const std::string tool = Lower(parts[1]);
    EnumTool found = EnumTool::None;
    for (const auto& [name, value] :
         std::initializer_list<std::pair<std::string_view, EnumTool>>{
             {"axe", EnumTool::Axe}, {"flute", EnumTool::Flute}, {"key", EnumTool::Key}})
        if (tool == name)
            found = value;
    // The tool is checked before the amount, so "x-hammer" gives the empty result while "x-axe"
    // throws in RequireInt.
    if (found == EnumTool::None)
        return {};
    return {RequireInt(parts[0], "an amount of tools"), found};
}

// Keeps two failures apart: a text without an integer level throws, while one that has a level but
// the type None gives nullopt.
std::optional<Items::Data::ItemTypeAndLevel> ItemText(const StringToTypeConverter& converter, std::string_view text) {
    const std::optional<Items::Data::ItemTypeAndLevel> item = converter.ToItemTypeAndLevel(text);
    if (!item)
        throw TableStructureError("the item text \"" + std::string(text) + "\" has no integer level");
    if (item->type == Items::Data::EnumItemType::None)
        return std::nullopt;
    return item;
}

ItemTypeFiles::ItemTypeFiles(const SettingsStore& store, ImportLog& log) {
    const std::string folder = Items::Settings::ItemsSettings::TypesFolder;
    for (const std::string& name : store.ListFiles(folder)) {
        // The length test comes first because size() - 5 would wrap around for a shorter name. A
        // file named just ".json" is skipped as well.
        if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0)
            continue;
        File file{folder + "/" + name, {}};
        // One unreadable file ends the construction, so no object exists with part of the settings
        // missing.
        if (!store.Read(file.path, file.settings, log))
            throw TableStructureError("the item settings \"" + file.path + "\" cannot be read");
        _files.push_back(std::move(file));
    }
}

// If two files hold the same type, the first one listed wins; null means that no file holds it.
Items::Settings::ItemSettings* ItemTypeFiles::Find(Items::Data::EnumItemType type) {
    for (File& file : _files)
        if (file.settings.type == type)
            return &file.settings;
    return nullptr;
}

std::vector<Items::Settings::ItemSettings*> ItemTypeFiles::All() {
    std::vector<Items::Settings::ItemSettings*> all;
    for (File& file : _files)
        all.push_back(&file.settings);
    return all;
}

void ItemTypeFiles::WriteAll(SettingsStore& store) const {
    for (const File& file : _files)
        store.Write(file.path, file.settings);
}

} // namespace Tools::Import::ItemTables
