/*
 * Turns typed item texts into item identities. ToItemTypeAndLevel cuts the text at its hyphen and
 * hands the second part to ToItemType, which searches the settings linearly on each call before it
 * tries the type names.
 */
#include "items/settings/ItemKeywordReader.h"

#include "items/settings/ItemSettings.h"
#include "items/settings/ItemsSettings.h"

#include "common/EnumNames.h"
#include "common/TextParts.h"

#include <charconv>
#include <string>

namespace Items::Settings {

using Common::Text::Lower;
using Common::Text::Trimmed;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

EnumItemType ItemKeywordReader::ToItemType(std::string_view text) const {
    const std::string wanted = Lower(Trimmed(text));
    // Without settings the search goes straight to the type names.
    if (_settings)
        for (const ItemSettings& item : _settings->items)
            if (!item.id.empty() && Lower(item.id) == wanted)
                return item.type;
    for (const auto& entry : Extensions::EnumNames<EnumItemType>::entries)
        if (entry.name == text)
            return entry.value;
    return EnumItemType::None;
}

std::optional<ItemTypeAndLevel> ItemKeywordReader::ToItemTypeAndLevel(std::string_view text) const {
    if (text.empty())
        return ItemTypeAndLevel();
    const size_t hyphen = text.find('-');
    // A second hyphen disqualifies the text, so "-3-apple" gives an empty identity and not the
    // level -3.
    if (hyphen == std::string_view::npos || text.find('-', hyphen + 1) != std::string_view::npos)
        return ItemTypeAndLevel();
    const EnumItemType type = ToItemType(text.substr(hyphen + 1));
    // The level is read even for an unknown type, so that a malformed level is always reported.
    const std::string_view number = Trimmed(text.substr(0, hyphen));
    int32_t level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    // from_chars stops at the first character that is no digit, so "3x" parses as 3 and only the
    // test of the end pointer rejects it.
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    if (type == EnumItemType::None)
        return ItemTypeAndLevel();
    return ItemTypeAndLevel(type, level);
}

} // namespace Items::Settings
