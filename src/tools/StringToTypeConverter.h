// Turns a keyword typed by a person (a developer command's item name) into an item type: first the item
// settings' text ids, then the names of the item types.
#pragma once

#include "items/data/EnumItemType.h"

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

private:
    const Items::Settings::ItemsSettings* _settings;
};

} // namespace Tools
