/*
 * Checks a map that iterates in the order of adding and can be flattened into two parallel lists,
 * keys and values, for saving. The first two tests use it as a plain map, the next calls the
 * serialize hooks by hand, and the last two go through TestSupport::Write and Read, where a
 * FieldStore holds the lists under mKeys and mValues. Order is compared through KeysInOrder, since
 * lookups alone would not show it.
 */
#include "common/SerializedDictionary.h"

#include "FieldVisitors.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Common::SerializedDictionary;
using platform::LogCapture;
using platform::LogLevel;

namespace {

enum class Currency { None = 0, Coins = 1, Emeralds = 2 };

using Table = SerializedDictionary<std::string, int>;

std::vector<std::string> KeysInOrder(const Table& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table)
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(SerializedDictionary, WorksAsAMapThatKeepsTheOrderOfAdding) {
    Table table;
    EXPECT_TRUE(table.try_emplace("b", 2).second);
    EXPECT_TRUE(table.try_emplace("a", 1).second);
    // A refused try_emplace keeps the old value 2, which at("b") confirms below; insert_or_assign
    // instead overwrites 1 with 10 and leaves "a" in its place.
    EXPECT_FALSE(table.try_emplace("b", 9).second);
    // Reading a missing key through [] adds it at the end with the value 0, so this stores 3.
    table["c"] += 3;
    table.insert_or_assign("a", 10);
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at("a"), 10);
    EXPECT_EQ(table.at("b"), 2);
    EXPECT_TRUE(table.contains("c"));
    EXPECT_EQ(table.find("z"), table.end());
    EXPECT_THROW(table.at("z"), std::out_of_range);
    EXPECT_EQ(KeysInOrder(table), (std::vector<std::string>{"b", "a", "c"}));

    EXPECT_EQ(table.erase("a"), 1u);
    EXPECT_EQ(table.erase("a"), 0u);
    // The new key goes to the end, not into the gap that "a" left in the middle.
    table["d"] = 4;
    EXPECT_EQ(KeysInOrder(table), (std::vector<std::string>{"b", "c", "d"}));
}

TEST(SerializedDictionary, CopiesAndMovesKeepEveryEntryFindable) {
    Table original{{"x", 1}, {"y", 2}};
    Table copy = original;
    // The write must land in the copy's own entry; an index still tied to the original would
    // change x there.
    copy["x"] = 5;
    EXPECT_EQ(original.at("x"), 1);
    EXPECT_EQ(copy.at("x"), 5);
    Table moved = std::move(copy);
    EXPECT_EQ(moved.at("x"), 5);
    EXPECT_EQ(moved.at("y"), 2);
    copy = moved;
    EXPECT_EQ(copy.at("y"), 2);
}

TEST(SerializedDictionary, StoresEntriesAsTwoListsAndRestoresThemWithEmptyListsAfter) {
    SerializedDictionary<Currency, std::vector<int>> rewards;
    rewards[Currency::Emeralds] = {5};
    rewards[Currency::Coins] = {100, 200};

    rewards.OnBeforeSerialize();
    EXPECT_EQ(rewards.SerializedKeys(), (std::vector<Currency>{Currency::Emeralds, Currency::Coins}));
    EXPECT_EQ(rewards.SerializedValues(), (std::vector<std::vector<int>>{{5}, {100, 200}}));

    // The map still holds its entries when the restore begins, so a size of 2 afterwards shows
    // that they were replaced, not added to.
    rewards.OnAfterDeserialize();
    EXPECT_TRUE(rewards.SerializedKeys().empty());
    EXPECT_TRUE(rewards.SerializedValues().empty());
    EXPECT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards.at(Currency::Coins), (std::vector<int>{100, 200}));

    SerializedDictionary<Currency, int> none;
    none.OnBeforeSerialize();
    EXPECT_TRUE(none.SerializedKeys().empty());
    EXPECT_TRUE(none.SerializedValues().empty());
}

TEST(SerializedDictionary, RoundTripsThroughARecordWriterAndReader) {
    Table written{{"apple", 3}, {"bean", 1}};
    TestSupport::FieldStore store = TestSupport::Write(written);
    EXPECT_EQ(store.order, (std::vector<std::string>{"mKeys", "mValues"}));
    EXPECT_EQ(written.size(), 2u); // writing leaves the map as it was
    EXPECT_TRUE(written.SerializedKeys().empty());

    // The old entry must be gone after the read: a restore replaces the contents and does not
    // merge into them.
    Table read{{"stale", 7}};
    TestSupport::Read(read, store);
    EXPECT_EQ(KeysInOrder(read), (std::vector<std::string>{"apple", "bean"}));
    EXPECT_EQ(read.at("apple"), 3);
    EXPECT_TRUE(read.SerializedKeys().empty());

    // A store with neither list leaves the map as it was instead of emptying it.
    Table untouched{{"kept", 1}};
    TestSupport::Read(untouched, TestSupport::FieldStore{});
    EXPECT_EQ(KeysInOrder(untouched), (std::vector<std::string>{"kept"}));
}

TEST(SerializedDictionary, BrokenListsStopTheRestoreAtTheBadEntryWithAnError) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::vector<int> values;
        std::vector<std::string> restored;
        bool error;
    };
    // In the first case the third key repeats "a", so "a" and "b" stay and "c" is not reached. In
    // the second, "c" has no value and the restore stops there. The keys set the number of
    // entries, so surplus values are no error.
    const Case cases[] = {
        {"duplicate key", {"a", "b", "a", "c"}, {1, 2, 3, 4}, {"a", "b"}, true},
        {"too few values", {"a", "b", "c"}, {1, 2}, {"a", "b"}, true},
        {"extra values are ignored", {"a"}, {1, 2, 3}, {"a"}, false},
    };
    for (const auto& c : cases) {
        TestSupport::FieldStore store;
        store.values["mKeys"] = c.keys;
        store.values["mValues"] = c.values;
        LogCapture log;
        Table table;
        TestSupport::Read(table, store);
        EXPECT_EQ(KeysInOrder(table), c.restored) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, "SerializedDictionary"), c.error ? 1 : 0) << c.name;
        // A stopped restore keeps the lists as read.
        EXPECT_EQ(table.SerializedKeys().empty(), !c.error) << c.name;
    }
}
