/*
 * Answers the room's drawing questions from its arguments alone, holding no state. A bubble's tint
 * uses two of the functions in turn: BubbleDragon turns the ordered type into a dragon, and
 * BubbleColor looks that dragon up. Each function reports "nothing found" as an empty result,
 * which the caller must test.
 */
#include "events/bakery/views/BakeryRoomRules.h"

#include <algorithm>

namespace Bakery::RoomRules {

using Items::Data::EnumItemType;

// Null entries in the list are skipped. The result shares ownership of the order with the list.
std::shared_ptr<Data::MenuTaskData> FirstOrderOf(const std::vector<std::shared_ptr<Data::MenuTaskData>>& open,
                                                 Room::Data::EnumCharacter character) {
    const auto found = std::find_if(open.begin(), open.end(), [character](const auto& task) {
        return task && task->character == character;
    });
    return found == open.end() ? nullptr : *found;
}

std::optional<EnumItemType> BubbleDragon(const std::vector<Items::Settings::ItemSettings>& items,
                                         EnumItemType ordered) {
    // Only the type is compared, not the level. If both the cooker and a later stove list the
    // goods, the cooker is met first and the answer is DragonFruit.
    for (const Items::Settings::ItemSettings& settings : items)
        for (const Items::Settings::StoredItemsSettings& outputs : settings.storedItems)
            if (std::any_of(outputs.items.begin(), outputs.items.end(),
                            [ordered](const Items::Data::ItemTypeAndLevel& item) { return item.type == ordered; })) {
                switch (settings.type) {
                case EnumItemType::Stove:
                    return EnumItemType::DragonFire;
                case EnumItemType::Cooker:
                    return EnumItemType::DragonFruit;
                default:
                    return EnumItemType::DragonIce;
                }
            }
    return std::nullopt;
}

const std::string* BubbleColor(const std::vector<Settings::DragonSettings>& dragons, EnumItemType dragon) {
    const auto found = std::find_if(dragons.begin(), dragons.end(),
                                    [dragon](const Settings::DragonSettings& look) { return look.itemType == dragon; });
    // Points into the given vector, so it is valid only while that vector lives and is not
    // changed.
    return found == dragons.end() ? nullptr : &found->bubbleColorAtRoom;
}

std::optional<size_t> PictureForLevel(int32_t level, size_t count) {
    if (level < 0 || static_cast<size_t>(level) >= count)
        return std::nullopt;
    return static_cast<size_t>(level);
}

} // namespace Bakery::RoomRules
