#include "tools/StringToTypeConverter.h"

#include "items/settings/ItemSettings.h"
#include "items/settings/ItemsSettings.h"

#include "common/EnumNames.h"
#include "common/TextParts.h"

#include <charconv>
#include <string>

namespace Tools {

using Common::Text::Lower;
using Common::Text::Trimmed;
using Items::Data::EnumItemType;

namespace {

// The characters' keywords. Both "woman" and "woman1" name the first woman; characters without a keyword
// are named by their member names.
struct CharacterKeyword {
    std::string_view keyword;
    Room::Data::EnumCharacter character;
};
constexpr CharacterKeyword CharacterKeywords[] = {
    {"girl", Room::Data::EnumCharacter::Girl},
    {"cat", Room::Data::EnumCharacter::Cat},
    {"woman1", Room::Data::EnumCharacter::Woman1},
    {"woman", Room::Data::EnumCharacter::Woman1},
    {"indian_girl", Room::Data::EnumCharacter::IndianGirl},
    {"delivery_guy", Room::Data::EnumCharacter::DeliveryGuy},
    {"man", Room::Data::EnumCharacter::Man},
    {"phantom", Room::Data::EnumCharacter::Phantom},
    {"room", Room::Data::EnumCharacter::Room},
    {"window", Room::Data::EnumCharacter::Window},
    {"chimney", Room::Data::EnumCharacter::Chimney},
    {"door", Room::Data::EnumCharacter::Door},
    {"meg", Room::Data::EnumCharacter::Meg},
    {"salazar", Room::Data::EnumCharacter::Salazar},
    {"baker", Room::Data::EnumCharacter::Baker},
    {"milana", Room::Data::EnumCharacter::Milana},
    {"psycho", Room::Data::EnumCharacter::MilanaPsycho},
    {"norvin", Room::Data::EnumCharacter::Norvin},
    {"snowman1", Room::Data::EnumCharacter::XmasSnowman1},
    {"snowman2", Room::Data::EnumCharacter::XmasSnowman2},
    {"santa", Room::Data::EnumCharacter::Santa},
    {"m-riveron", Room::Data::EnumCharacter::MainWorldRiveron},
};

} // namespace

Room::Data::EnumCharacter StringToTypeConverter::ToCharacter(std::string_view text) {
    using Room::Data::EnumCharacter;
    const std::string_view trimmed = Trimmed(text);
    // A member name, or the number of a member.
    for (const auto& entry : Extensions::EnumNames<EnumCharacter>::entries)
        if (entry.name == trimmed)
            return entry.value;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    if (!trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size()) {
        for (const auto& entry : Extensions::EnumNames<EnumCharacter>::entries)
            if (static_cast<int32_t>(entry.value) == number)
                return entry.value;
        return EnumCharacter::None;
    }
    const std::string keyword = Lower(trimmed);
    for (const CharacterKeyword& entry : CharacterKeywords)
        if (entry.keyword == keyword)
            return entry.character;
    return EnumCharacter::None;
}

EnumItemType StringToTypeConverter::ToItemType(std::string_view text) const {
    const std::string wanted = Lower(Trimmed(text));
    if (_settings)
        for (const Items::Settings::ItemSettings& item : _settings->items)
            if (!item.id.empty() && Lower(item.id) == wanted)
                return item.type;
    for (const auto& entry : Extensions::EnumNames<EnumItemType>::entries)
        if (entry.name == text)
            return entry.value;
    return EnumItemType::None;
}

std::optional<Items::Data::ItemTypeAndLevel> StringToTypeConverter::ToItemTypeAndLevel(std::string_view text) const {
    using Items::Data::ItemTypeAndLevel;
    if (text.empty())
        return ItemTypeAndLevel();
    const size_t hyphen = text.find('-');
    if (hyphen == std::string_view::npos || text.find('-', hyphen + 1) != std::string_view::npos)
        return ItemTypeAndLevel();
    const EnumItemType type = ToItemType(text.substr(hyphen + 1));
    // The level is read even for an unknown type, so that a malformed level is always reported.
    const std::string_view number = Trimmed(text.substr(0, hyphen));
    int32_t level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    if (type == EnumItemType::None)
        return ItemTypeAndLevel();
    return ItemTypeAndLevel(type, level);
}

} // namespace Tools
