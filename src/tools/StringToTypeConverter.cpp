/*
 * Turns typed or table text into enum members, item packs and tool amounts. Keyword conversions
 * clean the text and look it up in a constant table through FindKeyword; boards and worlds go
 * through EnumIgnoringCase, which searches the enum's member names and then its numbers. Compound
 * texts are cut at their separators and their numbers read by ReadInteger; there an unknown name
 * gives a default value, but a malformed number gives an empty optional. Of the conversions
 * defined here, only the item pack needs the converter's item settings.
 */
#include "tools/StringToTypeConverter.h"


#include "common/EnumNames.h"
#include "common/TextParts.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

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
// Keywords are written in lower case because ToCharacter lowers the text before comparing; a row
// with a capital could never match. Whole words are compared, so the order of woman1 and woman
// does not matter. A keyword may differ from the member name: psycho gives MilanaPsycho.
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

template <class E> struct Keyword {
    std::string_view keyword;
    E value;
};

// Linear search with an exact comparison, so trimming and lower-casing are the caller's part. The
// first matching row wins. E must have a member None, the answer for a key that no row holds. N is
// deduced from the array, so a row can be added without touching a count.
template <class E, size_t N> E FindKeyword(const Keyword<E> (&table)[N], std::string_view key) {
    for (const Keyword<E>& entry : table)
        if (entry.keyword == key)
            return entry.value;
    return E::None;
}

constexpr Keyword<Room::Data::EnumTime> TimeKeywords[] = {
    {"day", Room::Data::EnumTime::Day},
    {"evening", Room::Data::EnumTime::Evening},
    {"night", Room::Data::EnumTime::Night},
};

// Looked up without lower-casing, so a row matches only in exactly this case.
constexpr Keyword<Dialogs::Data::EnumDialogParameter> DialogParameterKeywords[] = {
    {"s-world", Dialogs::Data::EnumDialogParameter::StayInWorld},
    {"all-worlds", Dialogs::Data::EnumDialogParameter::ShowInAllWorlds},
};

constexpr Keyword<Dialogs::Data::EnumDialogState> DialogStateKeywords[] = {
    {"appear_left", Dialogs::Data::EnumDialogState::AppearLeft},
    {"appear_right", Dialogs::Data::EnumDialogState::AppearRight},
    {"disappear", Dialogs::Data::EnumDialogState::Disappear},
    {"not_show_at_room", Dialogs::Data::EnumDialogState::NotShowAtRoom},
};

constexpr Keyword<Quests::Data::EnumQuestType> QuestTypeKeywords[] = {
    {"order", Quests::Data::EnumQuestType::Order},
    {"task", Quests::Data::EnumQuestType::Task},
};

constexpr Keyword<Items::Data::EnumItemAccessState> AccessStateKeywords[] = {
    {"opened", Items::Data::EnumItemAccessState::Opened},
    {"locked", Items::Data::EnumItemAccessState::Locked},
    {"closed", Items::Data::EnumItemAccessState::Closed},
};

constexpr Keyword<Shop::Data::EnumSpecialOfferPlacement> PlacementKeywords[] = {
    {"get_more_energy", Shop::Data::EnumSpecialOfferPlacement::GetMoreEnergy},
    {"extended_items_shop", Shop::Data::EnumSpecialOfferPlacement::ExtendedItemsShop},
};

// The room's own objects; the world backdrops and graves (24 on) have no keyword.
constexpr Keyword<Room::Data::EnumRoomObject> RoomObjectKeywords[] = {
    {"broken_window_left", Room::Data::EnumRoomObject::BrokenWindowLeft},
    {"broken_window_right", Room::Data::EnumRoomObject::BrokenWindowRight},
    {"old_table", Room::Data::EnumRoomObject::OldTable},
    {"new_table", Room::Data::EnumRoomObject::NewTable},
    {"broken_cupboard", Room::Data::EnumRoomObject::BrokenCupboard},
    {"bags", Room::Data::EnumRoomObject::Bags},
    {"bags_in_boxes", Room::Data::EnumRoomObject::BagsInBoxes},
    {"broom", Room::Data::EnumRoomObject::Broom},
    {"broom_in_boxes", Room::Data::EnumRoomObject::BroomInBoxes},
    {"dust", Room::Data::EnumRoomObject::Dust},
    {"broken_floor", Room::Data::EnumRoomObject::BrokenFloor},
    {"paintings", Room::Data::EnumRoomObject::Paintings},
    {"old_wall", Room::Data::EnumRoomObject::OldWall},
    {"broken_door", Room::Data::EnumRoomObject::BrokenDoor},
    {"rack", Room::Data::EnumRoomObject::Rack},
    {"broken_chimney_down", Room::Data::EnumRoomObject::BrokenChimneyDown},
    {"broken_chimney_up", Room::Data::EnumRoomObject::BrokenChimneyUp},
    {"plant", Room::Data::EnumRoomObject::Plant},
    {"opened_door", Room::Data::EnumRoomObject::OpenedDoor},
    {"girl_at_door", Room::Data::EnumRoomObject::GirlAtDoor},
    {"cat_at_door", Room::Data::EnumRoomObject::CatAtDoor},
    {"cupboard_items", Room::Data::EnumRoomObject::CupboardItems},
    {"web", Room::Data::EnumRoomObject::Web},
};

// An integer with an optional sign, surrounding blanks ignored.
bool ReadInteger(std::string_view text, int32_t& value) {
    // from_chars takes neither leading blanks nor a plus sign, so both are removed first: " +7 "
    // reads as 7.
    std::string_view number = Trimmed(text);
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up: "7x" stops at the x and fails, though value then already
    // holds 7, so callers must not use it on false. An empty text and a number beyond int32_t fail
    // as well.
    return !number.empty() && error == std::errc() && end == number.data() + number.size();
}

// The parts between the separators, each trimmed, empty ones dropped.
std::vector<std::string_view> TrimmedParts(std::string_view text, char separator) {
    // The parts are views into text, not copies, so the caller's text must outlive them.
    std::vector<std::string_view> parts;
    for (std::string_view part : Common::Text::Split(text, separator)) {
        // Trimming comes before the empty test so that a part made of blanks is dropped too: "3 -
        // - apple" gives "3" and "apple".
        part = Trimmed(part);
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// The member named by the trimmed text in any case, or given by its number; None otherwise.
template <class E> E EnumIgnoringCase(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    const std::string wanted = Lower(trimmed);
    for (const auto& entry : Extensions::EnumNames<E>::entries)
        if (Lower(entry.name) == wanted)
            return entry.value;
    int32_t number = 0;
    // A number counts only when a listed member has that value, so a cast never produces an enum
    // value without a name.
    if (ReadInteger(trimmed, number))
        for (const auto& entry : Extensions::EnumNames<E>::entries)
            if (static_cast<int32_t>(entry.value) == number)
                return entry.value;
    return E::None;
}

} // namespace

// Tries three readings in turn: exact member name, number, lower-cased keyword. The order lets
// "GIRL", which is no exact member name, still be found through the keyword girl.
Room::Data::EnumCharacter StringToTypeConverter::ToCharacter(std::string_view text) {
    using Room::Data::EnumCharacter;
    const std::string_view trimmed = Trimmed(text);
    // A member name, or the number of a member.
    for (const auto& entry : Extensions::EnumNames<EnumCharacter>::entries)
        if (entry.name == trimmed)
            return entry.value;
    int32_t number = 0;
    // Uses from_chars directly, not ReadInteger, so "+1" is not taken as a number here and goes on
    // to the keywords.
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    if (!trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size()) {
        for (const auto& entry : Extensions::EnumNames<EnumCharacter>::entries)
            if (static_cast<int32_t>(entry.value) == number)
                return entry.value;
        // A whole number that no member has ends the search; it is not tried as a keyword.
        return EnumCharacter::None;
    }
    const std::string keyword = Lower(trimmed);
    for (const CharacterKeyword& entry : CharacterKeywords)
        if (entry.keyword == keyword)
            return entry.character;
    return EnumCharacter::None;
}

std::optional<Items::Data::ItemTypeAndLevelPack>
StringToTypeConverter::ToItemTypeAndLevelPack(std::string_view text) const {
    using Items::Data::ItemTypeAndLevelPack;
    // "2*3-apple" gives the parts 2*3 and apple, then count 2 and level 3. "3-apple" holds a
    // single number, which is the level, and the count stays 1.
    const std::vector<std::string_view> parts = TrimmedParts(text, '-');
    if (parts.size() < 2)
        return std::nullopt;
    // The item is resolved before the numbers are read, so an unknown item gives the default pack
    // even when its count or level is malformed.
    const EnumItemType type = ToItemType(parts[1]);
    if (type == EnumItemType::None)
        return ItemTypeAndLevelPack();
    const std::vector<std::string_view> numbers = TrimmedParts(parts[0], '*');
    int32_t count = 1;
    int32_t level = 0;
    if (numbers.size() >= 2) {
        if (!ReadInteger(numbers[0], count) || !ReadInteger(numbers[1], level))
            return std::nullopt;
    } else if (numbers.size() == 1) {
        if (!ReadInteger(numbers[0], level))
            return std::nullopt;
    } else {
        // Reached when the first part holds only stars and blanks, as in "*-apple", because the
        // empty pieces are dropped.
        return std::nullopt;
    }
    return ItemTypeAndLevelPack(count, level, type);
}

std::optional<GoldenTools::Data::ToolsAmount> StringToTypeConverter::ToToolsAmount(std::string_view text) {
    using GoldenTools::Data::EnumTool;
    using GoldenTools::Data::ToolsAmount;
    if (text.empty())
        return ToolsAmount();
    // Unlike in the pack text, extra parts are not ignored: "10-axe-2" has three and gives the
    // zero amount.
    const std::vector<std::string_view> parts = Common::Text::Split(text, '-');
    if (parts.size() != 2)
        return ToolsAmount();
    if (parts[1].empty())
        return std::nullopt;
    std::string name = Lower(parts[1]);
    // Member names are compared exactly, so the name is brought to one capital followed by lower
    // case: AXE becomes Axe. The empty-name test must stay ahead of this line, which writes
    // name[0]. The cast to unsigned char keeps toupper defined for negative chars.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    EnumTool tool = EnumTool::None;
    for (const auto& entry : Extensions::EnumNames<EnumTool>::entries)
        if (entry.name == name)
            tool = entry.value;
    if (tool == EnumTool::None)
        return ToolsAmount();
    int32_t value = 0;
    // Read after the tool, so an unknown tool gives the zero amount whatever stands before the
    // dash.
    if (!ReadInteger(parts[0], value))
        return std::nullopt;
    return ToolsAmount(value, tool);
}

Room::Data::EnumTime StringToTypeConverter::ToTime(std::string_view text) {
    // The lowered string is a temporary that lives until the call is over, and FindKeyword keeps
    // no view of it.
    return FindKeyword(TimeKeywords, Lower(Trimmed(text)));
}

Items::Data::EnumField StringToTypeConverter::ToField(std::string_view text) {
    return EnumIgnoringCase<Items::Data::EnumField>(text);
}

Worlds::Data::EnumWorld StringToTypeConverter::ToWorld(std::string_view text) {
    if (Trimmed(text).empty())
        return Worlds::Data::EnumWorld::None;
    return EnumIgnoringCase<Worlds::Data::EnumWorld>(text);
}

Dialogs::Data::EnumDialogParameter StringToTypeConverter::ToDialogParameter(std::string_view text) {
    // The case has to match here: "S-World" finds no row and gives None.
    return FindKeyword(DialogParameterKeywords, Trimmed(text));
}

Dialogs::Data::EnumDialogState StringToTypeConverter::ToDialogState(std::string_view text) {
    return FindKeyword(DialogStateKeywords, Lower(Trimmed(text)));
}

Quests::Data::EnumQuestType StringToTypeConverter::ToQuestType(std::string_view text) {
    return FindKeyword(QuestTypeKeywords, Lower(Trimmed(text)));
}

Items::Data::EnumItemAccessState StringToTypeConverter::ToItemAccessState(std::string_view text) {
    return FindKeyword(AccessStateKeywords, Lower(Trimmed(text)));
}

Shop::Data::EnumSpecialOfferPlacement StringToTypeConverter::ToSpecialOfferPlacement(std::string_view text) {
    return FindKeyword(PlacementKeywords, Lower(Trimmed(text)));
}

Room::Data::EnumRoomObject StringToTypeConverter::ToRoomObject(std::string_view text) {
    return FindKeyword(RoomObjectKeywords, Lower(Trimmed(text)));
}

} // namespace Tools
