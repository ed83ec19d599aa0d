// The merge board's settings: every item type's settings, the boards that exist with their grid and
// per-board configuration, and the board's tuning (timings, prices, power-ups, recipes). Packaged under
// data/items/ (see FromPackage); the scene builder adds the two view templates, which are scene objects
// rather than authored values. Once the board has woken the settings do not change, so lookups hand out
// plain pointers into them.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemType.h"
#include "items/settings/ColorSettings.h"
#include "items/settings/FieldConfig.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/MandrakeSettings.h"
#include "items/settings/MortarSettings.h"
#include "items/settings/PowerUpsSettings.h"
#include "items/settings/UniqueMatchRecipesPackSettings.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Items::Refs {
class ItemRefs;
class ItemLayer1Refs;
} // namespace Items::Refs

namespace Items::Settings {

struct ItemsSettings {
    static constexpr const char* PackagedFolder = "items";
    static constexpr const char* PackagedPath = "items/ItemsSettings.json";
    static constexpr const char* TypesFolder = "items/types";
    static constexpr const char* FieldsFolder = "items/fields";

    std::vector<ItemSettings> items;
    // The boards that exist; the grid builds one per entry.
    std::vector<Data::EnumField> activeFields{Data::EnumField::Main};
    // Columns (x) and rows (y) of every board.
    Common::Vec2Int gridSize{7, 9};
    std::map<Data::EnumField, FieldConfig> fields;
    ColorSettings lockedItemColor{0.55f, 0.55f, 0.55f, 1.0f};
    ColorSettings lockedItemIceColor{0.6f, 0.8f, 1.0f, 1.0f};
    // Seconds.
    float doubleTapTime = 0.35f;
    float itemDoubleTapDelayFromSpawn = 0.3f;
    float skipGeneratorCooldownForFreeSeconds = 0.0f;
    float minDistanceToItemToMatch = 0.0f;
    // Reference pixels per second.
    float itemsMovementSpeed = 2000.0f;
    platform::tween::AnimationCurve itemFromGeneratorMovementCurve = platform::tween::AnimationCurve::Linear();
    SplitterEffectSettings splitterEffect;
    AcceleratorSettings accelerator;
    float itemMagnetRange = 0.0f;
    MandrakeSettings mandrake;
    std::vector<Data::EnumItemType> itemsThatCannotBeTransformed;
    std::vector<UniqueMatchRecipesPackSettings> uniqueMatchRecipesPacks;
    // Minutes.
    float gingerbreadHouseAutoGeneratorCooldown = 0.0f;
    float mandrakeAutoGeneratorCooldown = 0.0f;
    // Coins by level - 1; the last entry serves higher levels.
    std::vector<int32_t> coinsForSellingItems;
    std::vector<int32_t> coinsForSellingEmptyItems;
    int32_t minLevelForMatchNotOnlyOpenedItems = 0;
    int32_t minutesSkippedOfCooldown = 0;
    // Ascending thresholds in seconds, and one emerald price per threshold plus one for longer waits.
    std::vector<int32_t> generatorTimeLeftForSkipCooldownCost;
    std::vector<int32_t> generatorSkipCooldownCostInEmeralds;
    // Minutes, by min(level, count) - 1.
    std::vector<int32_t> gnomeCooldownBoosters;
    MortarSettings mortar;
    // Minutes of infinite energy in records that kept only the period's start.
    int32_t infiniteEnergyDuration = 0;
    int32_t metalRepairCostInEmeralds = 0;
    InfinityEnergyDurationHolder infinityEnergyDurationHolder;

    // The pooled item view and its upper layer, built by the scene builder.
    platform::Ref<Refs::ItemRefs> itemPrefab;
    platform::Ref<Refs::ItemLayer1Refs> itemLayer1Prefab;
    // The decoration of the highest amulet, made under the item's picture.
    platform::ObjectTemplate amuletFace;
    // The burst made over an item that a booster merge brought; built by the scene builder.
    platform::ObjectTemplate boosterEffect;
    // The puff over a mortar that finishes a recipe after its first one; built by the scene builder.
    platform::ObjectTemplate mortarEffect;

    // Rebuilds the type cache from items; of two settings of one type the first stays.
    void Initialize();
    // The cached settings of the type; logs "Cant Find Item Of type: {0}" and gives none when there are none.
    const ItemSettings* GetSetting(Data::EnumItemType type) const;

    // The packaged settings: ItemsSettings.json for the board-wide values, then every file of items/types/
    // (one item type each) and items/fields/ (one board each) in file-name order, checked by
    // ItemsSettingsValidator. A missing or unreadable part is logged and left at its start value.
    static ItemsSettings FromPackage(const platform::PackagedData& package);

    template <class V> void Fields(V& v) {
        v("items", items);
        v("activeFields", activeFields);
        v("gridSize", gridSize);
        v("fields", fields);
        v("lockedItemColor", lockedItemColor);
        v("lockedItemIceColor", lockedItemIceColor);
        v("doubleTapTime", doubleTapTime);
        v("itemDoubleTapDelayFromSpawn", itemDoubleTapDelayFromSpawn);
        v("skipGeneratorCooldownForFreeSeconds", skipGeneratorCooldownForFreeSeconds);
        v("minDistanceToItemToMatch", minDistanceToItemToMatch);
        v("itemsMovementSpeed", itemsMovementSpeed);
        v("itemFromGeneratorMovementCurve", itemFromGeneratorMovementCurve);
        v("splitterEffect", splitterEffect);
        v("accelerator", accelerator);
        v("itemMagnetRange", itemMagnetRange);
        v("mandrake", mandrake);
        v("itemsThatCannotBeTransformed", itemsThatCannotBeTransformed);
        v("uniqueMatchRecipesPacks", uniqueMatchRecipesPacks);
        v("gingerbreadHouseAutoGeneratorCooldown", gingerbreadHouseAutoGeneratorCooldown);
        v("mandrakeAutoGeneratorCooldown", mandrakeAutoGeneratorCooldown);
        v("coinsForSellingItems", coinsForSellingItems);
        v("coinsForSellingEmptyItems", coinsForSellingEmptyItems);
        v("minLevelForMatchNotOnlyOpenedItems", minLevelForMatchNotOnlyOpenedItems);
        v("minutesSkippedOfCooldown", minutesSkippedOfCooldown);
        v("generatorTimeLeftForSkipCooldownCost", generatorTimeLeftForSkipCooldownCost);
        v("generatorSkipCooldownCostInEmeralds", generatorSkipCooldownCostInEmeralds);
        v("gnomeCooldownBoosters", gnomeCooldownBoosters);
        v("mortar", mortar);
        v("infiniteEnergyDuration", infiniteEnergyDuration);
        v("metalRepairCostInEmeralds", metalRepairCostInEmeralds);
        v("infinityEnergyDurationHolder", infinityEnergyDurationHolder);
    }

private:
    // Index into items per type; indices rather than pointers so that a copy keeps a valid cache.
    std::unordered_map<Data::EnumItemType, size_t> _cache;
};

} // namespace Items::Settings
