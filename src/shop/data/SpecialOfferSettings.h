// One configured special offer: who may get it and when, what it costs and what it grants. Comes from the
// remote configuration; the shop keeps the configuration, the running offers and the waiting purchase in
// the saved game. Ticks are 100-nanosecond counts of UTC time, 0 meaning none; ranges are (lowest,
// highest) pairs.
#pragma once

#include "common/Vec2.h"
#include "items/data/ItemTypeAndLevelPack.h"
#include "shop/data/EnumCharacter.h"
#include "shop/data/EnumResourcesSize.h"
#include "shop/data/EnumSpecialOffer.h"
#include "shop/data/EnumSpecialOfferPlacement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Shop::Data {

struct SpecialOfferSettings {
    std::string id;
    float priority = 0.0f;
    EnumSpecialOffer type = EnumSpecialOffer::None;
    std::string header;
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    std::vector<std::string> countries;
    std::vector<std::string> locales;
    Common::Vec2 playerLevel;
    Common::Vec2 payTotal;
    Common::Vec2 payBill;
    // Minutes since the player's last purchase.
    float payLast = 0.0f;
    // Minutes.
    float cooldown = 0.0f;
    int64_t startTicks = 0;
    int64_t endTicks = 0;
    // Minutes; 0 runs until endTicks.
    float duration = 0.0f;
    int32_t repeatDays = 0;
    int32_t discount = 0;
    std::string purchaseKeyWithDiscount;
    std::string purchaseKeyFullPrice;
    Items::Data::ItemTypeAndLevelPack bonus;
    int32_t emeralds = 0;
    EnumResourcesSize emeraldsSize = EnumResourcesSize::None;
    int32_t coins = 0;
    EnumResourcesSize coinsSize = EnumResourcesSize::None;
    int32_t energy = 0;
    EnumResourcesSize energySize = EnumResourcesSize::None;
    std::vector<Items::Data::ItemTypeAndLevelPack> items;
    bool emptyEnergy = false;
    // Negative: no limit.
    int32_t maxEnergy = 0;
    bool lotteryPlayed = false;
    EnumSpecialOfferPlacement placement = EnumSpecialOfferPlacement::None;
    std::string startQuest;
    std::string finishQuest;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("priority", priority);
        v("type", type);
        v("header", header);
        v("character", character);
        v("countries", countries);
        v("locales", locales);
        v("playerLevel", playerLevel);
        v("payTotal", payTotal);
        v("payBill", payBill);
        v("payLast", payLast);
        v("cooldown", cooldown);
        v("startTicks", startTicks);
        v("endTicks", endTicks);
        v("duration", duration);
        v("repeatDays", repeatDays);
        v("discount", discount);
        v("purchaseKeyWithDiscount", purchaseKeyWithDiscount);
        v("purchaseKeyFullPrice", purchaseKeyFullPrice);
        v("bonus", bonus);
        v("emeralds", emeralds);
        v("emeraldsSize", emeraldsSize);
        v("coins", coins);
        v("coinsSize", coinsSize);
        v("energy", energy);
        v("energySize", energySize);
        v("items", items);
        v("emptyEnergy", emptyEnergy);
        v("maxEnergy", maxEnergy);
        v("lotteryPlayed", lotteryPlayed);
        v("placement", placement);
        v("startQuest", startQuest);
        v("finishQuest", finishQuest);
    }
};

} // namespace Shop::Data
