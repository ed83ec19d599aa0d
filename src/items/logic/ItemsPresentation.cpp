/*
 * Answers questions about an item from its type, its level and, where a record is given, its saved
 * state. Type lookups go through FirstSettings, which gives null for an unknown type; texts built
 * from a type alone go through RequireSettings, which throws instead. The two GetItemSprite forms
 * work out the flags and leave the choice of picture to SpriteByRule, while the generator table
 * comes from StoredSettingsFor with either the current or the recorded player level. The wallets
 * are asked for through callbacks at the moment of use. No result is cached, so the calls need no
 * particular order.
 */
#include "items/logic/ItemsPresentation.h"

#include "items/data/EnumText.h"
#include "items/data/ItemNotFoundException.h"
#include "items/logic/ItemsFeature.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"
#include "wallet/energy/EnergyFeature.h"
#include "wallet/experience/ExperienceWallet.h"
#include "wallet/currency/CurrencyWallet.h"

#include "core/localization/Loc.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Items::Logic {

using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;
using Localization::Loc;

// The board is held by reference and must outlive this object. The sources are kept as functions
// rather than pointers, so a wallet that becomes available later is picked up by the next call.
ItemsPresentation::ItemsPresentation(const ItemsFeature& items, ExperienceSource experience, EnergySource energy,
                                     ShopSource shop)
    : _items(items), _experience(std::move(experience)), _energy(std::move(energy)), _shop(std::move(shop)) {}

int32_t ItemsPresentation::PlayerLevel() const {
    // Two absences are covered: an empty source, which would throw if called, and a source that
    // returns null.
    const Experience::ExperienceWallet* experience = _experience ? _experience() : nullptr;
    return experience ? experience->playerLevel : 1;
}

// A linear search in which the first entry wins if a type is listed twice. The pointer leads into
// the settings' own list, so it must not be kept across a change to that list.
const Settings::ItemSettings* ItemsPresentation::FirstSettings(EnumItemType type) const {
    for (const Settings::ItemSettings& settings : _items.settings.items)
        if (settings.type == type)
            return &settings;
    return nullptr;
}

// For callers that cannot go on without the type's text id; the exception carries the type that
// was looked for.
const Settings::ItemSettings& ItemsPresentation::RequireSettings(EnumItemType type) const {
    const Settings::ItemSettings* settings = FirstSettings(type);
    if (!settings)
        throw Common::Exceptions::ItemNotFoundException(type);
    return *settings;
}

// ---- pictures ---------------------------------------------------------------------------------------

std::string ItemsPresentation::SpriteByRule(ItemTypeAndLevel typeAndLevel, bool opened, bool empty,
                                            bool cooldown) const {
    const Settings::ItemSettings* item = FirstSettings(typeAndLevel.type);
    if (!item) {
        // A saved item of a type our settings no longer have: it is drawn without a picture, not dropped.
        platform::Log::Error(fmt::format("GetItemSprite: no settings for item {0}-{1}", typeAndLevel.level,
                                         Data::EnumText(typeAndLevel.type)));
        return {};
    }
    // Levels count from 1 and the sprite lists from 0, so level 3 reads index 2 and level 0 gives
    // -1, which inRange rules out.
    const int32_t index = typeAndLevel.level - 1;
    const bool inRange = index >= 0;
    // The empty picture comes before the cooldown one, and both before the opened one. A special
    // list may be shorter than the level needs; the item then falls through to the next rule
    // instead of failing.
    if (empty && !item->spritesEmpty.empty() && inRange && static_cast<size_t>(index) < item->spritesEmpty.size())
        return item->spritesEmpty[static_cast<size_t>(index)];
    if (cooldown && !item->spritesOnCooldown.empty() && inRange &&
        static_cast<size_t>(index) < item->spritesOnCooldown.size())
        return item->spritesOnCooldown[static_cast<size_t>(index)];
    // Raised to 0 before it is used as an unsigned index, because -1 converted to size_t would
    // become a huge number.
    size_t i = static_cast<size_t>(std::max(index, 0));
    // A level outside the list is logged and then drawn with the first picture. With four sprites,
    // level 6 gives index 5 and ends up at 0.
    if (!inRange || i >= item->sprites.size()) {
        platform::Log::Error(fmt::format("GetItemSprite: no sprite for item {0}-{1}. Id {2}", typeAndLevel.level,
                                         Data::EnumText(typeAndLevel.type), index));
        i = 0;
    }
    if (opened && i < item->spritesOpened.size())
        return item->spritesOpened[i];
    // The size is checked again because index 0 is itself out of range when the list is empty; the
    // result is then an empty name.
    return i < item->sprites.size() ? item->sprites[i] : std::string();
}

std::string ItemsPresentation::GetItemSprite(ItemTypeAndLevel typeAndLevel, bool simple) const {
    if (typeAndLevel.type == EnumItemType::None)
        return {};
    const Settings::ItemSettings* item = FirstSettings(typeAndLevel.type);
    // With no saved record there is no stock to look at, so a type counts as opened when its
    // settings hold generator tables. Chests stay closed here.
    const bool opened = item && !item->isChest && !simple && !item->storedItems.empty();
    return SpriteByRule(typeAndLevel, opened, false, false);
}

std::string ItemsPresentation::GetItemSprite(const Data::ItemData& data, bool simple) const {
    if (data.typeAndLevel.type == EnumItemType::None)
        return {};
    const Settings::StoredItemsSettings* table = GetStoredSettings(data);
    const int32_t stock = data.StoredItemsCountLeft();
    // Opened means partly used: the stock lies strictly between nothing and the table's total.
    // With a total of 10, a stock of 4 is drawn opened, while 10 and 0 are not.
    const bool opened = !simple && table && stock > 0 && stock < table->TotalQuantity();
    // A disabled item shares the cooldown picture, even with no minutes left to wait.
    const bool cooldown = data.cooldownTimeLeftInMinutes > 0 || data.disabled;
    // needRepair is what selects the empty picture here, not a stock of zero.
    return SpriteByRule(data.typeAndLevel, opened, data.needRepair, cooldown);
}

// ---- names and identity texts -----------------------------------------------------------------------

std::string ItemsPresentation::GetItemName(ItemTypeAndLevel typeAndLevel, bool) const {
    const std::string& id = RequireSettings(typeAndLevel.type).id;
    const std::string shortKey = id + "_short";
    // A text equal to its key is taken to mean that no translation exists. For id "abc" at level 3
    // the keys are tried in the order "abc_short", "abc_3", "abc", and the last is returned
    // whatever comes back.
    if (std::string text = Loc::Localize(shortKey); text != shortKey)
        return text;
    const std::string levelKey = fmt::format("{0}_{1}", id, typeAndLevel.level);
    if (std::string text = Loc::Localize(levelKey); text != levelKey)
        return text;
    return Loc::Localize(id);
}

std::string ItemsPresentation::ItemToString(ItemTypeAndLevel typeAndLevel) const {
    return fmt::format("{0}-{1}", typeAndLevel.level, RequireSettings(typeAndLevel.type).id);
}

std::string ItemsPresentation::ItemToString(const Data::ItemData& data) const {
    return ItemToString(data.typeAndLevel);
}

// Uses the settings attached to the record instead of searching by type. Missing data gives level
// 0, but missing settings throw.
std::string ItemsPresentation::ItemToString(const Data::BoardItem& item) const {
    const int32_t level = item.data ? item.data->typeAndLevel.level : 0;
    if (!item.settings)
        throw Common::Exceptions::ItemNotFoundException(item.data ? item.data->typeAndLevel.type : EnumItemType::None);
    return fmt::format("{0}-{1}", level, item.settings->id);
}

std::string ItemsPresentation::SecondsToString(float seconds, bool textFormat, bool shortTextFormat) {
    // Each part from the ones before it, in single precision, cut toward zero.
    const int32_t hours = static_cast<int32_t>(seconds / 60.0f / 60.0f);
    // For 3725 seconds: hours is 1, minutes is 62.08 less 60, cut to 2, and the seconds are 3725 -
    // 120 - 3600 = 5.
    const int32_t minutes = static_cast<int32_t>(seconds / 60.0f - static_cast<float>(hours) * 60.0f);
    const int32_t secs =
        static_cast<int32_t>(seconds - static_cast<float>(minutes) * 60.0f - static_cast<float>(hours) * 3600.0f);
    if (!textFormat) {
        // Written by hand where every part is a plain count (countdowns shown each frame); fmt otherwise, which
        // writes the signs of a negative time as it always did.
        if (hours >= 0 && minutes >= 0 && minutes < 100 && secs >= 0 && secs < 100) {
            std::string text = hours < 1 ? std::string() : std::to_string(hours) + ':';
            // Correct for 0 to 99 only, which the condition above guarantees; a larger value would
            // give a character that is not a digit.
            const auto twoDigits = [&text](int32_t value) {
                text += static_cast<char>('0' + value / 10);
                text += static_cast<char>('0' + value % 10);
            };
            twoDigits(minutes);
            text += ':';
            twoDigits(secs);
            return text;
        }
        // Negative times under an hour arrive here: -65 seconds splits into -1 and -5 and reads
        // "-1:-5".
        if (hours < 1)
            return fmt::format("{0:02}:{1:02}", minutes, secs);
        return fmt::format("{0}:{1:02}:{2:02}", hours, minutes, secs);
    }
    const std::string separator = shortTextFormat ? "" : " ";
    std::string text;
    if (hours >= 1)
        text += fmt::format("{0}{1}", hours, Loc::Localize("h"));
    if (minutes > 0)
        text += fmt::format("{0}{1}{2}", minutes, separator, Loc::Localize(shortTextFormat ? "m" : "min"));
    if (secs >= 1)
        text += fmt::format("{0}{1}{2}", secs, separator, Loc::Localize(shortTextFormat ? "s" : "sec"));
    // Parts that are zero or negative are left out, so anything under one second gives an empty
    // text.
    return text;
}

// ---- values -----------------------------------------------------------------------------------------

namespace {

// Levels beyond either end use the nearest entry: with {5, 10, 20}, level 0 gives 5 and level 7
// gives 20. The empty table has to be handled first, since std::clamp needs a lower bound no
// greater than the upper.
int32_t ByLevel(const std::vector<int32_t>& table, int32_t level) {
    if (table.empty())
        return 0;
    const int32_t index = std::clamp(level, 1, static_cast<int32_t>(table.size())) - 1;
    return table[static_cast<size_t>(index)];
}

} // namespace

int32_t ItemsPresentation::GetItemSellCost(ItemTypeAndLevel typeAndLevel) const {
    return ByLevel(_items.settings.coinsForSellingItems, typeAndLevel.level);
}

int32_t ItemsPresentation::GetItemSellCost(const Data::ItemData& data) const {
    // Zero stock alone is not enough for the empty price; a moment of emptying must be recorded
    // too. An item that has no stock and no such moment sells at the normal price.
    if (data.StoredItemsCountLeft() == 0 && data.lastEmptyfiedTicks != 0)
        return ByLevel(_items.settings.coinsForSellingEmptyItems, data.typeAndLevel.level);
    return GetItemSellCost(data.typeAndLevel);
}

const Settings::StoredItemsSettings* ItemsPresentation::StoredSettingsFor(ItemTypeAndLevel typeAndLevel,
                                                                          int32_t playerLevel) const {
    const Settings::ItemSettings* item = FirstSettings(typeAndLevel.type);
    if (!item)
        return nullptr;
    // Where player-level ranges overlap, the earlier table wins, so the order in the settings
    // matters. Null means that no table fits, and callers must check for it.
    for (const Settings::StoredItemsSettings& table : item->storedItems)
        if (table.level == typeAndLevel.level && table.HoldsPlayerLevel(playerLevel))
            return &table;
    return nullptr;
}

const Settings::StoredItemsSettings* ItemsPresentation::GetStoredSettings(ItemTypeAndLevel typeAndLevel) const {
    return StoredSettingsFor(typeAndLevel, PlayerLevel());
}

const Settings::StoredItemsSettings* ItemsPresentation::GetStoredSettings(const Data::ItemData& data) const {
    // Zero means no level was recorded, so the current one applies. Otherwise a generator opened
    // at level 4 keeps the table for level 4 when the player reaches 9, and its stock goes on
    // being measured against the same total.
    if (data.openedAtPlayerLevel == 0)
        return GetStoredSettings(data.typeAndLevel);
    return StoredSettingsFor(data.typeAndLevel, data.openedAtPlayerLevel);
}

const Settings::StoredItemsSettings* ItemsPresentation::GetStoredSettings(const Data::BoardItem& item) const {
    return item.data ? GetStoredSettings(*item.data) : nullptr;
}

int32_t ItemsPresentation::GetConsumeItemResultAmount(ItemTypeAndLevel typeAndLevel) const {
    // Unlike ByLevel, this does not fall back to the nearest entry: a level outside the table is
    // logged and gives 0.
    auto byLevel = [&](const std::vector<int32_t>& table) {
        const int32_t index = typeAndLevel.level - 1;
        if (index < 0 || static_cast<size_t>(index) >= table.size()) {
            platform::Log::Error(fmt::format("No double-tap amount is set for {0}-{1}", typeAndLevel.level,
                                             Data::EnumText(typeAndLevel.type)));
            return 0;
        }
        return table[static_cast<size_t>(index)];
    };
    switch (typeAndLevel.type) {
    case EnumItemType::Apple: {
        const Experience::ExperienceWallet* experience = _experience ? _experience() : nullptr;
        return experience ? byLevel(experience->ExperienceForApplesDoubleTapped()) : 0;
    }
    case EnumItemType::Bean: {
        const Energy::EnergyFeature* energy = _energy ? _energy() : nullptr;
        return energy ? byLevel(energy->settings.energyForBeansDoubleTapped) : 0;
    }
    case EnumItemType::MetalCoin: {
        const Shop::Logic::CurrencyWallet* shop = _shop ? _shop() : nullptr;
        return shop ? byLevel(shop->AmountsForDoubleTapped(Shop::Data::EnumCurrencyType::Coins)) : 0;
    }
    case EnumItemType::Emerald: {
        const Shop::Logic::CurrencyWallet* shop = _shop ? _shop() : nullptr;
        return shop ? byLevel(shop->AmountsForDoubleTapped(Shop::Data::EnumCurrencyType::Emeralds)) : 0;
    }
    // These two types give a fixed amount at any level and need no wallet.
    case EnumItemType::Energy3:
        return 3;
    case EnumItemType::Energy5:
        return 5;
    // Other types give nothing, and no error is logged for them.
    default:
        return 0;
    }
}

int32_t ItemsPresentation::GetItemMaxKnownLevel(EnumItemType type) const {
    // Null entries in the list are skipped, and the first one of the type decides.
    for (const auto& meta : _items.itemsMetaDatas)
        if (meta && meta->type == type)
            return meta->maxKnownLevel;
    return -1;
}

bool ItemsPresentation::IsItemCanBeTransformed(const Data::BoardItem* record) const {
    if (!record || !record->data)
        return false;
    const EnumItemType type = record->data->typeAndLevel.type;
    const auto& excluded = _items.settings.itemsThatCannotBeTransformed;
    if (std::find(excluded.begin(), excluded.end(), type) != excluded.end())
        return false;
    const Settings::ItemSettings* item = FirstSettings(type);
    // A type without settings counts as neither generator nor power-up, so the remaining
    // conditions decide for it.
    const bool generatorOrPowerUp = item && (!item->storedItems.empty() || item->isPowerUp);
    // canGenerate is checked on the record as well as the tables in the settings; either one is
    // enough to refuse the item.
    return record->data->accessState == EnumItemAccessState::Opened && !record->canGenerate &&
           !generatorOrPowerUp;
}

// Decided by type alone; level and saved state play no part.
bool ItemsPresentation::IsDragon(const Data::ItemData& data) {
    const EnumItemType type = data.typeAndLevel.type;
    return type == EnumItemType::DragonIce || type == EnumItemType::DragonFruit || type == EnumItemType::DragonFire;
}

} // namespace Items::Logic
