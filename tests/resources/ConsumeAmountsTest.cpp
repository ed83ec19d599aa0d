// What the board says a double-tapped or used item gives: the tables of the experience, energy and shop
// settings by level, fixed amounts for the energy drinks, nothing for a level past a table or another type.
#include "resources/ResourcesTestSupport.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"

#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"

#include <gtest/gtest.h>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using resourcestest::ResourcesTest;

TEST_F(ResourcesTest, ConsumedItemsGiveTheirSettingsAmountByLevel) {
    Start();
    Shop().settings.moneyForCoinsDoubleTapped = {5, 15};
    Shop().settings.emeraldsForDoubleTapped = {1, 3};
    EnergyMeter().settings.energyForBeansDoubleTapped = {2, 6};
    Get<Experience::ExperienceFeature>().settings.experienceForApplesDoubleTapped = {4, 9};
    struct Case {
        EnumItemType type;
        int32_t level;
        int32_t amount;
    };
    const Case cases[] = {
        {EnumItemType::MetalCoin, 1, 5}, {EnumItemType::MetalCoin, 2, 15}, {EnumItemType::Emerald, 2, 3},
        {EnumItemType::Bean, 1, 2},      {EnumItemType::Bean, 2, 6},       {EnumItemType::Apple, 2, 9},
        {EnumItemType::Energy3, 1, 3},   {EnumItemType::Energy5, 4, 5},    {EnumItemType::MetalCoin, 3, 0},
        {EnumItemType::Herb, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Board().GetConsumeItemResultAmount(ItemTypeAndLevel(c.type, c.level)), c.amount)
            << static_cast<int>(c.type) << "-" << c.level;
}

} // namespace
