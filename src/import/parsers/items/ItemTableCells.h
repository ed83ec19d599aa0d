// What the item, quest and shop tables share: splitting cells, the keywords of their few enumerations, item
// texts with their failure kinds, and the folder of per-type item settings files.
#pragma once

#include "common/Vec2Int.h"
#include "core/worlds/EnumWorld.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/settings/ItemSettings.h"
#include "meta/quests/EnumQuestType.h"
#include "meta/room/EnumTime.h"
#include "resources/golden-tools/ToolsAmount.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {
class StringToTypeConverter;
}

namespace Tools::Import {

class ImportLog;
class SettingsStore;

namespace ItemTables {

// A table whose structure is broken: the parse ends here and writes nothing.
struct TableStructureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The parts between the separators; trimmed when trim is set; empty parts left out when dropEmpty is set.
std::vector<std::string> Split(std::string_view text, char separator, bool trim, bool dropEmpty);

// The keywords of the tables (trimmed, case ignored); None for anything else.
Items::Data::EnumField ToField(std::string_view text);
Worlds::Data::EnumWorld ToWorld(std::string_view text);
Quests::Data::EnumQuestType ToQuestType(std::string_view text);     // "task", "order"
Items::Data::EnumItemAccessState ToItemAccessState(std::string_view text); // "opened", "locked", "closed"
Room::Data::EnumTime ToTime(std::string_view text);                 // "day", "evening", "night"

// The golden-tools text amount-tool ("10-axe"): (0, None) for an empty text, another number of parts or an
// unknown tool. Throws TableStructureError when the tool part is empty or the amount is not an integer.
GoldenTools::Data::ToolsAmount ToToolsAmount(std::string_view text);

// An integer in the invariant form, or TableStructureError naming the text and what it was read for.
int RequireInt(std::string_view text, std::string_view what);

// An item text level-itemId: the item; none when the text names no item (an empty text included). Throws
// TableStructureError when the level is not an integer.
std::optional<Items::Data::ItemTypeAndLevel> ItemText(const StringToTypeConverter& converter, std::string_view text);

// The item settings files of the data folder (items/types/*.json), one item type each, as this run sees them.
class ItemTypeFiles {
public:
    ItemTypeFiles(const SettingsStore& store, ImportLog& log);

    // The settings of the type, or null when no file holds it.
    Items::Settings::ItemSettings* Find(Items::Data::EnumItemType type);
    std::vector<Items::Settings::ItemSettings*> All();
    // Writes every file back (the store keeps the ones whose text is unchanged as they are).
    void WriteAll(SettingsStore& store) const;

private:
    struct File {
        std::string path;
        Items::Settings::ItemSettings settings;
    };
    std::vector<File> _files;
};

} // namespace ItemTables
} // namespace Tools::Import
