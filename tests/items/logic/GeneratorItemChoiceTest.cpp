// The choice of a generator's next item: the type's fixed first outputs, the order of an in-order table,
// and the weighted draw over what each quantity group has left.
#include "items/logic/GeneratorItemChoice.h"

#include "items/settings/StoredItemsSettings.h"

#include "common/RandomHelper.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <map>

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Logic::GeneratorItemChoice;
using Items::Settings::StoredItemsSettings;

namespace {

const ItemTypeAndLevel Apple1{EnumItemType::Apple, 1};
const ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};
const ItemTypeAndLevel Owl1{EnumItemType::Owl, 1};

// Apple and Herb in group 0 (2 per fill), Owl in group 1 (1 per fill).
StoredItemsSettings TwoGroups(bool withCooldowns) {
    // Items belong to groups by position: the counts {2, 1} put the first two in group 0 and the
    // third in group 1. The quantities {2, 1} are how many outputs each group can give.
    StoredItemsSettings table(1);
    table.items = {Apple1, Herb1, Owl1};
    table.itemWeights = {1, 1, 1};
    table.itemsCountAtQuantityGroup = {2, 1};
    table.quantities = {2, 1};
    table.quantityGroupsCountAtCooldownGroup = {1};
    if (withCooldowns)
        table.cooldowns = {30};
    return table;
}

// The helper is handed a pointer to the fixture's own generator, so the destructor resets it
// before that member dies; otherwise a later draw could read a dead object.
class Choice : public ::testing::Test {
protected:
    Choice() { Helpers::RandomHelper::SetSource(&random); }
    ~Choice() override { Helpers::RandomHelper::SetSource(nullptr); }
    platform::Random random{7};
};

} // namespace

TEST_F(Choice, AnInOrderTableGivesGroupZeroFirstThenTheNextGroup) {
    StoredItemsSettings table = TwoGroups(false);
    table.inOrder = true;
    struct Case {
        std::vector<int32_t> given;
        ItemTypeAndLevel item;
        int32_t group;
    };
    // With 0 or 1 of its 2 outputs given, group 0 still answers, and with Apple rather than Herb;
    // at 2 it is used up and group 1 takes over.
    const Case cases[] = {{{0, 0}, Apple1, 0}, {{1, 0}, Apple1, 0}, {{2, 0}, Owl1, 1}};
    for (const Case& c : cases) {
        const GeneratorItemChoice choice = GeneratorItemChoice::Choose(table, c.given, {}, 10);
        EXPECT_EQ(choice.item, c.item) << c.given[0];
        EXPECT_EQ(choice.group, c.group) << c.given[0];
    }
}

TEST_F(Choice, TheFixedFirstOutputsComeFirstUnlessTheEntryIsEmpty) {
    const StoredItemsSettings table = TwoGroups(false);
    // The last argument picks the entry: 0 finds Owl, 1 finds the empty entry and falls through to
    // the draw.
    const std::vector<ItemTypeAndLevel> first{Owl1, ItemTypeAndLevel()};
    EXPECT_EQ(GeneratorItemChoice::Choose(table, {0, 0}, first, 0).item, Owl1);
    EXPECT_EQ(GeneratorItemChoice::Choose(table, {0, 0}, first, 0).group, 0) << "fixed outputs count against group 0";
    EXPECT_NE(GeneratorItemChoice::Choose(table, {0, 0}, first, 1).item, ItemTypeAndLevel()) << "drawn instead";
}

TEST_F(Choice, AUsedUpGroupIsNeverDrawnAndItemsPastTheLastCountBelongToTheLastGroup) {
    const StoredItemsSettings table = TwoGroups(false);
    std::map<EnumItemType, int> drawn;
    // Group 0 has given 2 of 2, so all 200 draws must land on Owl although the three weights are
    // equal.
    for (int i = 0; i < 200; ++i)
        ++drawn[GeneratorItemChoice::Choose(table, {2, 0}, {}, 10).item.type];
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[EnumItemType::Owl], 200);

    StoredItemsSettings shortCounts = TwoGroups(false);
    // One count covers item 0 alone, so item 2 falls to the last group, here 0; with {2, 1} the
    // same index is in group 1.
    shortCounts.itemsCountAtQuantityGroup = {1};
    EXPECT_EQ(GeneratorItemChoice::GroupOf(shortCounts, 2), 0);
    EXPECT_EQ(GeneratorItemChoice::GroupOf(TwoGroups(false), 2), 1);
}

TEST_F(Choice, WithEveryGroupUsedUpAGeneratorWithCooldownsStillGivesItsFirstItem) {
    // Given {2, 1} against quantities {2, 1} leaves nothing to draw, so the answer is table entry
    // 0.
    const GeneratorItemChoice choice = GeneratorItemChoice::Choose(TwoGroups(true), {2, 1}, {}, 10);
    EXPECT_EQ(choice.item, Apple1);
    EXPECT_EQ(choice.group, 0);
}
