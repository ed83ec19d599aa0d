/*
 * Stateless checks that compare a type against fixed pairs, so a new booster or infinite-energy
 * type must be added here by hand.
 */
#include "items/data/EnumItemsTypeHelper.h"

namespace Helpers {

using Items::Data::EnumItemType;

bool EnumItemsTypeHelper::IsBooster(EnumItemType type) {
    return type == EnumItemType::Booster || type == EnumItemType::XmasBooster;
}

bool EnumItemsTypeHelper::IsInfinityEnergy(EnumItemType type) {
    return type == EnumItemType::InfiniteEnergy || type == EnumItemType::InfiniteEnergy5Minutes;
}

} // namespace Helpers
