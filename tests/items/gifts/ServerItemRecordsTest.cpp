// Reading the gift text of the cloud key "Box": which records reach a chest, on which board, and which are
// skipped with which message, the rest of the text still read.
#include "items/BoardTestSupport.h"

#include "items/gifts/ServerItemRecords.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace boardtest;
using Items::Data::ItemInChestData;
using Items::Logic::ServerItemRecords;

namespace {

// The names here are what a record must spell, and the number is the item's highest level: apple
// at 5 passes and at 6 is refused. The name "wild herb" has a space so that the cases can write it
// with and without one.
Items::Settings::ItemsSettings GiftSettings() {
    Items::Settings::ItemsSettings settings;
    settings.items.push_back(Chain(EnumItemType::Apple, "apple", 5));
    settings.items.push_back(Chain(EnumItemType::Herb, "wild herb", 3));
    return settings;
}

// Flattens gifts into one comparable text. Each gift ends with a space, so apple at level 2 on the
// main board gives its type number followed by ":2:1 ", and a refused record, which yields no
// gifts, gives an empty text.
std::string Gifts(const std::vector<ItemInChestData>& gifts) {
    std::string text;
    for (const ItemInChestData& gift : gifts)
        text += fmt::format("{0}:{1}:{2} ", static_cast<int>(gift.item.type), gift.item.level,
                            static_cast<int>(gift.field));
    return text;
}

} // namespace

TEST(ServerItemRecords, GrantsEachWellFormedRecordOnItsBoardAndSkipsEachMalformedOneWithItsMessage) {
    const auto apple = std::to_string(static_cast<int>(EnumItemType::Apple));
    const auto herb = std::to_string(static_cast<int>(EnumItemType::Herb));
    // A board may be given by name, where case and underscores don't count, or by number: "main",
    // "Ma_in" and "1" all lead to board 1. Item names ignore spaces but keep their case, so
    // "Apple" is refused where "apple" is granted. The two huge levels fail differently:
    // 2147483647 still fits a 32-bit integer and is refused as above the maximum, while
    // 99999999999 does not fit and is refused as no integer.
    const struct {
        const char* record;
        std::string granted; // "type:level:board " or empty
        const char* message; // logged error, or none
    } cases[] = {
        {"2-main-apple", apple + ":2:1 ", nullptr},
        {"2-MAIN-apple", apple + ":2:1 ", nullptr},
        {"2-Ma_in-apple", apple + ":2:1 ", nullptr},
        {"2-1-apple", apple + ":2:1 ", nullptr},
        {" 3 -Bakery-apple", apple + ":3:2 ", nullptr},
        {"+1-xmas-wildherb", herb + ":1:4 ", nullptr},
        {"1-Main-wild herb", herb + ":1:1 ", nullptr},
        {"5-Main-apple", apple + ":5:1 ", nullptr},
        {"2-Main-apple-x", "", "Record 2-Main-apple-x has an invalid number of input parameters: 4"},
        {"2-Main", "", "Record 2-Main has an invalid number of input parameters: 2"},
        {"0-Main-apple", "", "Level must be positive integer value, input parameter: 0"},
        {"two-Main-apple", "", "Level must be an integer value, input parameter: two"},
        {"2.5-Main-apple", "", "Level must be an integer value, input parameter: 2.5"},
        {"-Main-apple", "", "Level must be an integer value, input parameter: "},
        {"99999999999-Main-apple", "", "Level must be an integer value, input parameter: 99999999999"},
        {"2147483647-Main-apple", "", "Level 2147483647 is greater than maximum level of apple"},
        {"6-Main-apple", "", "Level 6 is greater than maximum level of apple"},
        {"2-Main-pear", "", "Item pear does not exist in the list of items"},
        {"2-Main-Apple", "", "Item Apple does not exist in the list of items"},
        // Boards that do not exist, or own no chest, are refused.
        {"2-Nowhere-apple", "", "Board Nowhere has no reward chest"},
        {"2-None-apple", "", "Board None has no reward chest"},
        {"2-Any-apple", "", "Board Any has no reward chest"},
        {"2-5-apple", "", "Board 5 has no reward chest"},
        {"2-99-apple", "", "Board 99 has no reward chest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // A new capture for each record, so a message logged for an earlier one can't satisfy this
        // check.
        platform::LogCapture log;
        EXPECT_EQ(Gifts(ServerItemRecords::ToChestItems(c.record, GiftSettings())), c.granted);
        if (c.message)
            EXPECT_TRUE(log.Has(platform::LogLevel::Error, c.message));
        else
            EXPECT_FALSE(log.Has(platform::LogLevel::Error, ""));
    }
}

TEST(ServerItemRecords, ReadsEveryPartOfABadRecordAndStillGrantsTheOthersOfTheText) {
    platform::LogCapture log;
    // The text splits at commas into four records. The second has a bad level, a bad board and a
    // bad item at once, and the third is the nothing between two commas.
    const auto gifts = ServerItemRecords::ToChestItems("1-main-apple,0-99-pear,,4-Main-apple", GiftSettings());
    // The two good records stand first and last, so the result also shows that reading goes on
    // past the bad ones and keeps the order of the text.
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].item, ItemTypeAndLevel(EnumItemType::Apple, 1));
    EXPECT_EQ(gifts[1].item, ItemTypeAndLevel(EnumItemType::Apple, 4));
    // The next three messages all come from "0-99-pear": a bad level does not end the reading of
    // that record, so one pass reports everything wrong with it.
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Level must be positive integer value, input parameter: 0"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Item pear does not exist"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Board 99 has no reward chest"));
    // Splitting the empty record still gives one part, hence the count of 1, and its empty text
    // leaves two spaces in the message.
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Record  has an invalid number of input parameters: 1"));
    EXPECT_TRUE(ServerItemRecords::ToChestItems("", GiftSettings()).empty());
}

TEST(ServerItemRecords, LogsCloudTextShortenedAndWithoutControlCharacters) {
    platform::LogCapture log;
    // Well over the 64 characters that the log keeps of a name.
    const std::string longId(200, 'x');
    ServerItemRecords::ToChestItems("1-Main-bad\nline\x1b[31m," + std::string("1-Main-") + longId, GiftSettings());
    // The line break and the escape character each become one question mark. The "[31m" after the
    // escape is printable and stays, but without the escape it no longer colours a terminal.
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Item bad?line?[31m does not exist"));
    // A cut name keeps its first 64 characters, and the three dots are added after them.
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Item " + std::string(64, 'x') + "... does not exist"));
    EXPECT_EQ(ServerItemRecords::ForLog("a\tb"), "a?b");
}
