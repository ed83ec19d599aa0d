// The records a long game adds to a played one, for the late-game save of the benchmarks (made in GameScene.h):
// the item history of every type, a full storage and a paying player's purchases; and the time passing between
// two saves. (The event boards' items are not among them: the game keeps them only while their event runs.)
#pragma once

#include "game/save/StoredDataRecords.h"
#include "items/settings/ItemsSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace lategame {

using SaveAndLoadData::Data::StoredData;
namespace ItemsData = Items::Data;

// --- what a long game adds to a played one -------------------------------------------------------------
// Only records of kinds the game writes itself, with values it keeps when it loads them: items of types and
// levels its settings have, on the boards they belong to, in cells of the board; moments before the game's
// clock; no more storage cells than the player could open. GameScene.h checks that the game writes back what
// it was given (the load's warnings and errors are counted).

inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int BoardWidth = 7;
inline constexpr int BoardHeight = 9;
// Cells the storage's sheet opens, and the cells a hoarding player bought beside them (its load keeps up to
// a hundred).
inline constexpr int StorageSheetCells = 30;
inline constexpr int StoragePurchasedCells = 100;

// The item types of the settings that live on the board, each with its top level.
inline std::vector<const Items::Settings::ItemSettings*> TypesOf(const Items::Settings::ItemsSettings& items,
                                                                 ItemsData::EnumField field) {
    std::vector<const Items::Settings::ItemSettings*> types;
    for (const auto& type : items.items)
        if (type.maxLevel > 0 && !type.sprites.empty() &&
            std::find(type.fields.begin(), type.fields.end(), field) != type.fields.end())
            types.push_back(&type);
    return types;
}

// The n-th item of a long game on that board: its types in turn, at every level they have, placed a while
// ago; a generator has been tapped and has rested.
inline std::shared_ptr<ItemsData::ItemData> PlayedItem(const std::vector<const Items::Settings::ItemSettings*>& types,
                                                       ItemsData::EnumField field, int n, Common::Vec2Int cell,
                                                       int64_t now) {
    const Items::Settings::ItemSettings& type = *types[static_cast<size_t>(n) % types.size()];
    auto item = std::make_shared<ItemsData::ItemData>(
        ItemsData::ItemTypeAndLevel{type.type, 1 + (n / static_cast<int>(types.size())) % type.maxLevel}, field, cell,
        ItemsData::EnumItemAccessState::Opened);
    item->spawnReason = n % 3 == 0 ? ItemsData::EnumItemSpawnReason::Generator : ItemsData::EnumItemSpawnReason::Match;
    item->spawnTimeTicks = now - (n + 1) * 137 * TicksPerSecond;
    if (!type.storedItems.empty()) {
        item->usagesCount = 40 + n;
        item->lastUseTicks = now - (n + 5) * 61 * TicksPerSecond;
        item->lastEmptyfiedTicks = now - (n + 9) * 301 * TicksPerSecond;
        item->cooldownTimeTotalInMinutes = 30.0f;
        item->openedAtPlayerLevel = 1;
        for (size_t given = 0; given < type.storedItems.size(); ++given)
            item->givenItemsCount.push_back(static_cast<int32_t>((n + given) % 17));
    }
    return item;
}

// The item history of every type (how often each level appeared), the storage full with every cell the
// player could buy, and the purchases of a paying player over two years: each granted transaction is kept
// so that a store's replay of it is never paid twice.
inline void FillHistory(StoredData& root, const Items::Settings::ItemsSettings& items, int64_t now, int purchases) {
    if (!root.items)
        root.items = std::make_shared<ItemsData::ItemsStoredData>();
    root.items->itemsMetaDatas.clear();
    for (const auto& type : items.items) {
        if (type.maxLevel <= 0)
            continue;
        auto meta = std::make_shared<ItemsData::ItemMetaData>();
        meta->type = type.type;
        meta->openedTimes = 3 * type.maxLevel;
        meta->maxSpawnedLevel = type.maxLevel;
        meta->maxKnownLevel = type.maxLevel;
        for (int level = 1; level <= type.maxLevel; ++level)
            meta->spawnedTimesByLevels.push_back({level, (type.maxLevel - level + 1) * 40});
        root.items->itemsMetaDatas.push_back(meta);
    }

    root.storage = std::make_shared<Storage::Data::StorageStoredData>();
    root.storage->purchasedAdditionalCells = StoragePurchasedCells;
    root.storage->openedCellsCount = StorageSheetCells + StoragePurchasedCells;
    const auto types = TypesOf(items, ItemsData::EnumField::Main);
    for (int s = 0; s < root.storage->openedCellsCount && !types.empty(); ++s) {
        auto stored = PlayedItem(types, ItemsData::EnumField::Main, 7 * s + 3, Common::Vec2Int(0, 0), now);
        stored->moveToStorageTicks = now - (s + 1) * 3600 * TicksPerSecond;
        root.storage->items.push_back(stored);
    }

    if (!root.purchases)
        root.purchases = std::make_shared<Purchases::Data::PurchasesStoredData>();
    auto& bought = *root.purchases;
    for (int p = 0; p < purchases; ++p)
        bought.grantedTransactions.push_back(
            fmt::format("GPA.{:04}-{:04}-{:04}-{:05}", 3300 + p % 97, (p * 7919) % 10000, (p * 104729) % 10000, p));
    bought.purchasesCount += purchases;
    bought.paidTotal += 2.99f * static_cast<float>(purchases);
    bought.paidMax = std::max(bought.paidMax, 19.99f);
    bought.lastPurchaseTicks = now - 26 * 3600 * TicksPerSecond;
}

// A copy of the records PassTime changes, so a root copied from another (which shares them) owns them.
inline void OwnTimedRecords(StoredData& root) {
    if (root.items) {
        root.items = std::make_shared<ItemsData::ItemsStoredData>(*root.items);
        for (auto& item : root.items->items)
            item = std::make_shared<ItemsData::ItemData>(*item);
    }
    if (root.storage) {
        root.storage = std::make_shared<Storage::Data::StorageStoredData>(*root.storage);
        for (auto& item : root.storage->items)
            item = std::make_shared<ItemsData::ItemData>(*item);
    }
    if (root.energy)
        root.energy = std::make_shared<Energy::Data::EnergyStoredData>(*root.energy);
}

// Time passing in the game, as between two real saves: every board and storage item's spawn time and the
// energy's last gain move on, so the save text changes all through its items, not in one digit. The root
// is to own those records (OwnTimedRecords).
inline void PassTime(StoredData& root, int64_t ticks) {
    if (root.items)
        for (auto& item : root.items->items)
            item->spawnTimeTicks += ticks;
    if (root.storage)
        for (auto& item : root.storage->items)
            item->spawnTimeTicks += ticks;
    if (root.energy)
        root.energy->lastEnergyGainTicks += ticks;
}

// The root with its boards' items `times` over (each item again, placed later), for a save of several
// megabytes made of the same kinds of records.
inline StoredData LargerRoot(StoredData root, int times) {
    OwnTimedRecords(root);
    const size_t count = root.items->items.size();
    for (int t = 1; t < times; ++t)
        for (size_t i = 0; i < count; ++i) {
            auto item = std::make_shared<ItemsData::ItemData>(*root.items->items[i]);
            item->spawnTimeTicks += t * TicksPerSecond;
            root.items->items.push_back(item);
        }
    return root;
}

} // namespace lategame
