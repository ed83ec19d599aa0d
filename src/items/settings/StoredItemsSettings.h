// The content of one generator level for one range of player levels: what it gives and how often, what a
// release costs, how it refills and whether it stays when empty. `items` is cut into consecutive quantity
// groups by itemsCountAtQuantityGroup (items past the last count belong to the last group), quantities[g]
// is how many items group g gives per fill, and quantityGroupsCountAtCooldownGroup[0] quantity groups make
// the first refill's credit. Times are minutes.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Items::Settings {

struct StoredItemsSettings {
    int32_t level = 0;
    // Inclusive (min, max) of the player level at which the generator was first used.
    Common::Vec2Int playerLevelsRange{0, std::numeric_limits<int32_t>::max()};
    int32_t energyForReleasing = 0;
    std::vector<float> cooldowns;
    std::vector<int32_t> quantities;
    std::vector<int32_t> itemsCountAtQuantityGroup;
    std::vector<int32_t> quantityGroupsCountAtCooldownGroup;
    std::vector<Data::ItemTypeAndLevel> items;
    std::vector<float> itemWeights;
    bool itemsLocked = false;
    bool inOrder = false;
    bool spawnEmpty = false;
    bool destroyIfEmpty = false;
    bool generateAfterCooldown = false;
    bool noDestroyIfEmpty = false;
    bool refillIfEmpty = false;
    // Coins for the generator as a box in the shop.
    int32_t price = 0;
    // Cooldowns of the type's first emptyings, before cooldowns[0] applies.
    std::vector<float> firstCooldowns;

    StoredItemsSettings() = default;
    // Any player level.
    explicit StoredItemsSettings(int32_t level) : level(level) {}
    StoredItemsSettings(int32_t level, Common::Vec2Int playerLevelsRange)
        : level(level), playerLevelsRange(playerLevelsRange) {}

    bool HoldsPlayerLevel(int32_t playerLevel) const {
        return playerLevel >= playerLevelsRange.x && playerLevel <= playerLevelsRange.y;
    }
    // The sum of all quantities: a full generator's stock.
    int32_t TotalQuantity() const;
    // The first refill's credit: the first cooldown group's quantities, or all of them without cooldowns.
    int32_t FirstCreditQuantity() const;

    template <class V> void Fields(V& v) {
        v("level", level);
        v("playerLevelsRange", playerLevelsRange);
        v("energyForReleasing", energyForReleasing);
        v("cooldowns", cooldowns);
        v("quantities", quantities);
        v("itemsCountAtQuantityGroup", itemsCountAtQuantityGroup);
        v("quantityGroupsCountAtCooldownGroup", quantityGroupsCountAtCooldownGroup);
        v("items", items);
        v("itemWeights", itemWeights);
        v("itemsLocked", itemsLocked);
        v("inOrder", inOrder);
        v("spawnEmpty", spawnEmpty);
        v("destroyIfEmpty", destroyIfEmpty);
        v("generateAfterCooldown", generateAfterCooldown);
        v("noDestroyIfEmpty", noDestroyIfEmpty);
        v("refillIfEmpty", refillIfEmpty);
        v("price", price);
        v("firstCooldowns", firstCooldowns);
    }
};

} // namespace Items::Settings
