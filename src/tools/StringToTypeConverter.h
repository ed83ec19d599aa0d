// Turns a keyword typed by a person (a developer command's item name, a table's cell, a remote offer's
// parameter) into a game value: an item type (first the item settings' text ids, then the names of the item
// types), an item text of the form level-itemId ("3-apple") into an item identity, and a character's member
// name, number or short keyword ("girl", "m-riveron") into a character.
#pragma once

#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "meta/room/EnumCharacter.h"

#include <optional>
#include <string_view>

namespace Items::Settings {
struct ItemsSettings;
}

namespace Tools {

class StringToTypeConverter {
public:
    explicit StringToTypeConverter(const Items::Settings::ItemsSettings* settings) : _settings(settings) {}

    // The text trimmed and lower-cased against the ids of the item settings (first match, the id's case
    // ignored: our ids are capitalised); else the text as given against the type names, case-sensitively;
    // else None.
    Items::Data::EnumItemType ToItemType(std::string_view text) const;
    // The item text level-itemId, split at its hyphens without trimming: with exactly two parts, the type of
    // the second part (ToItemType) and the level of the first; (0, None) for an empty text, another number
    // of parts or an unknown type. None (a format error for the caller to report) when the first part is
    // not an integer, also when the type is unknown.
    std::optional<Items::Data::ItemTypeAndLevel> ToItemTypeAndLevel(std::string_view text) const;
    // A member name (case-sensitive) or number of a character, surrounding blanks ignored; else the text
    // trimmed and lower-cased against the characters' keywords; else None. Needs no item settings.
    static Room::Data::EnumCharacter ToCharacter(std::string_view text);

private:
    const Items::Settings::ItemsSettings* _settings;
};

} // namespace Tools
