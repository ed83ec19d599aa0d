// A field's own bonus, claimable once every collection of the field has been claimed.
#pragma once

#include "items/data/EnumField.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>
#include <string>

namespace Collections::Data {

struct CollectionFieldReward {
    Items::Data::EnumField field = Items::Data::EnumField::None;
    uint16_t reward = 0;
    Shop::Data::EnumCurrencyType rewardType = Shop::Data::EnumCurrencyType::None;
    // Localisation key of the title of the field's collections.
    std::string collectionId;
    bool isCompleted = false;

    CollectionFieldReward() = default;
    CollectionFieldReward(Items::Data::EnumField field, uint16_t reward, Shop::Data::EnumCurrencyType rewardType,
                          std::string collectionId)
        : field(field), reward(reward), rewardType(rewardType), collectionId(std::move(collectionId)) {}
    // Marks the value claimed and returns it.
    CollectionFieldReward Complete() {
        isCompleted = true;
        return *this;
    }

    template <class V> void Fields(V& v) {
        v("field", field);
        v("reward", reward);
        v("rewardType", rewardType);
        v("collectionId", collectionId);
        v("isCompleted", isCompleted);
    }
};

} // namespace Collections::Data
