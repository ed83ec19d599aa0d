// One balloon on show: its kind, height in the flight zone (100 = top edge) and, for an item balloon, the
// item and its prices in emeralds. Shared between its pool slot and the offer logics.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "shop/balloons/EnumBalloonType.h"

#include <cstdint>
#include <string>

namespace Balloons::Data {

struct BalloonData {
    EnumBalloonType type = EnumBalloonType::None;
    float heightPercent = 0.0f;
    Items::Data::ItemTypeAndLevel resultItem;
    int32_t price = 0;
    int32_t discountPrice = 0;
    // Part of the saved format; nothing sets it.
    bool isHiding = false;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("heightPercent", heightPercent);
        v("resultItem", resultItem);
        v("price", price);
        v("discountPrice", discountPrice);
        v("isHiding", isHiding);
    }
};

// An item balloon already offered for a quest.
struct BalloonQuestData {
    std::string questID;
    Items::Data::ItemTypeAndLevel balloonItem;

    bool operator==(const BalloonQuestData& other) const {
        return questID == other.questID && balloonItem == other.balloonItem;
    }

    template <class V> void Fields(V& v) {
        v("questID", questID);
        v("balloonItem", balloonItem);
    }
};

} // namespace Balloons::Data
