// The remote text of the special offers: the fields it fills, and what it may not do: grant more than the
// caps, bring keys we do not know or values that do not read, or offers without an id. Each of those is
// logged and costs only its own parameter (or offer).
#include "services/remote-config/SpecialOffersParser.h"

#include "tools/StringToTypeConverter.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using platform::LogLevel;
using RemoteConfig::SpecialOffersParser;

// One day in ticks of 100 nanoseconds: 86,400 seconds times 10,000,000. Multiplied by a day count
// from 0001-01-01 it gives the tick values the parser returns for dates.
constexpr int64_t Day = 864'000'000'000;
// 2024-12-01 in days from 0001-01-01.
constexpr int64_t December1st2024 = 739220;

TEST(SpecialOffersParser, ReadsTheFieldsOfEachOffer) {
    platform::LogCapture log;
    // A semicolon parts the offers and a comma the parameters. The first offer is written tightly
    // and the second with spaces around ids, keys and values, so both must read alike. An item
    // reads as count*level-type: 2*1-InfiniteEnergy is two of level 1, and without the star the
    // count is 1.
    const auto parsed = SpecialOffersParser(nullptr).Parse(
        "id=Spring,type=bonus,level=5,gems=100,items=2*1-InfiniteEnergy+1-InfiniteEnergy,bonus=1-InfiniteEnergy,"
        "placement=extended_items_shop,inapp_discount=Merge.SpecialOffer_10_04,empty_energy=false,coins_size=huge;"
        " id = winter , level=3-10, start=01.12.2024, end=31.12.2024, repeat=7, duration=180.5, group=b");
    // Must stop the test on a wrong count, because both offers are dereferenced by index below.
    ASSERT_EQ(parsed.offers.size(), 2u);
    const auto& spring = *parsed.offers[0];
    // The text says Spring: ids are stored in lower case, and so is the purchase key of the
    // discount further down.
    EXPECT_EQ(spring.id, "spring");
    EXPECT_EQ(spring.type, Shop::Data::EnumSpecialOffer::Bonus);
    EXPECT_EQ(spring.playerLevel.x, 5);
    // A single number sets only the lower bound. The upper bound is then 2 to the power of 31,
    // which is what the largest 32-bit integer, 2147483647, becomes when it is rounded to a float.
    EXPECT_EQ(spring.playerLevel.y, 2147483648.0f);
    EXPECT_EQ(spring.emeralds, 100);
    ASSERT_EQ(spring.items.size(), 2u);
    EXPECT_EQ(spring.items[0].count, 2);
    EXPECT_EQ(spring.items[1].count, 1);
    EXPECT_EQ(spring.bonus.type, Items::Data::EnumItemType::InfiniteEnergy);
    EXPECT_EQ(spring.placement, Shop::Data::EnumSpecialOfferPlacement::ExtendedItemsShop);
    EXPECT_EQ(spring.purchaseKeyWithDiscount, "merge.specialoffer_10_04");
    // The text gives empty_energy=false and the flag is still expected to be on, so the word false
    // does not switch it off.
    EXPECT_TRUE(spring.emptyEnergy);
    // The word huge ends up as Medium, and the error count at the end of the test demands that
    // this happens without an error.
    EXPECT_EQ(spring.coinsSize, Shop::Data::EnumResourcesSize::Medium);
    // Neither maxEnergy nor payTotal is named in the text, so these two checks pin what an offer
    // holds when a key is absent.
    EXPECT_EQ(spring.maxEnergy, -1);
    EXPECT_EQ(spring.payTotal.y, std::numeric_limits<float>::max());
    const auto& winter = *parsed.offers[1];
    EXPECT_EQ(winter.id, "winter");
    EXPECT_EQ(winter.playerLevel.x, 3);
    EXPECT_EQ(winter.playerLevel.y, 10);
    EXPECT_EQ(winter.startTicks, December1st2024 * Day);
    // 31.12.2024 is day 739220 + 30, and the stored end is the first tick of the day after it,
    // 739220 + 31. An offer is thus still running during the whole of its last day.
    EXPECT_EQ(winter.endTicks, (December1st2024 + 31) * Day) << "the end date is inclusive";
    EXPECT_EQ(winter.repeatDays, 7);
    EXPECT_EQ(winter.duration, 180.5f);
    // The group is written inside the second offer but comes back on the result as a whole, not on
    // that offer.
    EXPECT_EQ(parsed.group, "b");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(SpecialOffersParser, BadParametersAreLoggedAndDroppedOneByOne) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
        bool kept;
    };
    // Each row breaks one thing and names a piece of the message it must leave in the log. ID=a
    // fails twice over: the key is unknown, and the offer is then left without an id and dropped.
    // The ten years are in minutes: 10 * 365 * 24 * 60 = 5256000.
    const Case cases[] = {
        {"unknown key", "id=a,gift=1000", "Error when parsing firebase config parameter: gift", true},
        {"keys are case-sensitive", "ID=a", "Error when parsing firebase config parameter: ID", false},
        {"a bad number", "id=a,gems=lots", "FirebaseManager: gems=lots/", true},
        {"a negative amount", "id=a,coins=-5", "FirebaseManager: coins=-5/", true},
        {"an unknown item", "id=a,items=2*1-Dragon", "no such item", true},
        {"a level outside the chain", "id=a,bonus=9-InfiniteEnergy", "outside 1..1", true},
        {"too many copies", "id=a,items=5000*1-InfiniteEnergy", "count 5000", true},
        {"a day with one digit", "id=a,start=1.12.2024", "FirebaseManager: start=1.12.2024/", true},
        {"no such day", "id=a,end=31.02.2025", "no such date", true},
        {"an empty range", "id=a,level=-", "FirebaseManager: level=-/", true},
        {"a duration of ten years", "id=a,duration=5256000", "the duration is outside", true},
        {"an unknown character", "id=a,person=dragon", "FirebaseManager: person=dragon/no such character", true},
        {"a number no character has", "id=a,person=99", "FirebaseManager: person=99/no such character", true},
        {"no id", "gems=100", "without an id", false},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, so that a message of an earlier row cannot satisfy a later
        // one.
        platform::LogCapture log;
        const auto parsed = SpecialOffersParser(nullptr).Parse(c.text);
        EXPECT_TRUE(log.Has(LogLevel::Error, c.logged)) << c.name;
        ASSERT_EQ(parsed.offers.size(), c.kept ? 1u : 0u) << c.name;
        if (!c.kept)
            continue;
        const auto& offer = *parsed.offers[0];
        EXPECT_EQ(offer.id, "a") << c.name;
        // The same untouched values are expected for all kept rows. This works because a row holds
        // nothing but the id and one bad parameter; a row with a second, valid amount would fail
        // here.
        EXPECT_EQ(offer.emeralds, 0) << c.name;
        EXPECT_EQ(offer.coins, 0) << c.name;
        EXPECT_TRUE(offer.items.empty()) << c.name;
        EXPECT_EQ(offer.bonus.type, Items::Data::EnumItemType::None) << c.name;
        EXPECT_EQ(offer.startTicks, 0) << c.name;
        EXPECT_EQ(offer.endTicks, 0) << c.name;
        EXPECT_EQ(offer.duration, 0) << c.name;
        EXPECT_EQ(offer.character, Room::Data::EnumCharacter::None) << c.name;
    }
}

TEST(SpecialOffersParser, APersonIsACharacterKeywordMemberNameOrNumber) {
    using Room::Data::EnumCharacter;
    struct Case {
        const char* person;
        EnumCharacter character;
    };
    // Keywords are matched without regard to case or outer spaces, as WOMAN and " Cat " show,
    // while member names such as Harry need their exact case. The person's text therefore cannot
    // be lowered on the way as the id is: harry alone gives None.
    const Case cases[] = {
        {"girl", EnumCharacter::Girl},
        {" Cat ", EnumCharacter::Cat},
        {"WOMAN", EnumCharacter::Woman1},
        {"woman1", EnumCharacter::Woman1},
        {"indian_girl", EnumCharacter::IndianGirl},
        {"psycho", EnumCharacter::MilanaPsycho},
        {"snowman2", EnumCharacter::XmasSnowman2},
        {"m-riveron", EnumCharacter::MainWorldRiveron},
        {"Santa", EnumCharacter::Santa},
        {"Harry", EnumCharacter::Harry},
        {"Riveron", EnumCharacter::Riveron},
        {"12", EnumCharacter::Meg},
        {"39", EnumCharacter::Andy},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        const auto parsed = SpecialOffersParser(nullptr).Parse(std::string("id=a,person=") + c.person);
        ASSERT_EQ(parsed.offers.size(), 1u) << c.person;
        EXPECT_EQ(parsed.offers[0]->character, c.character) << c.person;
        // Checks only errors that mention the person, so a failure here points at this parameter.
        EXPECT_FALSE(log.Has(LogLevel::Error, "person")) << c.person;
    }
    // Member names are case-sensitive; keywords exist only for some characters.
    EXPECT_EQ(Tools::StringToTypeConverter::ToCharacter("harry"), EnumCharacter::None);
    EXPECT_EQ(Tools::StringToTypeConverter::ToCharacter("riveron"), EnumCharacter::None);
    // An empty text must give None and not throw.
    EXPECT_EQ(Tools::StringToTypeConverter::ToCharacter(""), EnumCharacter::None);
}

TEST(SpecialOffersParser, AmountsAboveTheirCapsAreCut) {
    platform::LogCapture log;
    // 2000000000 still fits in 32 bits, so it reads as a number and it is the cap that cuts it. A
    // value that does not read would be dropped to 0 instead.
    const auto parsed = SpecialOffersParser(nullptr).Parse("id=a,gems=2000000000,coins=99999999,energy=50000");
    ASSERT_EQ(parsed.offers.size(), 1u);
    EXPECT_EQ(parsed.offers[0]->emeralds, SpecialOffersParser::MaxEmeralds);
    EXPECT_EQ(parsed.offers[0]->coins, SpecialOffersParser::MaxCoins);
    EXPECT_EQ(parsed.offers[0]->energy, SpecialOffersParser::MaxEnergy);
    // One warning for each of the three amounts. A cut keeps the parameter at its cap, unlike a
    // negative amount, which is an error and leaves 0.
    EXPECT_EQ(log.Count(LogLevel::Warning, "cut to it"), 3);
}

TEST(SpecialOffersParser, AnEmptyOrGarbledTextGivesNoOffers) {
    // Nothing at all, separators alone, equals signs without names, and control bytes ending in
    // one that is not valid UTF-8: none may crash the parser or yield an offer.
    for (const char* text : {"", ";;;", ",,=,=", "\x01\x02\xff"}) {
        const auto parsed = SpecialOffersParser(nullptr).Parse(text);
        EXPECT_TRUE(parsed.offers.empty()) << text;
    }
}

} // namespace
