#include "events/bakery/BakeryEconomy.h"

#include <algorithm>

namespace Bakery::Economy {

using Items::Data::EnumItemType;

bool IsAppliance(EnumItemType type) {
    return type == EnumItemType::Fridge || type == EnumItemType::Stove || type == EnumItemType::Cooker;
}

bool IsBakeryDragon(EnumItemType type) {
    return type == EnumItemType::DragonIce || type == EnumItemType::DragonFruit || type == EnumItemType::DragonFire;
}

const Settings::ItemCost* FindCost(const Settings::BakerySettings& settings, EnumItemType type) {
    for (const Settings::ItemCost& cost : settings.pricesData.costsData)
        if (cost.itemType == type)
            return &cost;
    return nullptr;
}

RowPrice GetItemPrice(const Settings::BakerySettings& settings, EnumItemType type, int32_t level) {
    const Settings::ItemCost* cost = FindCost(settings, type);
    if (!cost || level < 0 || cost->items.empty())
        return {};
    const size_t index = std::min(static_cast<size_t>(level), cost->items.size() - 1);
    return {cost->items[index], cost->currency};
}

bool IsRowForSale(const Settings::BakerySettings& settings, EnumItemType type, bool canBeSoldOut, int32_t level,
                  int32_t maxLevel) {
    if (GetItemPrice(settings, type, level).price < 0)
        return false;
    if ((canBeSoldOut || IsAppliance(type)) && level >= maxLevel)
        return false;
    return true;
}

int32_t ElfPrice(const std::vector<int32_t>& prices, int32_t paidToday, bool freeElfTaken) {
    if (!freeElfTaken || prices.empty())
        return 0;
    const int32_t last = static_cast<int32_t>(prices.size()) - 1;
    return prices[static_cast<size_t>(std::clamp(paidToday, 0, last))];
}

MergeCapVerdict MergeCap(const Settings::BakerySettings& settings, int32_t menuLevel,
                         Items::Data::ItemTypeAndLevel item) {
    if (menuLevel >= 1 && menuLevel <= static_cast<int32_t>(settings.menus.size())) {
        int32_t highest = -1;
        for (const Settings::BakeryMenuTaskSettings& task : settings.menus[static_cast<size_t>(menuLevel - 1)].tasks)
            if (task.task.type == item.type)
                highest = std::max(highest, task.task.level);
        if (highest < 0)
            return MergeCapVerdict::Refuse;
        if (item.level < highest)
            return MergeCapVerdict::Allow;
    }
    return MergeCapVerdict::RefuseWithTip;
}

DragonKind Dragon(const Settings::BakerySettings& settings, EnumItemType type) {
    switch (type) {
    case EnumItemType::DragonIce:
        return {EnumItemType::Fridge, &settings.dragonIceCooldowns, settings.tutorialStepToAwakeIceDragonAfter, false};
    case EnumItemType::DragonFire:
        return {EnumItemType::Stove, &settings.dragonFireCooldowns, settings.tutorialStepToAwakeFireDragonAfter, false};
    case EnumItemType::DragonFruit:
        return {EnumItemType::Cooker, &settings.dragonFruitCooldowns, settings.tutorialStepToAwakeFruitDragonAfter,
                false};
    case EnumItemType::PaperDragonFire:
        return {EnumItemType::Stove, &settings.dragonIceCooldowns, 0, true};
    case EnumItemType::PaperDragonIce:
        return {EnumItemType::Fridge, &settings.dragonIceCooldowns, 0, true};
    default:
        return {};
    }
}

float DragonCooldownMinutes(const std::vector<int32_t>& cooldowns, int64_t& usagesCount, int64_t lastUseTicks,
                            int64_t nowTicks) {
    if (nowTicks - lastUseTicks >= DragonUsesResetTicks)
        usagesCount = 0;
    if (cooldowns.empty())
        return 0.0f;
    const size_t index = usagesCount < 0 ? 0 : static_cast<size_t>(usagesCount);
    return static_cast<float>(index < cooldowns.size() ? cooldowns[index] : cooldowns.back());
}

int32_t ElfBoostedLevel(int32_t level, int32_t maxLevel) {
    return std::max(1, std::min(maxLevel, level + 2));
}

bool ElfBoosts(EnumItemType type) {
    return type != EnumItemType::Dough && type != EnumItemType::Flour;
}

} // namespace Bakery::Economy
