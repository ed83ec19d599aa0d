/*
 * Turns plain item identities into the chest entries of one batch. Each constructor that takes
 * identities goes through ToChestItems, which gives every entry the same board as the batch
 * itself.
 */
#include "items/data/ItemsToChestTransaction.h"

#include <utility>

namespace Items::Data {

namespace {

// Keeps the order of the identities and any duplicates; an empty list gives an empty batch.
std::vector<ItemInChestData> ToChestItems(const std::vector<ItemTypeAndLevel>& identities, EnumField field) {
    std::vector<ItemInChestData> items;
    items.reserve(identities.size());
    for (const ItemTypeAndLevel& identity : identities)
        items.emplace_back(identity, field);
    return items;
}

} // namespace

ItemsToChestTransaction::ItemsToChestTransaction(const std::vector<ItemTypeAndLevel>& identities, EnumField field,
                                                 std::vector<platform::Rect> spawnZones)
    : items(ToChestItems(identities, field)), field(field), withAnimation(true), spawnZones(std::move(spawnZones)) {}

// The zone becomes a list of one, even when withAnimation is false.
ItemsToChestTransaction::ItemsToChestTransaction(const std::vector<ItemTypeAndLevel>& identities, EnumField field,
                                                 platform::Rect spawnZone, bool withAnimation)
    : items(ToChestItems(identities, field)), field(field), withAnimation(withAnimation), spawnZones{spawnZone} {}

// Wraps the identity in a list of one, so single items and lists are built the same way.
ItemsToChestTransaction::ItemsToChestTransaction(ItemTypeAndLevel identity, EnumField field, platform::Rect spawnZone,
                                                 bool withAnimation)
    : ItemsToChestTransaction(std::vector<ItemTypeAndLevel>{identity}, field, spawnZone, withAnimation) {}

} // namespace Items::Data
