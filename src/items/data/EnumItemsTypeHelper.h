// Questions about item kinds that several features ask.
#pragma once

#include "items/data/EnumItemType.h"

namespace Helpers {

class EnumItemsTypeHelper {
public:
    // Booster and XmasBooster.
    static bool IsBooster(Items::Data::EnumItemType type);
    // InfiniteEnergy and InfiniteEnergy5Minutes.
    static bool IsInfinityEnergy(Items::Data::EnumItemType type);
};

} // namespace Helpers
