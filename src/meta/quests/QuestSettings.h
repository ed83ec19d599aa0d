// One authored quest row: what a character (or, for the daily orders, the chimney) asks for and pays. Daily
// rows carry the pack they belong to (`id`, all rows of a pack share it), the pack's label and the player
// levels at which the pack may be drawn; main rows leave those empty. Read-only at run time.
#pragma once

#include "core/worlds/EnumWorld.h"
#include "items/data/ItemTypeAndLevel.h"
#include "meta/quests/EnumQuestType.h"
#include "shop/data/EnumCharacter.h"
#include "meta/room/EnumTime.h"

#include "common/Vec2Int.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quests::Settings {

struct QuestSettings {
    // The daily pack id of a daily row; empty on main rows.
    std::string id;
    // The key of every lookup; unique within the settings.
    std::string questId;
    // One entry per item to deliver: an item kind listed twice must be delivered twice.
    std::vector<Items::Data::ItemTypeAndLevel> body;
    Data::EnumQuestType type = Data::EnumQuestType::None;
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    // Paid on completion; 0 or less pays none.
    int32_t experience = 0;
    // Paid into the main board's reward chest on completion.
    std::vector<Items::Data::ItemTypeAndLevel> rewards;
    bool isDaily = false;
    std::string pack;
    // Inclusive player levels (x to y) at which a daily pack may be drawn.
    Common::Vec2Int playerLevelsRange;
    // Localisation key of the quest's text.
    std::string text;
    Worlds::Data::EnumWorld world = Worlds::Data::EnumWorld::Main;
    // Room times at which the asking character is not brought into the room.
    std::vector<Room::Data::EnumTime> notShowAtRoomAtTimes;
    // What a balloon may offer for this quest, with its prices (parallel arrays).
    std::vector<Items::Data::ItemTypeAndLevel> balloons;
    std::vector<int32_t> pricesWithDiscount;
    std::vector<int32_t> prices;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("questId", questId);
        v("body", body);
        v("type", type);
        v("character", character);
        v("experience", experience);
        v("rewards", rewards);
        v("isDaily", isDaily);
        v("pack", pack);
        v("playerLevelsRange", playerLevelsRange);
        v("text", text);
        v("world", world);
        v("notShowAtRoomAtTimes", notShowAtRoomAtTimes);
        v("balloons", balloons);
        v("pricesWithDiscount", pricesWithDiscount);
        v("prices", prices);
    }
};

// The look of one character: portraits, name key, and whether the level-up window may show it.
struct CharacterSettings {
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    std::string sprite;
    std::string spriteBig;
    std::string nameKey;
    bool showAtPlayerLevelUp = false;

    template <class V> void Fields(V& v) {
        v("character", character);
        v("sprite", sprite);
        v("spriteBig", spriteBig);
        v("nameKey", nameKey);
        v("showAtPlayerLevelUp", showAtPlayerLevelUp);
    }
};

} // namespace Quests::Settings
