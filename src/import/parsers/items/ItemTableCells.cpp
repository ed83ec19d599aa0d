/*
 * Reads the cells that the item and quest tables share and holds the item type settings in memory
 * while a table is parsed. Failures come in two kinds: a malformed text throws TableStructureError
 * and ends the parse, while a well-formed text with an unknown name comes back as None or nullopt
 * for the caller to log. ItemTypeFiles loads the whole folder up front, hands out pointers for
 * editing and touches the store again only in WriteAll.
 */
#include "import/parsers/items/ItemTableCells.h"

#include "items/settings/ItemsSettings.h"
#include "tools/StringToTypeConverter.h"
#include "import/DataConverter.h"
#include "import/ImportLog.h"
#include "import/SettingsStore.h"

#include "common/TextParts.h"

#include <algorithm>
#include <cctype>

namespace Tools::Import::ItemTables {

std::vector<std::string> Split(std::string_view text, char separator, bool trim, bool dropEmpty) {
    std::vector<std::string> parts;
    for (std::string_view part : Common::Text::Split(text, separator)) {
        // Trimmed before the empty test, so with both flags set a part of blanks alone is dropped
        // as well.
        if (trim)
            part = Common::Text::Trimmed(part);
        if (dropEmpty && part.empty())
            continue;
        parts.emplace_back(part);
    }
    return parts;
}


Items::Data::EnumField ToField(std::string_view text) {
    return StringToTypeConverter::ToField(text);
}

Worlds::Data::EnumWorld ToWorld(std::string_view text) {
    return StringToTypeConverter::ToWorld(text);
}

Quests::Data::EnumQuestType ToQuestType(std::string_view text) {
    return StringToTypeConverter::ToQuestType(text);
}

Items::Data::EnumItemAccessState ToItemAccessState(std::string_view text) {
    return StringToTypeConverter::ToItemAccessState(text);
}

Room::Data::EnumTime ToTime(std::string_view text) {
    return StringToTypeConverter::ToTime(text);
}

int RequireInt(std::string_view text, std::string_view what) {
    int value = 0;
    if (!ParseInvariantInt(text, value))
        throw TableStructureError("\"" + std::string(text) + "\" is no integer (" + std::string(what) + ")");
    return value;
}

GoldenTools::Data::ToolsAmount ToToolsAmount(std::string_view text) {
    const std::optional<GoldenTools::Data::ToolsAmount> amount = StringToTypeConverter::ToToolsAmount(text);
    if (!amount)
        throw TableStructureError("the tools text \"" + std::string(text) + "\" names no tool or no integer amount");
    return *amount;
}

std::optional<Items::Data::ItemTypeAndLevel> ItemText(const StringToTypeConverter& converter, std::string_view text) {
    const std::optional<Items::Data::ItemTypeAndLevel> item = converter.ToItemTypeAndLevel(text);
    if (!item)
        throw TableStructureError("the item text \"" + std::string(text) + "\" has no integer level");
    // Folds the None type into nullopt, so callers have a single test for an unknown item; the
    // level read with it is lost.
    if (item->type == Items::Data::EnumItemType::None)
        return std::nullopt;
    return item;
}

ItemTypeFiles::ItemTypeFiles(const SettingsStore& store, ImportLog& log) {
    const std::string folder = Items::Settings::ItemsSettings::TypesFolder;
    for (const std::string& name : store.ListFiles(folder)) {
        // The size test keeps size() - 5 from wrapping below zero and also passes over a file
        // named just ".json".
        if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0)
            continue;
        File file{folder + "/" + name, {}};
        // Skipping an unreadable file would make its type look unknown to the rows that name it,
        // so the import stops instead.
        if (!store.Read(file.path, file.settings, log))
            throw TableStructureError("the item settings \"" + file.path + "\" cannot be read");
        _files.push_back(std::move(file));
    }
}

// The pointer leads into this object and must not outlive it. It stays valid between calls because
// _files does not grow after the constructor; if two files hold the same type, the first one
// listed is found.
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
