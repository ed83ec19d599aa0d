/*
 * Builds item records and splits a generator's stock between credit and balance so that the two
 * add up to the value set.
 */
#include "items/data/ItemData.h"

#include "platform/core/Log.h"

namespace Items::Data {

ItemData::ItemData(ItemTypeAndLevel typeAndLevel, EnumField field, Common::Vec2Int position,
                   EnumItemAccessState accessState)
    : typeAndLevel(typeAndLevel), field(field), position(position), accessState(accessState) {}

ItemData::ItemData(ItemTypeAndLevel typeAndLevel, EnumField field, Common::Vec2Int position, Common::Vec2Int direction,
                   EnumItemAccessState accessState)
    : typeAndLevel(typeAndLevel), field(field), position(position), accessState(accessState), direction(direction) {}

void ItemData::SetStoredItemsCountLeft(int32_t value) {
    storedBalanceItemsCountLeft = value - storedCreditItemsCountLeft;
    if (storedBalanceItemsCountLeft >= 0)
        return;
    // With credit below 1, a negative balance means the value itself is negative.
    if (storedCreditItemsCountLeft < 1)
        platform::Log::Error("No items in credit of generator!");
    // Credit 5 and value 3 give balance -2, so balance becomes 3 and credit 0, and the sum is
    // still 3.
    storedBalanceItemsCountLeft = value;
    storedCreditItemsCountLeft = 0;
}

std::string ItemData::ToString() const {
    return typeAndLevel.ToString();
}

} // namespace Items::Data
