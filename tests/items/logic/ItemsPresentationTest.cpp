// Item pictures, names, time texts, prices and generator tables as the board's facade answers them.
#include "items/MatchTestSupport.h"
#include "items/logic/EnumerableExtensions.h"

#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"
#include "framework/dev/DevFeature.h"
#include "platform/core/Input.h"

using namespace boardtest;

namespace {

class Presentation : public MergeTest {
protected:
    // The text source is set through a static call and would outlive the test, so it is cleared
    // here, even for tests that never set one.
    ~Presentation() override { Localization::Loc::SetSource(nullptr); }
    // Installs a single English table, given as JSON from key to text. The table is added and the
    // language chosen before the source is handed to Loc.
    static void Texts(const std::string& table) {
        auto source = std::make_shared<Localization::LanguageSource>();
        source->AddTable("English", table, "test");
        source->SetCurrentLanguage("English");
        Localization::Loc::SetSource(source);
    }
};

} // namespace

TEST_F(Presentation, SecondsReadAsAClockOrInLocalisedUnits) {
    StartMerge();
    Texts(R"({"h": "h", "m": "m", "min": "min", "s": "s", "sec": "sec"})");
    struct Case {
        float seconds;
        bool textFormat;
        bool shortTextFormat;
        const char* text;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The long form puts a space before min and
    // sec but none before h, nor between the parts. Parts that are zero are left out, so 3600
    // reads 1h and 0 reads as an empty text. Fractions are cut, not rounded: 59.9 stays 00:59.
    const Case cases[] = {
        {125, false, false, "02:05"},   {3725, false, false, "1:02:05"},
        {59.9f, false, false, "00:59"}, {3600, true, true, "1h"},
        {0, true, false, ""},           {3725, true, false, "1h2 min5 sec"},
        {3725, true, true, "1h2m5s"},   {61, true, false, "1 min1 sec"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Items().SecondsToString(c.seconds, c.textFormat, c.shortTextFormat), c.text)
            << c.seconds << " " << c.textFormat << c.shortTextFormat;
}

TEST_F(Presentation, AClockShowsEveryPartAtItsWidthAndANegativeTimeWithItsSigns) {
    StartMerge();
    // Minutes and seconds are padded to two digits, hours are not padded and appear only from 3600
    // on; they do not wrap into days, so 360000 gives 100 hours. For negative times each part
    // keeps its own sign: -65 splits into -1 and -5. -3725 is -62 minutes and -5 seconds, which
    // leaves -2 and -5, and the hour is not shown.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},       {0.99f, "00:00"},  {9, "00:09"},        {60, "01:00"},       {599, "09:59"},
        {3599.9f, "59:59"}, {3600, "1:00:00"}, {36000, "10:00:00"}, {86399, "23:59:59"}, {360000, "100:00:00"},
        {-5, "00:-5"},      {-65, "-1:-5"},    {-3725, "-2:-5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Items().SecondsToString(c.seconds, false, false), c.text) << c.seconds;
}

TEST_F(Presentation, ANameIsTheShortTextThenTheLevelsTextThenTheChainsText) {
    StartMerge();
    Texts(R"({"apple": "Apple", "apple_2": "Green Apple", "herb": "Herb", "herb_short": "Leaf"})");
    // Level 2 has its own key, apple_2. Level 3 has none and falls back to apple. The herb has
    // both a chain text and a short one, and the short one wins.
    EXPECT_EQ(Items().GetItemName({EnumItemType::Apple, 2}, false), "Green Apple");
    EXPECT_EQ(Items().GetItemName({EnumItemType::Apple, 3}, false), "Apple");
    EXPECT_EQ(Items().GetItemName({EnumItemType::Herb, 4}, false), "Leaf");
    EXPECT_EQ(Items().GetItemName(EnumItemType::Apple), "Apple");
    // This form puts the level first and the type in lower case, and does not use the localised
    // texts: level 3 gives 3-apple, not Apple.
    EXPECT_EQ(Items().ItemToString(ItemTypeAndLevel(EnumItemType::Apple, 3)), "3-apple");
    EXPECT_THROW(Items().ItemToString(ItemTypeAndLevel(EnumItemType::Owl, 1)), std::exception);
}

TEST_F(Presentation, ASequenceOfItemsReadsAsTheirLongNamesJoinedWithCommas) {
    using Items::EnumerableExtensions::ItemsEnumerableLocalizeSting;
    StartMerge();
    Texts(R"({"apple": "Apple", "apple_2": "Green Apple", "herb": "Herb"})");
    const std::vector<ItemTypeAndLevel> two = {{EnumItemType::Apple, 2}, {EnumItemType::Herb, 1}};
    EXPECT_EQ(ItemsEnumerableLocalizeSting(&Items(), two), "Green Apple, Herb");
    // A span of one item shows that the separator stands only between names, with none at the end.
    EXPECT_EQ(ItemsEnumerableLocalizeSting(&Items(), std::span(two).first(1)), "Green Apple");
    EXPECT_EQ(ItemsEnumerableLocalizeSting(&Items(), {}), "");
    // A null board is tolerated: the answer is an empty text, and an error is logged to tell this
    // case from an empty sequence.
    EXPECT_EQ(ItemsEnumerableLocalizeSting(nullptr, two), "");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "there is no board to name the items"));
}

TEST_F(Presentation, SellPricesUseTheLastEntryPastTheTableAndEmptiedGeneratorsTheirOwn) {
    StartMerge();
    EXPECT_EQ(Items().GetItemSellCost(ItemTypeAndLevel(EnumItemType::Apple, 2)), 2);
    // Level 9 lies past the end of the price table, so the last entry, 3, is used.
    EXPECT_EQ(Items().GetItemSellCost(ItemTypeAndLevel(EnumItemType::Apple, 9)), 3);
    ItemData emptied(ItemTypeAndLevel(EnumItemType::Caldron, 2), EnumField::Main, {0, 0}, EnumItemAccessState::Opened);
    // A non-zero tick count marks the generator as emptied, which switches it to its separate
    // price. The item is never put on the board: the price comes from the data passed in.
    emptied.lastEmptyfiedTicks = 5;
    EXPECT_EQ(Items().GetItemSellCost(emptied), 1);
}

TEST_F(Presentation, AGeneratorKeepsTheTableOfThePlayerLevelItWasOpenedAt) {
    Items::Settings::ItemsSettings settings = MergeSettings();
    Items::Settings::ItemSettings& caldron = settings.items[2];
    caldron.storedItems[0].playerLevelsRange = {1, 9};
    // The copy is taken before the push_back, so the vector may reallocate without harm. The two
    // tables differ only in their level ranges, 1 to 9 and 10 to 20.
    Items::Settings::StoredItemsSettings late = caldron.storedItems[0];
    late.playerLevelsRange = {10, 20};
    caldron.storedItems.push_back(late);
    StartMerge(settings, 12);
    ItemData generator(ItemTypeAndLevel(EnumItemType::Caldron, 1), EnumField::Main, {0, 0},
                       EnumItemAccessState::Opened);
    // The tables are taken from the board's settings, not from the local ones, because the checks
    // below compare addresses. Comparing contents would say little, as the tables are nearly
    // equal.
    const auto& tables = Items().settings.items[2].storedItems;
    EXPECT_EQ(Items().GetStoredSettings(generator), &tables[1]) << "not opened yet: the player's level";
    // The player is at level 12, which picks the second table while the generator is unopened.
    // Once 7 is recorded as the opening level, the first table applies, whatever level the player
    // has now.
    generator.openedAtPlayerLevel = 7;
    EXPECT_EQ(Items().GetStoredSettings(generator), &tables[0]);
}

TEST_F(Presentation, AGeneratorsPictureFollowsItsStockCooldownAndRepair) {
    Items::Settings::ItemsSettings settings = MergeSettings();
    Items::Settings::ItemSettings& caldron = settings.items[2];
    // Each list has one picture per level. The generator is level 1, so the first entry is
    // expected, and a name ending in 2 would reveal a wrong index.
    caldron.sprites = {"base", "base2"};
    caldron.spritesOpened = {"opened", "opened2"};
    caldron.spritesOnCooldown = {"cooling", "cooling2"};
    caldron.spritesEmpty = {"broken", "broken2"};
    StartMerge(settings);
    auto generator = Queue(EnumItemType::Caldron, 1, {0, 0});
    Frames(2);
    ItemRefs* view = View(generator);
    struct Case {
        const char* name;
        int32_t stock;
        float cooldown;
        bool needRepair;
        const char* sprite;
    };
    // Full and empty share the base picture, and only a stock in between shows the opened one. The
    // last two cases keep the stock at 4, so they show that cooldown and repair take precedence
    // over it.
    const Case cases[] = {
        {"part of the stock given", 4, 0, false, "opened"},
        {"full", 9, 0, false, "base"},
        {"empty", 0, 0, false, "base"},
        {"cooling down", 4, 30, false, "cooling"},
        {"needing repair", 4, 0, true, "broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every field that a case depends on is written in each round, so nothing carries over
        // from the one before. With the credit stock at 0, the balance stock alone makes up the
        // total.
        generator->storedCreditItemsCountLeft = 0;
        generator->storedBalanceItemsCountLeft = c.stock;
        generator->cooldownTimeLeftInMinutes = c.cooldown;
        generator->needRepair = c.needRepair;
        Frame();
        EXPECT_EQ(view->itemImage->sprite, c.sprite) << "redrawn in the frame of the change";
    }
}

namespace {

// The parameter tells whether the board is started in developer mode.
class DeleteKey : public MergeTest, public ::testing::WithParamInterface<bool> {};

} // namespace

TEST_P(DeleteKey, DeletesTheSelectedItemOnlyInDeveloperMode) {
    const bool developerMode = GetParam();
    StartMerge(MergeSettings(), 1, developerMode);
    auto apple = Queue(EnumItemType::Apple, 1, {2, 2});
    Frame();
    // The cell is selected by writing the field directly, so the test does not depend on tap
    // handling.
    Items().selectedCell = Items().GetCell(EnumField::Main, {2, 2});
    engine.GetInput().QueueKeyDown(platform::KeyCode::Minus);
    Frames(2);
    // One comparison serves both modes: the view must be gone exactly when developer mode is on.
    EXPECT_EQ(View(apple) == nullptr, developerMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, DeleteKey, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Gives each run a readable suffix in place of an index.
                             return info.param ? "DeveloperMode" : "Release";
                         });
