// One item collection: discover every level of an item type on a board field, then claim its currency
// reward.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/EnumItemType.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>

namespace Collections::Data {

struct CollectionData {
    Items::Data::EnumItemType collectionType = Items::Data::EnumItemType::None;
    uint16_t reward = 0;
    Shop::Data::EnumCurrencyType rewardType = Shop::Data::EnumCurrencyType::None;
    Items::Data::EnumField field = Items::Data::EnumField::None;
    // Claimed.
    bool isCompleted = false;

    CollectionData() = default;
    CollectionData(Items::Data::EnumItemType collectionType, uint16_t reward, Shop::Data::EnumCurrencyType rewardType,
                   Items::Data::EnumField field)
        : collectionType(collectionType), reward(reward), rewardType(rewardType), field(field) {}
    // Marks the value claimed and returns it.
    CollectionData Complete() {
        isCompleted = true;
        return *this;
    }

    template <class V> void Fields(V& v) {
        v("collectionType", collectionType);
        v("reward", reward);
        v("rewardType", rewardType);
        v("field", field);
        v("isCompleted", isCompleted);
    }
};

} // namespace Collections::Data
