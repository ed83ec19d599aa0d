#include "events/bakery/BakeryFeature.h"

namespace Bakery {

namespace {

constexpr const char* Levels = "IBakeryItemLevels";

} // namespace

int32_t BakeryFeature::GetEventItemLevel(Items::Data::EnumItemType type) const {
    const IBakeryItemLevels* levels = _missing.Find(_levels, "GetEventItemLevel", Levels, this);
    return levels ? levels->GetEventItemLevel(type) : -1;
}

int32_t BakeryFeature::GetEventItemMaxLevel(Items::Data::EnumItemType type) const {
    const IBakeryItemLevels* levels = _missing.Find(_levels, "GetEventItemMaxLevel", Levels, this);
    return levels ? levels->GetEventItemMaxLevel(type) : 0;
}

} // namespace Bakery
