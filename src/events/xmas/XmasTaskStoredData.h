// A flat copy of one active Christmas task: its pack and id, the item to hand in, who asks, and what it
// pays (stars, experience, a currency amount, an item).
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "shop/data/EnumCharacter.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>
#include <string>

namespace Xmas::Data {

struct XmasTaskStoredData {
    std::string packId;
    std::string id;
    Items::Data::ItemTypeAndLevel item;
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    int32_t xPoints = 0;
    int32_t xp = 0;
    // The currency reward; None means none.
    Shop::Data::EnumCurrencyType type = Shop::Data::EnumCurrencyType::None;
    int32_t amount = 0;
    Items::Data::ItemTypeAndLevel rewardableItem;

    template <class V> void Fields(V& v) {
        v("packId", packId);
        v("id", id);
        v("item", item);
        v("character", character);
        v("xPoints", xPoints);
        v("xp", xp);
        v("type", type);
        v("amount", amount);
        v("rewardableItem", rewardableItem);
    }
};

} // namespace Xmas::Data
