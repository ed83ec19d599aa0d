/*
 * Checks four unrelated helpers with one test each: Roman numerals, currency symbols, groups of
 * item types and vector operations. The first two walk through tables of cases and print the input
 * on failure, so that the failing row can be told apart.
 */
#include "common/IntToRoman.h"
#include "common/PurchasesHelper.h"
#include "common/VectorsHelper.h"
#include "items/data/EnumItemsTypeHelper.h"

#include <gtest/gtest.h>

#include <string>

using Items::Data::EnumItemType;

TEST(IntToRoman, WritesRomanNumerals) {
    struct Case {
        uint32_t value;
        const char* expected;
    };
    // Zero gives an empty text. 1994 splits into 1000 + 900 + 90 + 4, hence M, CM, XC, IV. Above
    // 3999 the M simply repeats, so 5001 is five of them and an I.
    const Case cases[] = {
        {0, ""},
        {1, "I"},
        {4, "IV"},
        {9, "IX"},
        {14, "XIV"},
        {40, "XL"},
        {90, "XC"},
        {400, "CD"},
        {1994, "MCMXCIV"},
        {2024, "MMXXIV"},
        {3888, "MMMDCCCLXXXVIII"},
        {3999, "MMMCMXCIX"},
        {4000, "MMMM"},
        {5001, "MMMMMI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Common::IntToRoman::Parse(c.value), c.expected) << c.value;
}

TEST(PurchasesHelper, FindsSymbolsByExactIsoCode) {
    struct Case {
        const char* code;
        bool found;
        const char* symbol;
    };
    // USD comes twice, so a repeated lookup must give the same answer as the first. Codes are
    // case-sensitive: "usd" is unknown.
    const Case cases[] = {
        {"USD", true, "$"}, {"EUR", true, "€"}, {"RUB", true, "₽"}, {"KRW", true, "₩"},
        {"USD", true, "$"}, {"usd", false, ""}, {"XXX", false, ""},   {"", false, ""},
    };
    for (const auto& c : cases) {
        // The old text shows that a failed lookup empties the output instead of leaving it
        // untouched.
        std::string symbol = "stale";
        EXPECT_EQ(Common::PurchasesHelper::TryGetCurrencySymbol(c.code, symbol), c.found) << c.code;
        EXPECT_EQ(symbol, c.symbol) << c.code;
    }
}

TEST(EnumItemsTypeHelper, NamesBoostersAndInfiniteEnergy) {
    using Helpers::EnumItemsTypeHelper;
    EXPECT_TRUE(EnumItemsTypeHelper::IsBooster(EnumItemType::Booster));
    EXPECT_TRUE(EnumItemsTypeHelper::IsBooster(EnumItemType::XmasBooster));
    EXPECT_FALSE(EnumItemsTypeHelper::IsBooster(EnumItemType::Accelerator));
    EXPECT_FALSE(EnumItemsTypeHelper::IsBooster(EnumItemType::InfiniteEnergy));
    EXPECT_TRUE(EnumItemsTypeHelper::IsInfinityEnergy(EnumItemType::InfiniteEnergy));
    // The five-minute variant belongs to the group too, while Energy5 below does not.
    EXPECT_TRUE(EnumItemsTypeHelper::IsInfinityEnergy(EnumItemType::InfiniteEnergy5Minutes));
    EXPECT_FALSE(EnumItemsTypeHelper::IsInfinityEnergy(EnumItemType::Energy5));
    EXPECT_FALSE(EnumItemsTypeHelper::IsInfinityEnergy(EnumItemType::None));
}

TEST(VectorsHelper, ReplacesYAndTestsIntegerRangesWithBothEndsIncluded) {
    const Common::Vec2 moved = Helpers::VectorsHelper::SetY({1.5f, 2.0f}, -4.0f);
    EXPECT_EQ(moved.x, 1.5f);
    EXPECT_EQ(moved.y, -4.0f);
    // As a range, x is the lower end and y the upper, so 0 and 4 are the nearest values outside.
    const Common::Vec2Int range(1, 3);
    EXPECT_FALSE(Helpers::VectorsHelper::Has(range, 0));
    EXPECT_TRUE(Helpers::VectorsHelper::Has(range, 1));
    EXPECT_TRUE(Helpers::VectorsHelper::Has(range, 3));
    EXPECT_FALSE(Helpers::VectorsHelper::Has(range, 4));
}
