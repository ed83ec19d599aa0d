// The bakery room's choices, as pure functions: which open order a customer shows, which dragon's colour tints
// an order's bubble (by the appliance whose outputs hold the ordered goods), and which picture of an
// appliance's or the menu board's row shows a level.
#pragma once

#include "events/bakery/BakerySettings.h"
#include "events/bakery/MenuTaskData.h"
#include "items/data/EnumItemType.h"
#include "items/settings/ItemSettings.h"
#include "shop/data/EnumCharacter.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Bakery::RoomRules {

// The first of the open orders (in order) that the character placed; none when it placed none.
std::shared_ptr<Data::MenuTaskData>
FirstOrderOf(const std::vector<std::shared_ptr<Data::MenuTaskData>>& open, Room::Data::EnumCharacter character);

// The dragon of the appliance whose goods the ordered type is: the first item type, in authored order, among
// whose generator outputs some item has that type; the fire dragon for a stove, the fruit dragon for a cooker,
// the ice dragon for any other. None when no generator gives the type.
std::optional<Items::Data::EnumItemType> BubbleDragon(const std::vector<Items::Settings::ItemSettings>& items,
                                                       Items::Data::EnumItemType ordered);

// The room colour ("#RRGGBB") of the first dragon look of that type; null when none is authored.
const std::string* BubbleColor(const std::vector<Settings::DragonSettings>& dragons, Items::Data::EnumItemType dragon);

// The picture of a row of `count` that shows the level: the level's own; none for a level outside the row
// (an appliance without level data is -1), which then shows no picture.
std::optional<size_t> PictureForLevel(int32_t level, size_t count);

} // namespace Bakery::RoomRules
