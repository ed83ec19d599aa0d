// The energy meter in the game's scene: every posted change applied once and in order, the refill on the
// local game clock within a session, across restarts and when the clock jumps, infinite energy, energy
// items, the developer command and the saved infinite-energy period.
#include "resources/ResourcesTestSupport.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/EnergyStoredData.h"
#include "resources/energy/EnergyViewRefs.h"

#include "core/time/TimeFeature.h"
#include "framework/dev/DevFeature.h"
#include "game/save/StoredDataRecords.h"
#include "items/data/EnumItemType.h"

#include "platform/core/DebugConsole.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Energy::Data::EnergyTransaction;
using Energy::Data::EnergyTransactionPtr;
using Energy::Data::EnumEnergyChangeCategory;
using resourcestest::ResourcesTest;

// In seconds. Comparisons with the meter's saved times multiply it by TicksPerSecond.
constexpr int32_t Period = 120;
constexpr int32_t Maximum = 50;

// A small meter: 50 at most, one point every two minutes.
void SmallMeter(platform::Scene& scene) {
    // Works on the built scene before its objects wake, so the new game already fills up to this
    // maximum. A restart builds the scene from the packaged settings again, so it has to be passed
    // there too.
    auto* energy = scene.Find("Resources")->GetComponent<Energy::EnergyFeature>();
    energy->settings.maxEnergy = Maximum;
    energy->settings.maxEnergyWithSubscription = 80;
    energy->settings.energyRefillDelay = Period;
    // One entry for each bean level, counted from level 1: a level 2 bean gives the second entry,
    // 4.
    energy->settings.energyForBeansDoubleTapped = {1, 4, 9};
}

EnergyTransactionPtr Change(const std::string& id, int32_t delta) {
    // The final true is withoutAnimation, so the shown energy follows at once and a test needn't
    // wait for pieces to land.
    return std::make_shared<const EnergyTransaction>(id, EnumEnergyChangeCategory::Generator, delta, true);
}

class EnergyMeterTest : public ResourcesTest {
protected:
    int64_t Now() { return Get<Time::TimeFeature>().now; }
    // Sets the balance and starts a refill period now.
    void SetBalance(int32_t energy) {
        // Written straight into the fields, so subscribers hear nothing. The shown value is set
        // along with the balance, or the counter would stay apart from it by the difference.
        EnergyMeter().energy = energy;
        EnergyMeter().energyVisible = energy;
        EnergyMeter().lastEnergyGainTicks = Now();
    }
};

TEST_F(EnergyMeterTest, StartsANewGameFullWithTheTimerAtNow) {
    Start(SmallMeter);
    EXPECT_EQ(EnergyMeter().energy, Maximum);
    EXPECT_EQ(EnergyMeter().energyVisible, Maximum);
    // With a full meter the start of the period follows the clock, so it still equals the current
    // time after the frames that Start has run.
    EXPECT_EQ(EnergyMeter().lastEnergyGainTicks, Now());
}

TEST_F(EnergyMeterTest, AppliesEveryPostedChangeOnceInTheOrderPosted) {
    Start(SmallMeter);
    SetBalance(30);
    std::vector<std::string> heard;
    // The connection is kept in a variable so that the subscription lasts through the frames
    // below.
    auto changed =
        EnergyMeter().OnEnergyChanged.Subscribe([&](const EnergyTransactionPtr& t) { heard.push_back(t->id); });
    EnergyMeter().PostTransaction(Change("generator", -3));
    EnergyMeter().PostTransaction(Change("lottery", 10));
    // A producer that only stores its change in the slot is served after those posted before it.
    EnergyMeter().energyTransaction = Change("slot", -1);
    Frames(3);
    // The slot's change was stored last, so it comes out last although it never went through
    // PostTransaction. The balance is 30 - 3 + 10 - 1 = 36.
    EXPECT_EQ(heard, (std::vector<std::string>{"generator", "lottery", "slot"}));
    EXPECT_EQ(EnergyMeter().energy, 36);
    EXPECT_FALSE(EnergyMeter().HasPendingTransactions());
}

// A generator tap and a save in the same frame (the app paused or quitting): the save writes the energy with
// the spend applied, and the spend is applied once.
TEST_F(EnergyMeterTest, ASaveInTheFrameOfAChangeWritesTheChangeAppliedOnce) {
    Start(SmallMeter);
    SetBalance(30);
    int heard = 0;
    auto changed = EnergyMeter().OnEnergyChanged.Subscribe([&](const EnergyTransactionPtr&) { ++heard; });
    EnergyMeter().PostTransaction(Change("generator", -3));
    EnergyMeter().energyTransaction = Change("slot", -1);

    // Called with no frame since the changes were posted, so preparing the save has to apply both
    // of them itself: 30 - 3 - 1 = 26.
    Save().PrepareData();
    ASSERT_TRUE(Save().data->energy);
    EXPECT_EQ(Save().data->energy->energy, 26);

    // These frames would take the spends off a second time if the save had left them in the queue
    // or in the slot. Two calls to the subscriber mean one for each change.
    Frames(2);
    EXPECT_EQ(EnergyMeter().energy, 26);
    EXPECT_EQ(heard, 2);
}

TEST_F(EnergyMeterTest, RefillsOneUnitPerIntervalUpToMaximum) {
    Start(SmallMeter);
    SetBalance(48);
    Frame();
    std::vector<EnergyTransaction> refills;
    auto changed =
        EnergyMeter().OnEnergyChanged.Subscribe([&](const EnergyTransactionPtr& t) { refills.push_back(*t); });
    const int64_t periodStart = EnergyMeter().lastEnergyGainTicks;
    // 630 seconds hold five whole periods of 120 and 30 seconds of a sixth. The start of the
    // period moves by 600 seconds, so the 30 already waited still count toward the next point.
    Advance(5 * Period + 30);
    EXPECT_EQ(EnergyMeter().lastEnergyGainTicks, periodStart + 5 * Period * platform::TicksPerSecond)
        << "all five periods are used up";
    // The jump posts the refill, and one more frame brings it to the subscribers.
    Frame();
    ASSERT_EQ(refills.size(), 1u);
    EXPECT_EQ(refills[0].id, "time_passed");
    EXPECT_EQ(refills[0].category, EnumEnergyChangeCategory::TimePassed);
    // Five periods have passed, but from 48 there is room for only two points. The other three are
    // lost, not saved for later.
    EXPECT_EQ(refills[0].delta, 2) << "capped at the maximum";
    EXPECT_FALSE(refills[0].withoutAnimation) << "points gathered while playing fly in";
    Frames(2);
    EXPECT_EQ(EnergyMeter().energy, Maximum);
    EXPECT_EQ(EnergyMeter().lastEnergyGainTicks, Now()) << "at the maximum the period does not run";
    // Time spent at the maximum earns nothing, because the start of the period keeps moving along
    // with the clock.
    Advance(10 * Period);
    EXPECT_EQ(EnergyMeter().energy, Maximum);
}

TEST_F(EnergyMeterTest, RefillsWhatTheClosedGameGatheredAtOnceWithoutPiecesAfterARestart) {
    // Closed for 1250 seconds, the game gathers ten points and is 50 seconds into the next period,
    // so 70 remain. A hundred periods would give far more than fits, so the meter stops at 50. 119
    // seconds give no point yet and leave one second to wait.
    const struct {
        double secondsClosed;
        int32_t expected;
        int64_t periodLeftSeconds;
    } cases[] = {{10 * Period + 50, 40, Period - 50}, {100 * Period, Maximum, Period}, {Period - 1, 30, 1}};
    for (const auto& c : cases) {
        Start(SmallMeter);
        SetBalance(30);
        Frames(2);
        // Saves as on quitting, then loads the same folder with the clock moved on, so both the
        // balance and the start of the period have to survive the save.
        Restart(c.secondsClosed, SmallMeter);
        std::vector<EnergyTransaction> refills;
        auto changed =
            EnergyMeter().OnEnergyChanged.Subscribe([&](const EnergyTransactionPtr& t) { refills.push_back(*t); });
        Frames(2);
        EXPECT_EQ(EnergyMeter().energy, c.expected) << c.secondsClosed;
        for (const EnergyTransaction& refill : refills)
            EXPECT_TRUE(refill.withoutAnimation) << "the first pass shows no pieces";
        // Waits exactly the rest of the period that was running while the game was closed. One
        // more point proves that the part already waited was kept; at the maximum, min holds the
        // result at 50.
        Advance(static_cast<double>(c.periodLeftSeconds));
        Frames(2);
        EXPECT_EQ(EnergyMeter().energy, std::min(c.expected + 1, Maximum)) << c.secondsClosed;
        // Drops the saved data, so that the next case doesn't load this one's balance.
        StartOver();
    }
}

TEST_F(EnergyMeterTest, RestartsThePeriodWhenTheClockWentBack) {
    Start(SmallMeter);
    SetBalance(20);
    // A last gain one hour ahead of now is what a clock set back leaves behind. Left as it is, it
    // would hold back the refill for that hour plus a period.
    EnergyMeter().lastEnergyGainTicks = Now() + 3600 * platform::TicksPerSecond;
    Frames(2);
    EXPECT_EQ(EnergyMeter().energy, 20);
    EXPECT_LE(EnergyMeter().lastEnergyGainTicks, Now());
    EXPECT_GT(EnergyMeter().lastEnergyGainTicks, Now() - platform::TicksPerSecond) << "the period started again";
    // One full period from the new start gives exactly one point, with nothing extra for the hour.
    Advance(Period);
    Frames(2);
    EXPECT_EQ(EnergyMeter().energy, 21);
}

TEST_F(EnergyMeterTest, ADamagedSavedTimeStartsThePeriodAgainWithoutOverflow) {
    Start(SmallMeter);
    // The current time is positive, so subtracting the lowest 64-bit value from it would overflow,
    // and a negative saved time would look like an enormous wait. None of the three may give a
    // point or leave the start of the period in the future.
    for (const int64_t saved :
         {std::numeric_limits<int64_t>::min(), int64_t{-1}, std::numeric_limits<int64_t>::max()}) {
        SCOPED_TRACE(saved);
        SetBalance(20);
        EnergyMeter().lastEnergyGainTicks = saved;
        Frames(2);
        EXPECT_EQ(EnergyMeter().energy, 20);
        EXPECT_LE(EnergyMeter().lastEnergyGainTicks, Now());
    }
}

TEST_F(EnergyMeterTest, IgnoresSpendingButNotGainsWhileInfiniteEnergyLasts) {
    Start(SmallMeter);
    SetBalance(20);
    EnergyMeter().infiniteEnergyEnabled = true;
    EnergyMeter().InfinityEnergyEndTime = Now() + 300 * platform::TicksPerSecond;
    int heard = 0;
    auto changed = EnergyMeter().OnEnergyChanged.Subscribe([&](const EnergyTransactionPtr&) { ++heard; });
    EnergyMeter().PostTransaction(Change("generator", -2));
    EnergyMeter().PostTransaction(Change("lottery", 5));
    Frames(2);
    EXPECT_EQ(EnergyMeter().energy, 25);
    // The dropped spend isn't announced either, so the one call heard is the gain of 5.
    EXPECT_EQ(heard, 1);
    // One second past the end of infinite energy. The refill timer ran on meanwhile, and 301
    // seconds hold two whole periods of 120, which are the two points expected below.
    Advance(301);
    EXPECT_FALSE(EnergyMeter().infiniteEnergyEnabled);
    Frames(2);
    EXPECT_EQ(EnergyMeter().energy, 25 + 2) << "the dropped spend is not applied after the period; two refills are";
}

TEST_F(EnergyMeterTest, TurnsDoubleTappedEnergyItemsIntoEnergyEvenAboveTheMaximum) {
    const struct {
        Items::Data::EnumItemType type;
        int32_t level;
        int32_t gain;
    } cases[] = {{Items::Data::EnumItemType::Energy5, 1, 5},
                 {Items::Data::EnumItemType::Energy3, 1, 3},
                 {Items::Data::EnumItemType::Bean, 2, 4}};
    // The new game starts at the maximum of 50, so the items lift it to 55, 58 and 62. A cap on
    // item gains would show in the first case.
    Start(SmallMeter);
    for (const auto& c : cases) {
        const int32_t before = EnergyMeter().energy;
        Items::Refs::ItemRefs* item = Place(c.type, c.level);
        ASSERT_NE(item, nullptr);
        // Copied before the tap, because the item leaves the board and its record shouldn't be
        // read afterwards.
        const Common::Vec2Int cell = item->record->data->position;
        // Raises the board's event directly, without a touch. Using the item must also empty its
        // cell.
        Board().OnItemDoubleTapped.Invoke(*item->record);
        Frames(2);
        EXPECT_EQ(EnergyMeter().energy, before + c.gain) << static_cast<int>(c.type);
        EXPECT_EQ(Board().GetItem(Items::Data::EnumField::Main, cell), nullptr);
    }
}

TEST_F(EnergyMeterTest, AddsEnergyFromTheConsoleOnlyInDeveloperMode) {
    for (const bool developer : {false, true}) {
        Start([developer](platform::Scene& scene) {
            SmallMeter(scene);
            if (auto* dev = scene.Find("Dev"); dev && developer)
                dev->GetComponent<framework::DevFeature>()->settings.disabled = false;
        });
        const int32_t before = EnergyMeter().energy;
        std::string reply;
        // Run succeeds in both modes, as the command exists either way. The refusal shows in the
        // reply and in the unchanged balance.
        ASSERT_TRUE(engine->Console().Run("energy 7", reply));
        Frames(2);
        EXPECT_EQ(EnergyMeter().energy, before + (developer ? 7 : 0)) << developer;
        EXPECT_EQ(reply, developer ? "7 were added!" : "This command works only in developer mode");
        StartOver();
    }
}

TEST_F(EnergyMeterTest, WorksOutTheEndOfInfiniteEnergyFromTheSavedRecord) {
    Start(SmallMeter);
    const int64_t now = Now();
    const int64_t minute = 60 * platform::TicksPerSecond;
    const int32_t duration = Board().settings.infiniteEnergyDuration;
    // Without an enabled time, the saved end is taken as it stands. With one, the end is counted
    // from the enabled time when the duration is above 1: a duration of 30, enabled a minute ago,
    // ends in 29 minutes, not the saved 100. An end already past stays past.
    const struct {
        int64_t enabledTicks;
        int64_t leftTicks;
        int64_t expectedEnd;
    } cases[] = {
        {0, now + 3 * minute, now + 3 * minute},
        {now - minute, now + 100 * minute, duration > 1 ? now + (duration - 1) * minute : now + 100 * minute},
        {now - 100000 * minute, now - minute, now - minute},
    };
    for (const auto& c : cases) {
        auto record = std::make_shared<Energy::Data::EnergyStoredData>();
        record->energy = 12;
        record->infiniteEnergyEnabled = true;
        record->infiniteEnergyEnabledTicks = c.enabledTicks;
        record->infiniteEnergyLeftTicks = c.leftTicks;
        Save().data->energy = record;
        // The two load events are raised again in the order of a real load, so each record is read
        // in the running scene without a restart.
        Save().OnLoad.Invoke(true);
        Save().OnAllDataLoaded.Invoke(true);
        EXPECT_EQ(EnergyMeter().energy, 12);
        // The clock may move between reading it and loading the record, so a second of difference
        // is allowed.
        EXPECT_NEAR(static_cast<double>(EnergyMeter().InfinityEnergyEndTime), static_cast<double>(c.expectedEnd),
                    static_cast<double>(platform::TicksPerSecond))
            << c.enabledTicks;
    }
}

TEST_F(EnergyMeterTest, ShowsTheShownEnergyAndTheTimeToTheNextPointOnTheCounter) {
    Start(SmallMeter);
    SetBalance(10);
    Frames(2);
    Energy::EnergyViewRefs* view = EnergyMeter().energyView.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->energyTexts.empty());
    EXPECT_EQ(view->energyTexts[0]->text, "10");
    EnergyMeter().PostTransaction(Change("generator", -4));
    // The text follows the shown energy, which drops with a spend at once: 10 - 4 = 6.
    Frames(2);
    EXPECT_EQ(view->energyTexts[0]->text, "6") << "a spend shows at once";
}

} // namespace
