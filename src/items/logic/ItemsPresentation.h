// How an item is drawn, named and identified, what it sells for, which generator table applies to it, what
// double-tapping it gives and how seconds read as a time text: pure functions of the item, the board's
// settings, the player's level and the localisation. The board's query logic binds them into the facade,
// where every panel, window and power-up reaches them.
#pragma once

#include "items/data/BoardItem.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Energy {
class EnergyFeature;
}

namespace Experience {
class ExperienceWallet;
}

namespace Shop::Logic {
class CurrencyWallet;
}

namespace Items::Settings {
struct ItemSettings;
struct StoredItemsSettings;
} // namespace Items::Settings

namespace Items::Logic {

class ItemsFeature;

class ItemsPresentation {
public:
    // The experience feature may be absent (a board without it plays at level 1); so may the energy meter and
    // the wallet, whose settings hold what beans, coins and emeralds give (without them they give nothing).
    using ExperienceSource = std::function<const Experience::ExperienceWallet*()>;
    using EnergySource = std::function<const Energy::EnergyFeature*()>;
    using ShopSource = std::function<const Shop::Logic::CurrencyWallet*()>;
    ItemsPresentation(const ItemsFeature& items, ExperienceSource experience, EnergySource energy = {},
                      ShopSource shop = {});

    // --- pictures: sprite names ---
    std::string GetItemSprite(Data::ItemTypeAndLevel typeAndLevel, bool simple) const;
    std::string GetItemSprite(const Data::ItemData& data, bool simple) const;

    // --- names and identity texts; a type without settings throws ItemNotFoundException ---
    std::string GetItemName(Data::ItemTypeAndLevel typeAndLevel, bool isShort) const;
    // "3-abc": the level and the type's text id.
    std::string ItemToString(Data::ItemTypeAndLevel typeAndLevel) const;
    std::string ItemToString(const Data::ItemData& data) const;
    // An item's record: its type's settings give the text id.
    std::string ItemToString(const Data::BoardItem& item) const;
    // "02:05", "1:02:05", or with textFormat the localised units ("1h 2 min 5 sec").
    static std::string SecondsToString(float seconds, bool textFormat, bool shortTextFormat);

    // --- values ---
    int32_t GetItemSellCost(Data::ItemTypeAndLevel typeAndLevel) const;
    int32_t GetItemSellCost(const Data::ItemData& data) const;
    // The first table of the item's level whose player-level range holds the player's level, or, for a
    // generator opened at a recorded level, that level.
    const Settings::StoredItemsSettings* GetStoredSettings(Data::ItemTypeAndLevel typeAndLevel) const;
    const Settings::StoredItemsSettings* GetStoredSettings(const Data::ItemData& data) const;
    const Settings::StoredItemsSettings* GetStoredSettings(const Data::BoardItem& item) const;
    int32_t GetConsumeItemResultAmount(Data::ItemTypeAndLevel typeAndLevel) const;
    // -1 when the type was never seen.
    int32_t GetItemMaxKnownLevel(Data::EnumItemType type) const;
    bool IsItemCanBeTransformed(const Data::BoardItem* item) const;
    static bool IsDragon(const Data::ItemData& data);

    int32_t PlayerLevel() const;

private:
    const Settings::ItemSettings* FirstSettings(Data::EnumItemType type) const;
    const Settings::ItemSettings& RequireSettings(Data::EnumItemType type) const;
    std::string SpriteByRule(Data::ItemTypeAndLevel typeAndLevel, bool opened, bool empty, bool cooldown) const;
    const Settings::StoredItemsSettings* StoredSettingsFor(Data::ItemTypeAndLevel typeAndLevel,
                                                           int32_t playerLevel) const;

    const ItemsFeature& _items;
    ExperienceSource _experience;
    EnergySource _energy;
    ShopSource _shop;
};

} // namespace Items::Logic
