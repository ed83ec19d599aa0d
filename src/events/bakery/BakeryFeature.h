// The bakery event's facade, as far as the game has it: the event's state (the baker stays in the room while
// the event starts) and the levels of its appliances. The bakery is not in the game yet: until its logic
// binds the two lookups, no appliance has level data.
#pragma once

#include "events/bakery/BakerySettings.h"
#include "events/bakery/EnumBakeryState.h"
#include "items/data/EnumItemType.h"

#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <functional>

namespace Bakery {

class BakeryFeature : public framework::SingleBehaviour {
public:
    Data::EnumBakeryState state = Data::EnumBakeryState::None;
    Settings::BakerySettings settings;
    // The bakery's current menu level; 0 before the first menu.
    int32_t menuLevel = 0;
    std::function<int32_t(Items::Data::EnumItemType)> GetEventItemLevelCallback;
    std::function<int32_t(Items::Data::EnumItemType)> GetEventItemMaxLevelCallback;

    // The appliance's current level; -1 when it has no level data.
    int32_t GetEventItemLevel(Items::Data::EnumItemType type) const;
    // The appliance's highest level; 0 while unbound.
    int32_t GetEventItemMaxLevel(Items::Data::EnumItemType type) const;
};

} // namespace Bakery
