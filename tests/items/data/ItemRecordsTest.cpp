// The board's records: identities and their text forms, pairs in either order, a generator's stock split
// into credit and balance, the index keys, rewards that pay a currency, spawn requests and chest batches.
#include "items/data/IndexKeys.h"
#include "items/data/ItemData.h"
#include "items/data/ItemSpawnData.h"
#include "items/data/ItemTypeAndLevelPack.h"
#include "items/data/ItemTypeAndLevelPair.h"
#include "items/data/ItemWithCount.h"
#include "items/data/ItemsToChestTransaction.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <unordered_map>

using namespace Items::Data;

TEST(ItemTypeAndLevel, PrintsItsLevelAndTypeNameAndATypeWithoutANameAsItsNumber) {
    EXPECT_EQ(ItemTypeAndLevel(EnumItemType::Apple, 3).ToString(), "3-Apple");
    EXPECT_EQ(ItemTypeAndLevelPack(EnumItemType::Apple, 3, 2).ToString(), "2*3-Apple");
    // The value 6 has no name in the enumeration, so the text falls back to the number and still
    // identifies the item.
    EXPECT_EQ(ItemTypeAndLevel(static_cast<EnumItemType>(6), 1).ToString(), "1-6");
    EXPECT_TRUE(ItemTypeAndLevel().IsEmpty());
    EXPECT_NE(ItemTypeAndLevel(EnumItemType::Apple, 3), ItemTypeAndLevel(EnumItemType::Apple, 2));
}

// Equality and hash both have to ignore the order. If the hash alone depended on it, the swapped
// pair could land in another bucket and the lookup would miss an entry that compares equal.
TEST(ItemTypeAndLevelPair, EqualsTheSameItemsInEitherOrderAndFindsTheSameTableEntry) {
    const ItemTypeAndLevelPair pair({EnumItemType::Apple, 3}, {EnumItemType::Owl, 1});
    const ItemTypeAndLevelPair swapped({EnumItemType::Owl, 1}, {EnumItemType::Apple, 3});
    EXPECT_EQ(pair, swapped);
    // The text keeps the order given at construction, so two equal pairs can print differently.
    EXPECT_EQ(pair.ToString(), "3-Apple-1-Owl");
    std::unordered_map<ItemTypeAndLevelPair, int> recipes{{pair, 7}};
    EXPECT_EQ(recipes.count(swapped), 1u);
    EXPECT_NE(pair, ItemTypeAndLevelPair({EnumItemType::Apple, 3}, {EnumItemType::Owl, 2}));
}

TEST(ItemData, SettingTheStockTakesFromTheBalanceFirstThenFoldsTheCreditIn) {
    struct Case {
        int32_t credit, balance, written;
        int32_t expectedCredit, expectedBalance;
        bool logged;
    };
    // With credit 3 and balance 2, writing 4 leaves the credit whole and puts the other 1 in the
    // balance. Writing 2 is less than the credit, so the credit becomes 0 and the balance holds
    // all 2. Writing -1 to an empty generator is stored as it is, in the balance, and logs an
    // error; the value is not held at zero.
    const Case cases[] = {
        {3, 2, 4, 3, 1, false},
        {3, 2, 2, 0, 2, false},
        {0, 0, -1, 0, -1, true},
        {0, 4, 3, 0, 3, false},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so an error logged by an earlier case cannot satisfy a
        // later one.
        platform::LogCapture log;
        ItemData item;
        item.storedCreditItemsCountLeft = c.credit;
        item.storedBalanceItemsCountLeft = c.balance;
        item.SetStoredItemsCountLeft(c.written);
        EXPECT_EQ(item.storedCreditItemsCountLeft, c.expectedCredit) << c.written;
        EXPECT_EQ(item.storedBalanceItemsCountLeft, c.expectedBalance) << c.written;
        // However the stock is split, credit and balance must add up to the number written.
        EXPECT_EQ(item.StoredItemsCountLeft(), c.written);
        EXPECT_EQ(log.Has(platform::LogLevel::Error, "No items in credit of generator!"), c.logged) << c.written;
    }
}

// The constructor takes identity, board, cell, direction and state. Stock, spawn time, given items
// and recipe are not passed in, so they must start out empty instead of holding leftover values.
TEST(ItemData, StartsWithItsIdentityBoardCellAndStateAndEverythingElseZero) {
    const ItemData item({EnumItemType::Herb, 2}, EnumField::Main, {3, 4}, {1, 0}, EnumItemAccessState::Locked);
    EXPECT_EQ(item.ToString(), "2-Herb");
    EXPECT_EQ(item.position, Common::Vec2Int(3, 4));
    EXPECT_EQ(item.direction, Common::Vec2Int(1, 0));
    EXPECT_EQ(item.accessState, EnumItemAccessState::Locked);
    EXPECT_EQ(item.StoredItemsCountLeft(), 0);
    EXPECT_EQ(item.spawnTimeTicks, 0);
    EXPECT_TRUE(item.givenItemsCount.empty());
    EXPECT_EQ(item.cookingRecipe, nullptr);
}

TEST(IndexKeys, ACellKeyFindsTheEntryOfAnEqualKeyBuiltApart) {
    std::unordered_map<FieldAndPosition, int, IndexKeyHash> index;
    index.emplace(FieldAndPosition(EnumField::Main, {2, 5}), 1);
    EXPECT_EQ(index.count(FieldAndPosition(EnumField::Main, {2, 5})), 1u);
    // The same cell on another board is a different key, so items on two boards can share
    // coordinates in one index.
    EXPECT_EQ(index.count(FieldAndPosition(EnumField::Bakery, {2, 5})), 0u);
    std::unordered_map<FieldAndTypeAndLevelAndAccessState, int, IndexKeyHash> identities;
    identities[{EnumField::Main, {EnumItemType::Apple, 2}, EnumItemAccessState::Opened}] = 1;
    // The access state is part of the key, so an opened and a locked item of the same type and
    // level are indexed apart.
    EXPECT_EQ(identities.count({EnumField::Main, {EnumItemType::Apple, 2}, EnumItemAccessState::Locked}), 0u);
}

TEST(ItemWithCount, IsAnItemRewardWithoutACurrencyWhateverItsCount) {
    ItemWithCount reward;
    reward.item = {EnumItemType::Apple, 1};
    reward.count = 3;
    // A count of 3 does not make the reward a currency; setting the currency does, even though the
    // item and count are still filled in.
    EXPECT_FALSE(reward.IsCurrency());
    reward.currency = Shop::Data::EnumCurrencyType::Coins;
    EXPECT_TRUE(reward.IsCurrency());
}

TEST(ItemSpawnData, AnItemShownInPlaceComesFromItsOwnCell) {
    auto item = std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 1), EnumField::Main,
                                           Common::Vec2Int(4, 2), EnumItemAccessState::Opened);
    // Without a start cell the request takes the item's own position, here 4,2, so the item has no
    // way to travel. The form below names 0,0 as its start and keeps that instead.
    const ItemSpawnData inPlace(item, EnumItemSpawnReason::Match, 0.5f);
    EXPECT_EQ(inPlace.moveFromPosition, Common::Vec2Int(4, 2));
    EXPECT_EQ(inPlace.showDelay, 0.5f);
    const ItemSpawnData flying(item, EnumItemSpawnReason::Generator, {0, 0}, 0.0f);
    EXPECT_EQ(flying.moveFromPosition, Common::Vec2Int(0, 0));
}

TEST(ItemsToChestTransaction, PutsEachIdentityIntoTheChestOfItsBoardInOrder) {
    const std::vector<ItemTypeAndLevel> rewards = {{EnumItemType::Apple, 1}, {EnumItemType::Herb, 2}};
    // Two items share a single spawn zone here, so the number of zones need not match the number
    // of items. Animation is on unless the caller turns it off.
    const ItemsToChestTransaction animated(rewards, EnumField::Bakery, std::vector<platform::Rect>{{1, 2, 3, 4}});
    ASSERT_EQ(animated.items.size(), 2u);
    EXPECT_EQ(animated.items[1].item, ItemTypeAndLevel(EnumItemType::Herb, 2));
    EXPECT_EQ(animated.items[1].field, EnumField::Bakery);
    EXPECT_TRUE(animated.withAnimation);
    // The form for one item wraps the identity and the zone into lists of one, so readers of a
    // batch handle both forms alike.
    const ItemsToChestTransaction single({EnumItemType::Apple, 1}, EnumField::Main, {0, 0, 10, 10}, false);
    EXPECT_EQ(single.items.size(), 1u);
    EXPECT_FALSE(single.withAnimation);
    EXPECT_EQ(single.spawnZones.size(), 1u);
}
