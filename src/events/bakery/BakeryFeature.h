// The bakery event's facade, as far as the game has it: the event's state (the baker stays in the room while
// the event starts) and the levels of its appliances, which the bakery's logic answers through
// IBakeryItemLevels. The bakery is not in the game yet: with no logic on the scene, no appliance has level
// data.
#pragma once

#include "events/bakery/BakerySettings.h"
#include "events/bakery/EnumBakeryState.h"
#include "events/bakery/IBakeryItemLevels.h"
#include "items/data/EnumItemType.h"

#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace Bakery {

class BakeryFeature : public framework::SingleBehaviour {
public:
    Data::EnumBakeryState state = Data::EnumBakeryState::None;
    Settings::BakerySettings settings;
    // The bakery's current menu level; 0 before the first menu.
    int32_t menuLevel = 0;

    // The appliance's current level; -1 when it has no level data.
    int32_t GetEventItemLevel(Items::Data::EnumItemType type) const;
    // The appliance's highest level; 0 without the bakery's logic.
    int32_t GetEventItemMaxLevel(Items::Data::EnumItemType type) const;

private:
    framework::Inject<IBakeryItemLevels> _levels{this};
    framework::MissingImplementation _missing{"BakeryFeature"};
};

} // namespace Bakery
