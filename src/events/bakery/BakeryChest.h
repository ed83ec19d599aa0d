// Sends bought goods into the Bakery board's reward chest as one logged chest command, their flight starting
// at the zone that was tapped.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <vector>

namespace platform {
class GameObject;
}
namespace Items::Logic {
class ItemsFeature;
}

namespace Bakery {

void SendToBakeryChest(Items::Logic::ItemsFeature* items, const std::vector<Items::Data::ItemTypeAndLevel>& goods,
                       platform::GameObject* zone);

} // namespace Bakery
