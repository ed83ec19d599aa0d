// The bakery's economy rules as pure functions over its settings: the price of a level row, whether a row is
// for sale, the elf's price of the day, the merge cap of the current menu, the dragons' table and cooldowns
// and the level an elf gives a spawned item. The shop, the elves, the dragons and the merge cap call these;
// the tests check them over tables.
#pragma once

#include "events/bakery/BakerySettings.h"

#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>
#include <vector>

namespace Bakery::Economy {

// Ticks after which a dragon's use count starts again (12 hours).
constexpr int64_t DragonUsesResetTicks = 432'000'000'000LL;

struct RowPrice {
    // -1: no price (no ladder, or the bakery has no level data).
    int32_t price = -1;
    Shop::Data::EnumCurrencyType currency = Shop::Data::EnumCurrencyType::None;
};

bool IsAppliance(Items::Data::EnumItemType type);
bool IsBakeryDragon(Items::Data::EnumItemType type);
// The first ladder of the type; none when the settings have none.
const Settings::ItemCost* FindCost(const Settings::BakerySettings& settings, Items::Data::EnumItemType type);
// The price at level L: items[L], at the top the last price; -1 for L < 0 or no ladder.
RowPrice GetItemPrice(const Settings::BakerySettings& settings, Items::Data::EnumItemType type, int32_t level);
// A row may be bought: it has a price, and it is not closed. A row marked to sell out closes at the top
// level, and so does every appliance row, whatever its mark: an appliance bought there would take the money
// and raise nothing.
bool IsRowForSale(const Settings::BakerySettings& settings, Items::Data::EnumItemType type, bool canBeSoldOut,
                  int32_t level, int32_t maxLevel);
// Today's elf price: free until today's free elf was taken, then the ladder by paid elves, its last price
// for every further one.
int32_t ElfPrice(const std::vector<int32_t>& prices, int32_t paidToday, bool freeElfTaken);

enum class MergeCapVerdict { Allow, Refuse, RefuseWithTip };
// Two equal bakery goods of this identity may merge under the current menu: only below the highest level the
// menu orders for their type; a type the menu does not order never merges (silently); before the first menu
// nothing merges (with the tip). Flour is not asked here.
MergeCapVerdict MergeCap(const Settings::BakerySettings& settings, int32_t menuLevel,
                         Items::Data::ItemTypeAndLevel item);

struct DragonKind {
    Items::Data::EnumItemType produces = Items::Data::EnumItemType::None;
    // The cooldown list by use count.
    const std::vector<int32_t>* cooldowns = nullptr;
    // The tutorial step after which it wakes; 0 for a dragon that never sleeps.
    int32_t wakeStep = 0;
    bool singleUse = false;
};
// The dragon's row of the table; `produces` None for an item that is no dragon.
DragonKind Dragon(const Settings::BakerySettings& settings, Items::Data::EnumItemType type);
// The cooldown of a use now, in minutes. A dragon unused for 12 hours or more starts its count again
// (usagesCount is set to 0); then the list's value at the use count, or its last value past the end.
float DragonCooldownMinutes(const std::vector<int32_t>& cooldowns, int64_t& usagesCount, int64_t lastUseTicks,
                            int64_t nowTicks);
// The level a working elf gives a generated item: two levels up, within 1 and the type's top level.
int32_t ElfBoostedLevel(int32_t level, int32_t maxLevel);
// A generated item an elf boosts: on the Bakery board, from a generator, not Dough or Flour.
bool ElfBoosts(Items::Data::EnumItemType type);

} // namespace Bakery::Economy
