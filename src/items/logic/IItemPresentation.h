// How an item is shown and priced (implemented by ItemsUnsortedLogic over ItemsPresentation, found by
// injection): pictures, names, identity texts, sell prices, generator tables, double-tap payouts and whether
// the Midas hand may turn it. These answers read the player's level, energy and wallet settings, which the
// facade does not hold.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <string>

namespace Items::Data {
struct ItemData;
}

namespace Items::Refs {
class ItemRefs;
}

namespace Items::Settings {
struct StoredItemsSettings;
}

namespace Items::Logic {

class IItemPresentation {
public:
    virtual std::string GetItemSprite(Data::ItemTypeAndLevel typeAndLevel, bool onlyClosed) const = 0;
    virtual std::string GetItemSprite(const Data::ItemData& item, bool onlyClosed) const = 0;
    virtual std::string GetItemName(Data::ItemTypeAndLevel typeAndLevel, bool isShort) const = 0;
    virtual std::string ItemToString(Data::ItemTypeAndLevel typeAndLevel) const = 0;
    virtual std::string ItemToString(const Data::ItemData& item) const = 0;
    virtual std::string ItemToString(const Refs::ItemRefs& item) const = 0;
    virtual int32_t GetItemSellCost(Data::ItemTypeAndLevel typeAndLevel) const = 0;
    virtual int32_t GetItemSellCost(const Data::ItemData& item) const = 0;
    virtual const Settings::StoredItemsSettings* GetStoredSettings(const Refs::ItemRefs& item) const = 0;
    virtual const Settings::StoredItemsSettings* GetStoredSettings(const Data::ItemData& item) const = 0;
    virtual const Settings::StoredItemsSettings* GetStoredSettings(Data::ItemTypeAndLevel typeAndLevel) const = 0;
    virtual int32_t GetConsumeItemResultAmount(Data::ItemTypeAndLevel typeAndLevel) const = 0;
    virtual bool IsItemCanBeTransformed(const Refs::ItemRefs* item) const = 0;

protected:
    ~IItemPresentation() = default;
};

} // namespace Items::Logic
