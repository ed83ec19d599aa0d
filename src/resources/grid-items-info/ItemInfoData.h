// One entry of the grid items info box: the item, the heading it belongs to (empty: none), whether it goes
// into a row of two (Grid) or a row of its own (Lines), and a priority. Entries compare by priority, then
// heading (ordinal), then kind; the box itself orders them by item type and level instead.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <string>

namespace GridItemsInfo {

// The numbers never change.
enum class EnumItemInfoType {
    Grid = 1,
    Lines = 2,
};

struct ItemInfoData {
    ItemInfoData() = default;
    explicit ItemInfoData(Items::Data::ItemTypeAndLevel item_) : Item(item_) {}
    ItemInfoData(Items::Data::ItemTypeAndLevel item_, EnumItemInfoType infoType, std::string groupName,
                 uint8_t priority)
        : Item(item_), GroupName(std::move(groupName)), InfoType(infoType), Priority(priority) {}

    Items::Data::ItemTypeAndLevel Item;
    std::string GroupName;
    EnumItemInfoType InfoType = EnumItemInfoType::Grid;
    uint8_t Priority = 0;

    // Negative, zero or positive; every entry is greater than no entry.
    int CompareTo(const ItemInfoData* other) const {
        if (!other)
            return 1;
        if (Priority != other->Priority)
            return Priority < other->Priority ? -1 : 1;
        if (const int byName = GroupName.compare(other->GroupName); byName != 0)
            return byName < 0 ? -1 : 1;
        if (InfoType != other->InfoType)
            return InfoType < other->InfoType ? -1 : 1;
        return 0;
    }
};

} // namespace GridItemsInfo
