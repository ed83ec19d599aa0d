/*
 * Checks how enum members are read from names and numbers, how a member gives its name back, and
 * two string utilities. Reading relies on EnumNames, a table of names and values specialised for
 * each enum: the two local enums get theirs here, while EnumItemType brings its own. One local
 * enum has a member with the value zero and the other has none, which separates the fallback from
 * the exception.
 */
#include "common/StringExtensions.h"

#include "items/data/EnumItemType.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

using Extensions::StringExtensions;
using Items::Data::EnumItemType;

namespace StringExtensionsTestEnums {
enum class EnumCurrencyType { None = 0, Coins = 1, Emeralds = 2, Energy = 3, Experience = 4, Stars = 5 };
enum class EnumNoZero { First = 1, Second = 2 };
} // namespace StringExtensionsTestEnums

using StringExtensionsTestEnums::EnumCurrencyType;
using StringExtensionsTestEnums::EnumNoZero;

// The specialisation must stand before the first use of ToEnum with this enum, and in a namespace
// that encloses Extensions, here the global one.
template <> struct Extensions::EnumNames<EnumCurrencyType> {
    using E = EnumCurrencyType;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None),       MERGE_ENUM_NAME(E, Coins),
                                                   MERGE_ENUM_NAME(E, Emeralds),   MERGE_ENUM_NAME(E, Energy),
                                                   MERGE_ENUM_NAME(E, Experience), MERGE_ENUM_NAME(E, Stars)};
};

template <> struct Extensions::EnumNames<EnumNoZero> {
    using E = EnumNoZero;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, First), MERGE_ENUM_NAME(E, Second)};
};

TEST(StringExtensions, ToEnumReadsNamesWithoutUnderscoresIgnoringCase) {
    EXPECT_EQ(StringExtensions::ToEnum<EnumItemType>("infinite_energy"), EnumItemType::InfiniteEnergy);
    // Digits inside a name are kept: without underscores this is INFINITEENERGY5MINUTES, which
    // matches the member except for case.
    EXPECT_EQ(StringExtensions::ToEnum<EnumItemType>("INFINITE_ENERGY_5_MINUTES"),
              EnumItemType::InfiniteEnergy5Minutes);
    EXPECT_EQ(StringExtensions::ToEnum<EnumItemType>("red_chest_x"), EnumItemType::RedChestX);
    EXPECT_EQ(StringExtensions::ToEnum<EnumCurrencyType>("COINS"), EnumCurrencyType::Coins);
    EXPECT_EQ(StringExtensions::ToEnum<EnumCurrencyType>("coins"), EnumCurrencyType::Coins);
    // Blanks around the name are ignored.
    EXPECT_EQ(StringExtensions::ToEnum<EnumCurrencyType>(" emeralds "), EnumCurrencyType::Emeralds);
}

TEST(StringExtensions, ToEnumReadsTheNumberOfAMember) {
    EXPECT_EQ(StringExtensions::ToEnum<EnumItemType>("49"), EnumItemType::InfiniteEnergy);
    EXPECT_EQ(StringExtensions::ToEnum<EnumItemType>("+17"), EnumItemType::Apple);
    EXPECT_EQ(StringExtensions::ToEnum<EnumCurrencyType>("5"), EnumCurrencyType::Stars);
}

TEST(StringExtensions, ToEnumFallsBackToTheZeroMemberOrThrowsWhenThereIsNone) {
    // The texts fail in different ways: an unknown name, nothing at all, nothing once the
    // underscore is gone, a number past the last member, a negative number, a name with a digit
    // too many, and a list, which is not read as combined flags.
    for (const char* text : {"gold", "", "_", "6", "-1", "Coins2", "coins,emeralds"})
        EXPECT_EQ(StringExtensions::ToEnum<EnumCurrencyType>(text), EnumCurrencyType::None) << '"' << text << '"';
    EXPECT_EQ(StringExtensions::ToEnum<EnumItemType>("6"), EnumItemType::None); // an unused number
    EXPECT_EQ(StringExtensions::ToEnum<EnumNoZero>("second"), EnumNoZero::Second);
    EXPECT_THROW(StringExtensions::ToEnum<EnumNoZero>("third"), std::out_of_range);
    // A well-formed number that no member has fails just like an unknown name.
    EXPECT_THROW(StringExtensions::ToEnum<EnumNoZero>("0"), std::out_of_range);
}

TEST(StringExtensions, EveryItemTypeReadsBackFromItsOwnName) {
    const auto& entries = Extensions::EnumNames<EnumItemType>::entries;
    // The count is written out, so adding or removing an item type means changing it here and at
    // the end of the test. The set of numbers must reach the same size, which shows that no two
    // entries share a value.
    EXPECT_EQ(std::size(entries), 134u);
    std::set<int> numbers;
    for (const auto& entry : entries) {
        numbers.insert(static_cast<int>(entry.value));
        EXPECT_EQ(StringExtensions::ToEnum<EnumItemType>(entry.name), entry.value) << entry.name;
        EXPECT_EQ(Extensions::EnumName(entry.value), entry.name);
    }
    EXPECT_EQ(numbers.size(), 134u);
    // A value without a member gives an empty name, not an exception.
    EXPECT_EQ(Extensions::EnumName(static_cast<EnumItemType>(6)), "");
    EXPECT_EQ(Extensions::EnumName(EnumItemType::Apple), "Apple");
}

TEST(StringExtensions, RemovesEveryOccurrenceOfACharacter) {
    EXPECT_EQ(StringExtensions::RemoveAllSpecificCharacters("a_b__c_", '_'), "abc");
    EXPECT_EQ(StringExtensions::RemoveAllSpecificCharacters("abc", '_'), "abc");
    EXPECT_EQ(StringExtensions::RemoveAllSpecificCharacters("", '_'), "");
}

TEST(StringExtensions, ToStreamHoldsTheUtf8BytesFromTheStart) {
    std::istringstream stream = Common::StringExtensions::ToStream("héllo ✓");
    // The position has to be checked before the read below moves it to the end.
    EXPECT_EQ(stream.tellg(), 0);
    const std::string read{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // The é takes two bytes and the check mark three, so 7 characters make 10 bytes. A hex escape
    // runs on as long as hex digits follow; here the "l" and the space end it, but a letter from a
    // to f would be swallowed.
    EXPECT_EQ(read, "h\xC3\xA9llo \xE2\x9C\x93"); // no byte-order mark in front
}
