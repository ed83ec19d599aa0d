// Turns a keyword typed by a person (a developer command's item name, a table's cell, a remote offer's
// parameter) into a game value: an item type (first the item settings' text ids, then the names of the item
// types), an item text of the form level-itemId ("3-apple") into an item identity, a pack text
// count*level-itemId into an item pack, a tools text amount-tool into golden tools, a character's member
// name, number or short keyword ("girl", "m-riveron") into a character, and the short keywords of times of
// day, boards, worlds, dialog parameters and states, quest types, access states, offer placements and room
// objects. An unknown text gives the type's None; a malformed number is a format error (no value).
#pragma once

#include "items/data/EnumItemType.h"
#include "core/worlds/EnumWorld.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/data/ItemTypeAndLevelPack.h"
#include "items/settings/ItemKeywordReader.h"
#include "meta/dialogs/DialogEnums.h"
#include "meta/quests/EnumQuestType.h"
#include "shop/data/EnumCharacter.h"
#include "meta/room/EnumRoomObject.h"
#include "meta/room/EnumTime.h"
#include "resources/golden-tools/ToolsAmount.h"
#include "shop/data/EnumSpecialOfferPlacement.h"

#include <optional>
#include <string_view>

namespace Tools {

class StringToTypeConverter {
public:
    explicit StringToTypeConverter(const Items::Settings::ItemsSettings* settings) : _items(settings) {}

    // The item part of the keywords, which the board reads without this converter.
    const Items::Settings::ItemKeywordReader& ItemKeywords() const { return _items; }

    // See Items::Settings::ItemKeywordReader.
    Items::Data::EnumItemType ToItemType(std::string_view text) const { return _items.ToItemType(text); }
    std::optional<Items::Data::ItemTypeAndLevel> ToItemTypeAndLevel(std::string_view text) const {
        return _items.ToItemTypeAndLevel(text);
    }
    // A member name (case-sensitive) or number of a character, surrounding blanks ignored; else the text
    // trimmed and lower-cased against the characters' keywords; else None. Needs no item settings.
    static Room::Data::EnumCharacter ToCharacter(std::string_view text);

    // The pack text count*level-itemId (or level-itemId, count 1): split at "-" with every part trimmed and
    // empty parts dropped (parts after the second ignored), the first part split at "*" the same way. The
    // all-zero pack when the item is unknown; none (a format error) for fewer than two parts or a count or
    // level that is not an integer.
    std::optional<Items::Data::ItemTypeAndLevelPack> ToItemTypeAndLevelPack(std::string_view text) const;
    // The tools text amount-tool ("10-axe"): (0, None) for an empty text, another number of parts or a tool
    // that is no member (its name taken in any case); none (a format error) for an empty tool name or an
    // amount that is not an integer.
    static std::optional<GoldenTools::Data::ToolsAmount> ToToolsAmount(std::string_view text);

    // Keywords, the text trimmed and lower-cased: "day", "evening", "night".
    static Room::Data::EnumTime ToTime(std::string_view text);
    // A board's member name or number, any case, surrounding blanks ignored.
    static Items::Data::EnumField ToField(std::string_view text);
    // A world's member name or number, any case, surrounding blanks ignored; None for an empty text.
    static Worlds::Data::EnumWorld ToWorld(std::string_view text);
    // Keywords, trimmed only and case-sensitive: "s-world", "all-worlds".
    static Dialogs::Data::EnumDialogParameter ToDialogParameter(std::string_view text);
    // Keywords, trimmed and lower-cased: "appear_left", "appear_right", "disappear", "not_show_at_room".
    static Dialogs::Data::EnumDialogState ToDialogState(std::string_view text);
    // Keywords, trimmed and lower-cased: "order", "task".
    static Quests::Data::EnumQuestType ToQuestType(std::string_view text);
    // Keywords, trimmed and lower-cased: "opened", "locked", "closed".
    static Items::Data::EnumItemAccessState ToItemAccessState(std::string_view text);
    // Keywords, trimmed and lower-cased: "get_more_energy", "extended_items_shop".
    static Shop::Data::EnumSpecialOfferPlacement ToSpecialOfferPlacement(std::string_view text);
    // The room object's member name in lower case with "_" between its words ("broken_window_left"), for the
    // room's own objects (BrokenWindowLeft .. Web) only; trimmed and lower-cased first.
    static Room::Data::EnumRoomObject ToRoomObject(std::string_view text);

private:
    Items::Settings::ItemKeywordReader _items;
};

} // namespace Tools
