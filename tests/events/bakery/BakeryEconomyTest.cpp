// The bakery economy's rules over tables: the price of a level row by level, which rows are for sale (an
// appliance at its top level never is), the elf's price of the day, the merge cap of the current menu, the
// dragons' cooldown by use count with its 12-hour restart, and the level a working elf gives.
#include "events/bakery/BakeryEconomy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bakery::Economy::MergeCapVerdict;
using Bakery::Settings::BakerySettings;
using Items::Data::EnumItemType;
using Shop::Data::EnumCurrencyType;

// Time is counted in units of 100 nanoseconds: 600,000,000 of them make a minute. An hour is
// 36,000,000,000, too large for 32 bits, hence the 64-bit type.
constexpr int64_t Minute = 600'000'000LL;
constexpr int64_t Hour = 60 * Minute;

// Covers a ladder with prices, an empty ladder for Cooker, and no row at all for Fridge. The
// ladder length also serves as the top level further down: 3 for Stove, 2 for DragonIce.
BakerySettings Prices() {
    BakerySettings s;
    s.pricesData.costsData = {{EnumItemType::Stove, {40, 90, 180}, EnumCurrencyType::Coins},
                              {EnumItemType::DragonIce, {5, 10}, EnumCurrencyType::Emeralds},
                              {EnumItemType::Cooker, {}, EnumCurrencyType::Coins}};
    return s;
}

TEST(BakeryRowPrice, TheLadderIsIndexedByTheLevelAndKeepsItsLastPriceAtTheTop) {
    const BakerySettings s = Prices();
    struct Case {
        EnumItemType type;
        int32_t level;
        int32_t price;
        EnumCurrencyType currency;
    };
    // Level 0 reads the first price. Stove has three, so level 3 is already past the end and gives
    // 180, the same as levels 2 and 9. Without a price the result is -1 with currency None, which
    // a caller can tell from a price of 0.
    const std::vector<Case> cases = {
        {EnumItemType::Stove, 0, 40, EnumCurrencyType::Coins},
        {EnumItemType::Stove, 1, 90, EnumCurrencyType::Coins},
        {EnumItemType::Stove, 2, 180, EnumCurrencyType::Coins},
        {EnumItemType::Stove, 3, 180, EnumCurrencyType::Coins},
        {EnumItemType::Stove, 9, 180, EnumCurrencyType::Coins},
        {EnumItemType::DragonIce, 0, 5, EnumCurrencyType::Emeralds},
        {EnumItemType::DragonIce, 4, 10, EnumCurrencyType::Emeralds},
        // No level data (before the first start, after the clean-up), no ladder, an empty ladder: no price.
        {EnumItemType::Stove, -1, -1, EnumCurrencyType::None},
        {EnumItemType::Fridge, 0, -1, EnumCurrencyType::None},
        {EnumItemType::Cooker, 0, -1, EnumCurrencyType::None},
    };
    for (const Case& c : cases) {
        const auto price = Bakery::Economy::GetItemPrice(s, c.type, c.level);
        EXPECT_EQ(price.price, c.price) << static_cast<int>(c.type) << " at " << c.level;
        EXPECT_EQ(price.currency, c.currency) << static_cast<int>(c.type) << " at " << c.level;
    }
}

TEST(BakeryRowPrice, AnApplianceAtItsTopLevelIsNeverSoldWhateverItsRowSays) {
    const BakerySettings s = Prices();
    struct Case {
        EnumItemType type;
        bool canBeSoldOut;
        int32_t level;
        bool forSale;
    };
    // With a top of 3, a Stove at level 2 is still sold at its last price, and at level 3 it is
    // not, marked or unmarked. For a dragon the mark decides at the top. A level of -1 or a
    // missing ladder means no sale.
    const std::vector<Case> cases = {
        {EnumItemType::Stove, true, 0, true},
        {EnumItemType::Stove, true, 2, true},
        {EnumItemType::Stove, true, 3, false},
        {EnumItemType::Stove, false, 2, true},
        // A row not marked to sell out would take the money and raise nothing.
        {EnumItemType::Stove, false, 3, false},
        {EnumItemType::Stove, false, 5, false},
        // A dragon at its top still gives the dragon: its row stays unless marked to sell out.
        {EnumItemType::DragonIce, false, 2, true},
        {EnumItemType::DragonIce, true, 2, false},
        {EnumItemType::Stove, true, -1, false},
        {EnumItemType::Fridge, false, 0, false},
    };
    for (const Case& c : cases) {
        const auto* cost = Bakery::Economy::FindCost(s, c.type);
        // A type without a ladder, here Fridge, gets a top of 0.
        const int32_t top = cost ? static_cast<int32_t>(cost->items.size()) : 0;
        EXPECT_EQ(Bakery::Economy::IsRowForSale(s, c.type, c.canBeSoldOut, c.level, top), c.forSale)
            << static_cast<int>(c.type) << " sold out " << c.canBeSoldOut << " at " << c.level;
    }
}

TEST(BakeryElfPrice, FreeUntilTodaysFreeElfIsTakenThenTheLadderWithItsLastPriceRepeated) {
    const std::vector<int32_t> prices = {10, 20, 35};
    struct Case {
        int32_t paid;
        bool freeTaken;
        int32_t price;
    };
    // The free elf comes first whatever the number paid for: 3 paid still costs 0. After that the
    // count picks the price, so 1 gives 20, 2 and above give 35, and -4 is treated as 0 and gives
    // 10.
    const std::vector<Case> cases = {{0, false, 0}, {3, false, 0}, {0, true, 10},  {1, true, 20},
                                     {2, true, 35}, {3, true, 35}, {50, true, 35}, {-4, true, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(Bakery::Economy::ElfPrice(prices, c.paid, c.freeTaken), c.price) << c.paid << " " << c.freeTaken;
    // An empty ladder gives 0 instead of reading a last price that is not there.
    EXPECT_EQ(Bakery::Economy::ElfPrice({}, 2, true), 0);
}

TEST(BakeryMergeCap, GoodsMergeOnlyBelowTheHighestLevelTheCurrentMenuOrders) {
    BakerySettings s;
    // The highest Bun is level 1 in menu 1 and level 4 in menu 2. Menu 2 lists no Bun of level 3,
    // which lets the table show that only the highest level counts.
    s.menus = {{1, {{{EnumItemType::Bun, 1}, 1, 1, 1, 1}}},
               {2, {{{EnumItemType::Bun, 2}, 1, 1, 1, 1}, {{EnumItemType::Bun, 4}, 1, 1, 1, 1}}}};
    struct Case {
        int32_t menuLevel;
        EnumItemType type;
        int32_t level;
        MergeCapVerdict verdict;
    };
    // The level is that of the goods being merged. In menu 2 a Bun of level 3 can still grow to
    // the ordered level 4, while level 4 is the cap. Menu level 0 has no menu, and there even a
    // Stove is refused with a tip.
    const std::vector<Case> cases = {
        {0, EnumItemType::Bun, 1, MergeCapVerdict::RefuseWithTip},
        {1, EnumItemType::Bun, 1, MergeCapVerdict::RefuseWithTip},
        {2, EnumItemType::Bun, 1, MergeCapVerdict::Allow},
        {2, EnumItemType::Bun, 3, MergeCapVerdict::Allow},
        {2, EnumItemType::Bun, 4, MergeCapVerdict::RefuseWithTip},
        // A type the menu never orders does not merge, and asks for nothing.
        {2, EnumItemType::Stove, 1, MergeCapVerdict::Refuse},
        {1, EnumItemType::BakeryElf, 1, MergeCapVerdict::Refuse},
        {0, EnumItemType::Stove, 1, MergeCapVerdict::RefuseWithTip},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bakery::Economy::MergeCap(s, c.menuLevel, {c.type, c.level}), c.verdict)
            << "menu " << c.menuLevel << " type " << static_cast<int>(c.type) << " level " << c.level;
}

TEST(BakeryDragonCooldown, GrowsWithTheUsesKeepsItsLastValueAndStartsAgainAfterTwelveHours) {
    const std::vector<int32_t> cooldowns = {2, 5, 15};
    // DragonCooldownMinutes takes uses by reference, for it sets the count back after the long
    // pause; adding the new use and its time is left to the caller, here the loop.
    int64_t uses = 0;
    int64_t last = 0;
    int64_t now = 100 * Hour;
    struct Step {
        int64_t afterPrevious;
        float minutes;
    };
    // Each use as soon as the previous cooldown ended, then a pause of 12 hours, then one just under it.
    const std::vector<Step> steps = {{0, 2},         {2 * Minute, 5},        {5 * Minute, 15}, {15 * Minute, 15},
                                     {12 * Hour, 2}, {12 * Hour - Minute, 5}};
    for (size_t i = 0; i < steps.size(); ++i) {
        now += steps[i].afterPrevious;
        // The first use has no step before it, so the previous use is set 20 hours back, beyond
        // the 12-hour limit.
        if (i == 0)
            last = now - 20 * Hour;
        EXPECT_EQ(Bakery::Economy::DragonCooldownMinutes(cooldowns, uses, last, now), steps[i].minutes) << "use " << i;
        last = now;
        ++uses;
    }
}

TEST(BakeryDragonTable, EachDragonMakesItsApplianceAndOnlyThePaperOnesServeOnce) {
    BakerySettings s;
    s.tutorialStepToAwakeIceDragonAfter = 39;
    s.tutorialStepToAwakeFireDragonAfter = 48;
    s.tutorialStepToAwakeFruitDragonAfter = 47;
    struct Case {
        EnumItemType dragon;
        EnumItemType produces;
        int32_t wakeStep;
        bool singleUse;
    };
    // The paper dragons make the same appliances as their namesakes but have wake step 0. Dough is
    // no dragon and gets None, 0 and false.
    const std::vector<Case> cases = {{EnumItemType::DragonIce, EnumItemType::Fridge, 39, false},
                                     {EnumItemType::DragonFire, EnumItemType::Stove, 48, false},
                                     {EnumItemType::DragonFruit, EnumItemType::Cooker, 47, false},
                                     {EnumItemType::PaperDragonFire, EnumItemType::Stove, 0, true},
                                     {EnumItemType::PaperDragonIce, EnumItemType::Fridge, 0, true},
                                     {EnumItemType::Dough, EnumItemType::None, 0, false}};
    for (const Case& c : cases) {
        const auto kind = Bakery::Economy::Dragon(s, c.dragon);
        EXPECT_EQ(kind.produces, c.produces) << static_cast<int>(c.dragon);
        EXPECT_EQ(kind.wakeStep, c.wakeStep) << static_cast<int>(c.dragon);
        EXPECT_EQ(kind.singleUse, c.singleUse) << static_cast<int>(c.dragon);
    }
}

TEST(BakeryElfBoost, TwoLevelsUpWithinTheTypesTopLevel) {
    struct Case {
        int32_t level;
        int32_t maxLevel;
        int32_t boosted;
    };
    // The result is the smaller of level + 2 and the top: 1 of 8 becomes 3, 4 of 5 becomes 5 and
    // not 6, and 0 of 1 becomes 1.
    for (const Case& c : std::vector<Case>{{1, 8, 3}, {4, 5, 5}, {5, 5, 5}, {0, 1, 1}, {1, 2, 2}})
        EXPECT_EQ(Bakery::Economy::ElfBoostedLevel(c.level, c.maxLevel), c.boosted) << c.level << "/" << c.maxLevel;
    EXPECT_FALSE(Bakery::Economy::ElfBoosts(EnumItemType::Dough));
    EXPECT_FALSE(Bakery::Economy::ElfBoosts(EnumItemType::Flour));
    EXPECT_TRUE(Bakery::Economy::ElfBoosts(EnumItemType::Bun));
}

} // namespace
