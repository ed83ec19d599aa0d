// The table reader's item converters over a few item settings: the level-itemId form, its malformed
// shapes, unknown items and levels the reader must judge.
#include "items/settings/ItemTypeAndLevelConverter.h"

#include "items/BoardTestSupport.h"
#include "items/settings/ItemsSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace boardtest;
using Items::Settings::ItemTypeAndLevelArrayConverter;
using Items::Settings::ItemTypeAndLevelConverter;

namespace {

class ItemConverters : public ::testing::Test {
protected:
    ItemConverters() {
        settings.items.push_back(Chain(EnumItemType::Apple, "apple", 5));
        settings.items.push_back(Chain(EnumItemType::Herb, "herb", 5));
    }

    Items::Settings::ItemsSettings settings;
    Items::Settings::ItemKeywordReader keywords{&settings};
};

} // namespace

TEST_F(ItemConverters, OneItemTextIsALevelAndAnItemIdJoinedByAHyphen) {
    struct Case {
        const char* text;
        bool converts;
        ItemTypeAndLevel item;
    };
    const Case cases[] = {
        {"3-apple", true, {EnumItemType::Apple, 3}},
        {"3-Apple", true, {EnumItemType::Apple, 3}},     // ids are matched whatever their case
        {"2-herb ", true, {EnumItemType::Herb, 2}},      // the id is trimmed
        {" 4 -herb", true, {EnumItemType::Herb, 4}},     // and so is the level
        {"1-Emerald", true, {EnumItemType::Emerald, 1}}, // no id matches: the type's own name
        {"9-apple", true, {EnumItemType::Apple, 9}},     // past the chain's top: the reader judges the level
        {"0-apple", true, {EnumItemType::Apple, 0}},
        {"", false, {}},
        {"apple", false, {}},
        {"3-apple-2", false, {}},
        {"3-nosuch", false, {}},
        {"3-emerald", false, {}}, // type names are case-sensitive
        {"x-apple", false, {}},
        {"-apple", false, {}},
        {"3.5-apple", false, {}},
        {"99999999999-apple", false, {}}, // a level no integer holds
        {"x-nosuch", false, {}},
    };
    const ItemTypeAndLevelConverter converter(keywords);
    for (const Case& c : cases) {
        ItemTypeAndLevel item(EnumItemType::Herb, 1);
        EXPECT_EQ(converter.TryConvert(c.text, item), c.converts) << '"' << c.text << '"';
        EXPECT_EQ(item, c.item) << '"' << c.text << '"';
    }
}

TEST_F(ItemConverters, AMalformedLevelIsAFormatErrorEvenForAnUnknownItem) {
    EXPECT_EQ(keywords.ToItemTypeAndLevel("x-nosuch"), std::nullopt);
    EXPECT_EQ(keywords.ToItemTypeAndLevel("3-nosuch"), ItemTypeAndLevel());
    EXPECT_EQ(keywords.ToItemTypeAndLevel("3-apple-2"), ItemTypeAndLevel()) << "not read past the shape";
}

TEST_F(ItemConverters, AListConvertsOnlyWhenEveryPieceBetweenCommasNamesAnItem) {
    const ItemTypeAndLevel apple1(EnumItemType::Apple, 1), herb2(EnumItemType::Herb, 2);
    struct Case {
        const char* text;
        bool converts;
        std::vector<ItemTypeAndLevel> items;
    };
    const Case cases[] = {
        {"1-apple,2-herb", true, {apple1, herb2}},
        {"1-apple", true, {apple1}},
        {"1-apple,,2-herb", false, {apple1, herb2}},
        {"1-apple,2-herb,", false, {apple1, herb2}},
        {"1-apple,3-nosuch", false, {apple1}},
        {"x-apple,2-herb", false, {herb2}},
        {"", false, {}},
    };
    const ItemTypeAndLevelArrayConverter converter(keywords);
    for (const Case& c : cases) {
        std::vector<ItemTypeAndLevel> items{ItemTypeAndLevel(EnumItemType::Herb, 5)};
        EXPECT_EQ(converter.TryConvert(c.text, items), c.converts) << '"' << c.text << '"';
        EXPECT_EQ(items, c.items) << '"' << c.text << '"';
    }
}
