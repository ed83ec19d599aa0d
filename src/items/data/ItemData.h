// One item on a board (or in the inventory): its identity, board and cell, access state and the state of
// the rules that act on it: generator stock and cooldowns, recipes, repairs, limited uses. The board's
// views and lists share one record per item, so it is held by shared pointer wherever it is kept.
// Ticks are 100-nanosecond counts of the game clock in UTC (the board's clock, ItemsClock); 0 means never.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemSpawnReason.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/settings/RecipeSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Items::Data {

struct ItemData {
    ItemData() = default;
    ItemData(ItemTypeAndLevel typeAndLevel, EnumField field, Common::Vec2Int position, EnumItemAccessState accessState);
    ItemData(ItemTypeAndLevel typeAndLevel, EnumField field, Common::Vec2Int position, Common::Vec2Int direction,
             EnumItemAccessState accessState);

    // The generator's stock: credit plus balance. Setting it keeps the credit and puts the rest in the
    // balance; a balance that would go below zero folds the credit into it (logged when there was no credit).
    int32_t StoredItemsCountLeft() const { return storedCreditItemsCountLeft + storedBalanceItemsCountLeft; }
    void SetStoredItemsCountLeft(int32_t value);
    // The text form of its identity ("3-Apple").
    std::string ToString() const;

    ItemTypeAndLevel typeAndLevel;
    EnumField field = EnumField::None;
    Common::Vec2Int position;
    EnumItemAccessState accessState = EnumItemAccessState::None;
    // Single stock counter of old saves; moved into the credit when such a save is loaded.
    int32_t storedItemsCountLeft = 0;
    int32_t storedCreditItemsCountLeft = 0;
    int32_t storedBalanceItemsCountLeft = 0;
    int64_t lastEmptyfiedTicks = 0;
    // Old name of lastUseTicks; moved into it when an old save is loaded.
    int64_t lastGivenFirstItemTicks = 0;
    int64_t lastUseTicks = 0;
    int64_t usagesCount = 0;
    float cooldownTimeTotalInMinutes = 0.0f;
    float cooldownTimeLeftInMinutes = 0.0f;
    bool cooldownReset = false;
    int32_t openedAtPlayerLevel = 0;
    int64_t spawnTimeTicks = 0;
    std::vector<int32_t> givenItemsCount;
    int64_t lastAutoGenerationTicks = 0;
    int64_t moveToStorageTicks = 0;
    bool cooldownSkipped = false;
    float cooldownBoostTimeLeft = 0.0f;
    float maxCooldownBoostTime = 0.0f;
    bool refilled = false;
    Common::Vec2Int direction;
    std::vector<ItemTypeAndLevel> innerItemsForRecipe;
    int64_t startCookRecipeTicks = 0;
    int32_t recipesCookedCount = 0;
    // Null while nothing cooks.
    std::shared_ptr<Settings::RecipeSettings> cookingRecipe;
    bool lastRecipeCooked = false;
    bool isRepairing = false;
    bool needRepair = false;
    int32_t usagesLeft = 0;
    EnumItemSpawnReason spawnReason = EnumItemSpawnReason::None;
    bool disabled = false;
    // 1-based index into the board's closed-item pictures; 0 until one is chosen.
    int32_t closedSpriteId = 0;

    template <class V> void Fields(V& v) {
        v("typeAndLevel", typeAndLevel);
        v("field", field);
        v("position", position);
        v("accessState", accessState);
        v("storedItemsCountLeft", storedItemsCountLeft);
        v("storedCreditItemsCountLeft", storedCreditItemsCountLeft);
        v("storedBalanceItemsCountLeft", storedBalanceItemsCountLeft);
        v("lastEmptyfiedTicks", lastEmptyfiedTicks);
        v("lastGivenFirstItemTicks", lastGivenFirstItemTicks);
        v("lastUseTicks", lastUseTicks);
        v("usagesCount", usagesCount);
        v("cooldownTimeTotalInMinutes", cooldownTimeTotalInMinutes);
        v("cooldownTimeLeftInMinutes", cooldownTimeLeftInMinutes);
        v("cooldownReset", cooldownReset);
        v("openedAtPlayerLevel", openedAtPlayerLevel);
        v("spawnTimeTicks", spawnTimeTicks);
        v("givenItemsCount", givenItemsCount);
        v("lastAutoGenerationTicks", lastAutoGenerationTicks);
        v("moveToStorageTicks", moveToStorageTicks);
        v("cooldownSkipped", cooldownSkipped);
        v("cooldownBoostTimeLeft", cooldownBoostTimeLeft);
        v("maxCooldownBoostTime", maxCooldownBoostTime);
        v("refilled", refilled);
        v("direction", direction);
        v("innerItemsForRecipe", innerItemsForRecipe);
        v("startCookRecipeTicks", startCookRecipeTicks);
        v("recipesCookedCount", recipesCookedCount);
        v("cookingRecipe", cookingRecipe);
        v("lastRecipeCooked", lastRecipeCooked);
        v("isRepairing", isRepairing);
        v("needRepair", needRepair);
        v("usagesLeft", usagesLeft);
        v("spawnReason", spawnReason);
        v("disabled", disabled);
        v("closedSpriteId", closedSpriteId);
    }
};

} // namespace Items::Data
