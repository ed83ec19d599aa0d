/*
 * Tests the four monthly event tables together. Reward tracks, daily rewards and chances are
 * parsed first into files of their own, and the events table then looks its ids up in them and
 * stores the entries found inside each event. The parsers share nothing but the store, so the
 * lookup tables have to be imported before the events. A second, parameterised suite starts from a
 * good import and checks that one bad row refuses its table and leaves the earlier file as it was.
 */
#include "ImportFixture.h"

#include "events/monthly-event/MonthlyEventSettings.h"
#include "import/parsers/minigames/MonthlyEventParsers.h"

namespace Tools::Import::MiniGames {
namespace {

using namespace MonthlyEvent::Settings;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Data::ItemWithCount;
using Purchases::Data::EnumProduct;

// The number is the step's place in its track, counted from 0. The "ev" rows come as targets 0, 10
// and 5, and the last one has number 1 again, so it pushes 10 back and the track ends as 0, 5, 10.
// The row without an id belongs to no track. The "other" track starts at number 3, which is
// allowed for the first row of an id.
const char* const Tracks = R"([
    {"id": "ev", "targetReward": 0, "number": 0, "simpleRewards": "Coins,3-Apple", "simpleRewardsCount": "100",
     "seasonPassRewards": "emeralds", "seasonPassCount": "5"},
    {"id": "ev", "targetReward": 10, "number": 1, "simpleRewards": "Energy", "simpleRewardsCount": "20"},
    {"id": "", "targetReward": 99, "number": 7},
    {"id": "ev", "targetReward": 5, "number": 1, "simpleRewards": "Stars", "simpleRewardsCount": "2"},
    {"id": "other", "targetReward": 0, "number": 3, "seasonPassRewards": "1-Herb", "seasonPassCount": "1"}
])";
// The days come as 3, 1, 2 on purpose: the stored list must be in day order. Rewards and counts
// pair up by position, so "Energy,Coins" with "5,6" is 5 energy and 6 coins.
const char* const Dailies = R"([
    {"id": "ev", "day": 3, "reward": "Coins", "count": "30"},
    {"id": "ev", "day": 1, "reward": "1-Apple", "count": "1"},
    {"id": "ev", "day": 2, "reward": "Energy,Coins", "count": "5,6"}
])";
const char* const Chances = R"([
    {"id": "low", "startLevel": 1, "endLevel": 3, "probability": "6.5"},
    {"id": "high", "startLevel": 4, "endLevel": 9, "probability": "15"}
])";
// Only the members, without the braces, so that a test can wrap them or change one first. The
// chances are named "high,low", the reverse of their table, to show that an event keeps the cell's
// order.
const std::string EventRow = R"("id": "ev", "start": "11.01.2027", "end": "07.02.2027",
    "seasonPassCountInventorySlot": 4, "itemId": "1-Clover", "purchaseKeySeasonPass": "season_pass",
    "itemProgress": "1,3,7", "idRewards": "ev", "idsProbabilities": "high,low", "idDailyRewards": "ev",
    "termNameEvent": "monthly_title", "minPlayerLevel": 2, "startDialogId": "monthly-01")";

class MonthlyTablesTest : public Testing::ImportFixture {
protected:
    // The lookup tables the events table names, parsed first as the spreadsheet lists them.
    void ParseLookups() {
        // These parsers are gone when the function returns; what they read reaches the events
        // parser through the store alone.
        MonthlyEventRewardsParser rewards;
        MonthlyEventDailyRewardsParser dailies;
        MonthlyEventProbabilityParser chances;
        ASSERT_TRUE(Parse(rewards, "Rewards", Tracks)) << LogText();
        ASSERT_TRUE(Parse(dailies, "Dailies", Dailies)) << LogText();
        ASSERT_TRUE(Parse(chances, "Chances", Chances)) << LogText();
    }
    // Uses EXPECT because a gtest ASSERT does a bare return, which does not compile in a function
    // that returns a value. After a failure the record is still returned and the caller's own
    // checks run on it.
    template <class T> T Read(const char* path) {
        T record;
        EXPECT_TRUE(store.Read(path, record, log)) << path;
        return record;
    }
};

// A reward list as texts: "Coins x100", "3-Apple x1".
std::vector<std::string> Texts(const std::vector<ItemWithCount>& rewards) {
    std::vector<std::string> texts;
    for (const ItemWithCount& r : rewards)
        texts.push_back((r.IsCurrency() ? std::string(Extensions::EnumName(r.currency)) : r.item.ToString()) + " x" +
                        std::to_string(r.count));
    return texts;
}
using Strings = std::vector<std::string>;

TEST_F(MonthlyTablesTest, TheEventsTakeTheirTrackDailiesAndChancesFromTheLookupTablesById) {
    ParseLookups();
    const auto tracks = Read<MonthlyEventRewardConfig>(MonthlyEventRewardConfig::File);
    ASSERT_EQ(tracks.Rewards.count("ev"), 1u);
    const auto& track = tracks.Rewards.at("ev");
    // Four rows could have landed here; the one with the empty id is left out.
    ASSERT_EQ(track.size(), 3u) << "a row without an id is skipped";
    EXPECT_EQ(track[0].TargetReward, 0);
    // Target 5 came last in the table but took place 1, moving target 10 to place 2.
    EXPECT_EQ(track[1].TargetReward, 5) << "a step is inserted at its number";
    EXPECT_EQ(track[2].TargetReward, 10);
    EXPECT_EQ(Texts(track[0].SimpleRewards), (Strings{"Coins x100", "3-Apple x1"}))
        << "an entry without a count piece counts 1";
    EXPECT_EQ(Texts(track[0].SeasonPassRewards), (Strings{"Emeralds x5"}));
    EXPECT_EQ(tracks.Rewards.at("other").size(), 1u) << "the first row of an id starts its track whatever its number";

    const auto dailies = Read<DailyRewardsSettings>(DailyRewardsSettings::File);
    const auto& days = dailies.Rewards.at("ev");
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].day, 1);
    EXPECT_EQ(days[1].day, 2);
    EXPECT_EQ(days[2].day, 3);
    EXPECT_EQ(Texts(days[1].rewards), (Strings{"Energy x5", "Coins x6"}));

    MonthlyEventParser events;
    ASSERT_TRUE(Parse(events, "Events", "[{" + EventRow + "}]")) << LogText();
    const auto settings = Read<MonthlyEventsSettings>(MonthlyEventsSettings::PackagedPath);
    ASSERT_EQ(settings.Events.size(), 1u);
    const MonthlyEventSettings& event = settings.Events[0];
    EXPECT_EQ(event.Id, "ev");
    EXPECT_EQ(event.StartDate, "11.01.2027");
    EXPECT_EQ(event.EndDate, "07.02.2027");
    EXPECT_EQ(event.SeasonPassCountInventorySlot, 4);
    EXPECT_EQ(event.Item, ItemTypeAndLevel(EnumItemType::Clover, 1));
    EXPECT_EQ(event.PurchaseKeySeasonPass, EnumProduct::SeasonPass);
    EXPECT_EQ(event.ItemProgress, (std::vector<int32_t>{1, 3, 7}));
    ASSERT_EQ(event.Rewards.size(), 3u);
    EXPECT_EQ(Texts(event.Rewards[1].SimpleRewards), (Strings{"Stars x2"}));
    ASSERT_EQ(event.ProbabilityCreateItems.size(), 2u);
    // The chances table lists "low" first, so finding "high" here means the order comes from
    // idsProbabilities.
    EXPECT_EQ(event.ProbabilityCreateItems[0].Id, "high") << "in the cell's order";
    EXPECT_FLOAT_EQ(event.ProbabilityCreateItems[1].Probability, 6.5f);
    EXPECT_EQ(event.ProbabilityCreateItems[1].EndLevel, 3);
    EXPECT_EQ(event.DailyRewards.size(), 3u);
    EXPECT_EQ(event.TermName, "monthly_title");
    EXPECT_EQ(event.MinPlayerLevelForStart, 2);
    EXPECT_EQ(event.StartDialogId, "monthly-01");
}

// Chances are merged by id, not replaced as a whole: "low" goes from 6.5 to 8, while "high" stays
// at 15 though the second table does not mention it.
TEST_F(MonthlyTablesTest, ChancesTheTableNoLongerListsAreKept) {
    ParseLookups();
    MonthlyEventProbabilityParser chances;
    ASSERT_TRUE(Parse(chances, "Chances", R"([{"id": "low", "startLevel": 1, "endLevel": 2, "probability": "8"}])"));
    const auto settings = Read<ProbabilitiesCreateItemsSettings>(ProbabilitiesCreateItemsSettings::File);
    ASSERT_EQ(settings.Items.size(), 2u);
    EXPECT_FLOAT_EQ(settings.Items.at("low").Probability, 8.0f);
    EXPECT_FLOAT_EQ(settings.Items.at("high").Probability, 15.0f);
}

TEST_F(MonthlyTablesTest, AnEventWithoutDailyRewardsGetsAnEmptyList) {
    ParseLookups();
    MonthlyEventParser first;
    ASSERT_TRUE(Parse(first, "Events", "[{" + EventRow + "}]")) << LogText();
    // Imported again, the event keeps no list of the import before.
    MonthlyEventParser events;
    std::string row = EventRow;
    // 22 is the length of the replaced member text: 16 characters for the quoted name, 2 for the
    // colon and blank, 4 for the quoted "ev". A change to that text in EventRow needs a new length
    // here.
    row.replace(row.find(R"("idDailyRewards": "ev")"), 22, R"("idDailyRewards": "")");
    ASSERT_TRUE(Parse(events, "Events", "[{" + row + "}]")) << LogText();
    // The first import gave the event three daily rewards, so an empty list shows that they were
    // cleared and not carried over.
    EXPECT_TRUE(Read<MonthlyEventsSettings>(MonthlyEventsSettings::PackagedPath).Events[0].DailyRewards.empty());
}

// One refused table. The name becomes part of the gtest test name, so it may hold only letters and
// digits here, and table is an index into the files and parsers arrays of the test.
struct BadRow {
    const char* name;
    int table; // 0 rewards, 1 dailies, 2 chances, 3 events
    std::string rows;
    std::string message;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of BadRow.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const BadRow& c, std::ostream* os) { *os << c.name; }


class MonthlyBadRowTest : public MonthlyTablesTest, public ::testing::WithParamInterface<BadRow> {};

// After a good import, a table with a bad row is refused whole: the files keep the lists imported before.
TEST_P(MonthlyBadRowTest, IsLoggedWithItsRowAndTheOldListsStay) {
    const BadRow& c = GetParam();
    ParseLookups();
    MonthlyEventParser firstEvents;
    ASSERT_TRUE(Parse(firstEvents, "Events", "[{" + EventRow + "}]")) << LogText();
    // Must list the files in the order of BadRow::table, and the parsers array below must follow
    // the same order; otherwise a case would compare a file that its parser never writes.
    const char* files[] = {MonthlyEventRewardConfig::File, DailyRewardsSettings::File,
                           ProbabilitiesCreateItemsSettings::File, MonthlyEventsSettings::PackagedPath};
    const std::string before = Text(files[c.table]);
    MonthlyEventRewardsParser rewards;
    MonthlyEventDailyRewardsParser dailies;
    MonthlyEventProbabilityParser chances;
    MonthlyEventParser events;
    TableParser* parsers[] = {&rewards, &dailies, &chances, &events};
    // The table name "T" is the prefix of the expected messages, as in "T-3".
    EXPECT_FALSE(Parse(*parsers[c.table], "T", c.rows));
    EXPECT_TRUE(Logged(c.message)) << LogText();
    EXPECT_EQ(Text(files[c.table]), before);
}

// Put in front of the bad row, it makes that row number 3 in the messages and gives the track "ev"
// exactly one step.
const std::string GoodStep =
    R"({"id": "ev", "targetReward": 0, "number": 0, "simpleRewards": "Coins", "simpleRewardsCount": "1"})";
// Builds an events table whose second row is EventRow with one member's value replaced. The value
// is inserted as it stands, so a text has to bring its own quotes, and the member has to exist in
// EventRow.
std::string EventWith(const std::string& member, const std::string& value) {
    std::string row = EventRow;
    // The quotes belong to the search: "start" with its closing quote does not match
    // "startDialogId".
    const size_t at = row.find("\"" + member + "\"");
    // Skips the colon and the one blank after it, so EventRow must keep exactly one blank there.
    const size_t valueStart = row.find(':', at) + 2;
    // A quoted value ends after its closing quote, so the commas in "1,3,7" do not cut it short. A
    // bare number ends at the next comma, which means it cannot be the last member.
    const size_t valueEnd = row[valueStart] == '"' ? row.find('"', valueStart + 1) + 1 : row.find(',', valueStart);
    row.replace(valueStart, valueEnd - valueStart, value);
    return R"([{"id": "first", "start": "01.01.2027", "end": "02.01.2027", "itemId": "1-Clover"}, {)" + row + "}]";
}

// Some limits show only by contrast. A reward beyond the end of the count list counts 1, but a
// wholly empty count cell and an empty piece, as in "5,", are errors. Step 5 is refused with "1
// steps" although the import before had three for "ev", so steps are counted within the table
// being parsed. An empty idDailyRewards is fine, while an id that is not found is an error. Lists
// of ids and progress numbers name only the failing piece: "1,x" reports x.
INSTANTIATE_TEST_SUITE_P(
    Cells, MonthlyBadRowTest,
    ::testing::Values(
        BadRow{"RewardWithAnEmptyCount", 0,
               "[" + GoodStep + R"(, {"id": "ev", "number": 1, "simpleRewards": "Coins", "simpleRewardsCount": ""}])",
               "T-3: Error in simpleReward: Coins (no count)"},
        BadRow{"RewardCountEmptyPiece", 0,
               "[" + GoodStep +
                   R"(, {"id": "ev", "number": 1, "seasonPassRewards": "Coins,Energy", "seasonPassCount": "5,"}])",
               "T-3: Error in seasonPassReward: Energy count "},
        BadRow{"RewardNeitherCurrencyNorItem", 0,
               "[" + GoodStep + R"(, {"id": "ev", "number": 1, "simpleRewards": "Gold", "simpleRewardsCount": "5"}])",
               "T-3: Error in simpleReward: Gold"},
        BadRow{"StepPastTheTrack", 0,
               "[" + GoodStep + R"(, {"id": "ev", "number": 5, "simpleRewards": "Coins", "simpleRewardsCount": "1"}])",
               "T-3: Error in number: 5 (track ev has 1 steps)"},
        BadRow{
            "DayZero", 1,
            R"([{"id": "ev", "day": 1, "reward": "Coins", "count": "1"}, {"id": "ev", "day": 0, "reward": "Coins", "count": "1"}])",
            "T-3: Error in day: 0"},
        BadRow{
            "DailyCountNotANumber", 1,
            R"([{"id": "ev", "day": 1, "reward": "Coins", "count": "1"}, {"id": "ev", "day": 2, "reward": "Coins", "count": "many"}])",
            "T-3: Error in reward: Coins count many"},
        BadRow{
            "ChanceWithADecimalComma", 2,
            R"([{"id": "low", "probability": "1"}, {"id": "high", "startLevel": 1, "endLevel": 2, "probability": "0,25"}])",
            "T-3: Error in probability: 0,25"},
        BadRow{
            "ChanceAboveAHundred", 2,
            R"([{"id": "low", "probability": "1"}, {"id": "high", "startLevel": 1, "endLevel": 2, "probability": "150"}])",
            "T-3: Error in probability: 150"},
        BadRow{"UnknownEventItem", 3, EventWith("itemId", R"("1-Nothing")"), "T-3: Error in itemId: 1-Nothing"},
        BadRow{"UnknownProduct", 3, EventWith("purchaseKeySeasonPass", R"("golden_ticket")"),
               "T-3: Error in purchaseKeySeasonPass: golden_ticket"},
        BadRow{"UnknownTrack", 3, EventWith("idRewards", R"("missing")"), "T-3: Error in idRewards: missing"},
        BadRow{"UnknownChance", 3, EventWith("idsProbabilities", R"("low,missing")"),
               "T-3: Error in idsProbabilities: missing"},
        BadRow{"UnknownDailies", 3, EventWith("idDailyRewards", R"("missing")"),
               "T-3: Error in idDailyRewards: missing"},
        BadRow{"ProgressNotANumber", 3, EventWith("itemProgress", R"("1,x")"), "T-3: Error in itemProgress: x"},
        BadRow{"DateNotADate", 3, EventWith("start", R"("2027-01-11")"), "T-3: Error in start: 2027-01-11"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tools::Import::MiniGames
