#include "events/bakery/BakeryFeature.h"

namespace Bakery {

int32_t BakeryFeature::GetEventItemLevel(Items::Data::EnumItemType type) const {
    return GetEventItemLevelCallback ? GetEventItemLevelCallback(type) : -1;
}

int32_t BakeryFeature::GetEventItemMaxLevel(Items::Data::EnumItemType type) const {
    return GetEventItemMaxLevelCallback ? GetEventItemMaxLevelCallback(type) : 0;
}

} // namespace Bakery
