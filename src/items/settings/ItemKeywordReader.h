// Reads the item keywords typed by a person (a developer command's item name, a table's cell, a remote
// offer's parameter): an item type, first by the item settings' text ids, then by the names of the item
// types, and an item text of the form level-itemId ("3-apple"). An unknown item gives None; a malformed
// level is a format error (no value).
#pragma once

#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"

#include <optional>
#include <string_view>

namespace Items::Settings {

struct ItemsSettings;

class ItemKeywordReader {
public:
    explicit ItemKeywordReader(const ItemsSettings* settings) : _settings(settings) {}

    // The text trimmed and lower-cased against the ids of the item settings (first match, the id's case
    // ignored: our ids are capitalised); else the text as given against the type names, case-sensitively;
    // else None.
    Data::EnumItemType ToItemType(std::string_view text) const;
    // The item text level-itemId, split at its hyphens without trimming: with exactly two parts, the type of
    // the second part (ToItemType) and the level of the first; (0, None) for an empty text, another number
    // of parts or an unknown type. None (a format error for the caller to report) when the first part is
    // not an integer, also when the type is unknown.
    std::optional<Data::ItemTypeAndLevel> ToItemTypeAndLevel(std::string_view text) const;

private:
    const ItemsSettings* _settings;
};

} // namespace Items::Settings
