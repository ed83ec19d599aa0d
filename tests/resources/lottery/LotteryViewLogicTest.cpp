// The energy lottery: the four daily slots on the local clock, across midnight, a time-zone change and a
// daylight-saving change; readiness after a play and after the clock went back; the fixed first wins; and
// gift taps that the lottery refuses by itself when it is not ready or a gift is already open.
#include "resources/ResourcesTestSupport.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/views/GetMoreEnergyBuilder.h"
#include "resources/lottery/LotteryBuilder.h"
#include "resources/lottery/LotteryViewLogic.h"
#include "wallet/energy/views/LotteryViewRefs.h"

#include "core/time/TimeFeature.h"

#include "platform/core/Clock.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lottery::LotteryViewLogic;
using platform::TicksPerHour;
using platform::TicksPerMinute;
using resourcestest::ResourcesTest;

// The local zone for one test, restored after it.
class Zone {
public:
    explicit Zone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            _old = old;
        Set(zone);
    }
    ~Zone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> _old;
};

int64_t At(int day, int hour, int minute = 0) {
    return platform::DateToTicks(2026, 12, day, hour, minute, 0);
}

TEST(LotterySlots, StartAtEightTwelveSeventeenAndTwentyOneAndTheNightBelongsToTheEveningBefore) {
    struct Case {
        int hour, minute;
        int64_t start;
        float cooldown;
    };
    const std::vector<Case> cases = {
        {0, 0, At(9, 21), 660},   {7, 59, At(9, 21), 660},   {8, 0, At(10, 8), 240},   {11, 59, At(10, 8), 240},
        {12, 0, At(10, 12), 300}, {16, 59, At(10, 12), 300}, {17, 0, At(10, 17), 240}, {20, 59, At(10, 17), 240},
        {21, 0, At(10, 21), 660}, {23, 59, At(10, 21), 660},
    };
    for (const Case& c : cases) {
        const LotteryViewLogic::Slot slot = LotteryViewLogic::SlotAt(At(10, c.hour, c.minute));
        EXPECT_EQ(slot.startTicks, c.start) << c.hour << ":" << c.minute;
        EXPECT_EQ(slot.cooldownMinutes, c.cooldown) << c.hour << ":" << c.minute;
    }
}

TEST(LotterySlots, ReadinessFollowsThePlayTheSlotAndTheClaimTime) {
    struct Case {
        const char* what;
        std::optional<int64_t> played;
        int64_t now;
        int32_t duration;
        bool ready;
    };
    const std::vector<Case> cases = {
        {"never played, at night", std::nullopt, At(10, 3), 60, true},
        {"never played, long past a slot's claim time", std::nullopt, At(10, 15), 60, true},
        {"played at 07:00, the 08:00 slot starts", At(10, 7), At(10, 8), 60, true},
        {"played at 07:00, still the evening's slot at 07:59", At(10, 7), At(10, 7, 59), 600, false},
        {"played at 22:00, after midnight it is the same slot", At(9, 22), At(10, 0, 30), 600, false},
        {"played yesterday, 13:30 is past a 60-minute claim", At(9, 12, 30), At(10, 13, 30), 60, false},
        {"played at 12:05, 16:59 is the same slot", At(10, 12, 5), At(10, 16, 59), 600, false},
        {"played at 12:05, 17:00 is a new slot", At(10, 12, 5), At(10, 17), 60, true},
        {"clock moved back to 11:00 after a play at 12:05", At(10, 12, 5), At(10, 11), 600, false},
        {"clock moved back a day after a play at 12:05", At(10, 12, 5), At(9, 17, 10), 600, false},
    };
    for (const Case& c : cases) {
        Energy::EnergyFeature energy;
        energy.settings.lottery.lotteryDuration = c.duration;
        energy.lotteryPlayedOnce = c.played.has_value();
        energy.lotteryPlayedTicks = c.played.value_or(0);
        LotteryViewLogic::UpdateLotteryReadyTicks(energy, c.now);
        EXPECT_EQ(LotteryViewLogic::IsLotteryReady(energy, c.now), c.ready) << c.what;
    }
}

void Lottery(platform::Scene& scene) {
    auto* energy = scene.Find("Resources")->GetComponent<Energy::EnergyFeature>();
    energy->settings.lottery = {0.5f, 0.2f, 2.0f, {10, 20, 50}, {10, 20, 50}, {50, 20}, 120};
    Energy::Views::BuildGetMoreEnergy(scene);
    Lottery::BuildLottery(scene);
}

class LotteryTest : public ResourcesTest {
protected:
    LotteryViewLogic& Logic() { return Get<LotteryViewLogic>(); }
    Lottery::GiftAtLotteryViewRefs& Gift(size_t i) { return *Logic().refs->gifts.at(i); }
    int64_t Now() { return Get<Time::TimeFeature>().now; }
    // Opens the window and taps the gift; the energy the play added.
    int32_t Play(size_t gift) {
        Logic().ShowView();
        const int32_t count = EnergyMeter().lotteryPlayedCount;
        Logic().GiftClicked(Gift(gift));
        Frames(2);
        const int32_t won = EnergyMeter().lotteryPlayedCount > count ? EnergyMeter().energyForLastLottery : 0;
        // The sequence ends and the window hides (its waits count frames of game time).
        Frames(200);
        return won;
    }
    // Moves the clock forward to the UTC time.
    void AdvanceToUtc(int64_t utc) {
        Advance(static_cast<double>(utc - engine->Clock().UtcNowTicks()) / platform::TicksPerSecond);
    }
};

TEST_F(LotteryTest, FirstPlaysWinTheFixedAmountsInOrderAndEachWinIsPostedOnce) {
    Start(Lottery);
    std::vector<int32_t> grants;
    auto changed = EnergyMeter().OnEnergyChanged.Subscribe([&](const Energy::Data::EnergyTransactionPtr& t) {
        if (t->id == "energy_for_lottery")
            grants.push_back(t->delta);
    });
    EXPECT_EQ(Play(0), 50);
    // A new player is ready again only in the next slot.
    EXPECT_EQ(Play(1), 0);
    Advance(4 * 3600.0);
    EXPECT_EQ(Play(1), 20);
    Advance(5 * 3600.0);
    const int32_t third = Play(2);
    EXPECT_TRUE(third == 10 || third == 20 || third == 50) << third;
    EXPECT_EQ(EnergyMeter().lotteryPlayedCount, 3);
    EXPECT_EQ(EnergyMeter().energyForLastLottery, third);
    EXPECT_EQ(grants, (std::vector<int32_t>{50, 20, third}));
}

TEST_F(LotteryTest, GiftTapDoesNothingUnlessTheLotteryIsReadyWhateverTheWindowShows) {
    Start(Lottery);
    Logic().ShowView();
    Logic().GiftClicked(Gift(0));
    // A second gift while the first is open.
    Logic().GiftClicked(Gift(1));
    Frames(2);
    EXPECT_FALSE(Gift(1).isOpened);
    EXPECT_EQ(EnergyMeter().lotteryPlayedCount, 1);
    Frames(200);

    // Played in this slot: the window opens again with its gifts closed, and a tap that reaches a gift
    // through a missing or hidden cover is refused by the lottery itself.
    Logic().ShowView();
    Logic().refs->coverObj->SetActive(false);
    const int32_t energy = EnergyMeter().energy;
    Logic().GiftClicked(Gift(2));
    Frames(2);
    EXPECT_FALSE(Gift(2).isOpened);
    EXPECT_EQ(EnergyMeter().energy, energy);
    EXPECT_EQ(EnergyMeter().lotteryPlayedCount, 1);
}

TEST_F(LotteryTest, TravelWestKeepsThePlayedSlotUntilTheNextSlotAfterThePlayAndEastOpensTheNextSlotAtOnce) {
    Zone zone("Europe/Berlin");
    Start(Lottery);
    // 12:05 in Berlin.
    AdvanceToUtc(platform::DateToTicks(2026, 12, 26, 11, 5, 0));
    Play(0);
    ASSERT_TRUE(EnergyMeter().lotteryPlayedOnce);

    // New York, 07:05 there: the play stamped at 12:05 lies "ahead", as after the clock was moved back.
    zone.Set("America/New_York");
    Frame();
    EXPECT_EQ(Play(1), 0);
    // 12:00 in New York: the slot started before the stamped play time.
    AdvanceToUtc(platform::DateToTicks(2026, 12, 26, 17, 0, 0));
    EXPECT_EQ(Play(1), 0);
    // 17:00 in New York: the first slot after 12:05.
    AdvanceToUtc(platform::DateToTicks(2026, 12, 26, 22, 0, 0));
    EXPECT_EQ(Play(1), 20);

    // Tokyo, 07:10 the next morning there, then 08:00: a new slot as soon as the local clock reaches it.
    zone.Set("Asia/Tokyo");
    AdvanceToUtc(platform::DateToTicks(2026, 12, 26, 22, 10, 0));
    EXPECT_EQ(Play(2), 0);
    AdvanceToUtc(platform::DateToTicks(2026, 12, 26, 23, 0, 0));
    EXPECT_GT(Play(2), 0);
}

TEST_F(LotteryTest, DaylightSavingChangeStartsTheMorningSlotAtEightOnTheNewClock) {
    Zone zone("Europe/Berlin");
    Start(Lottery);
    // 21:30 CET on the evening before the clocks go forward (02:00 becomes 03:00 on 28 March).
    AdvanceToUtc(platform::DateToTicks(2027, 3, 27, 20, 30, 0));
    EXPECT_GT(Play(0), 0);
    // 07:59 CEST is 05:59 UTC: still the evening's slot.
    AdvanceToUtc(platform::DateToTicks(2027, 3, 28, 5, 59, 0));
    EXPECT_EQ(Play(1), 0);
    // 08:00 CEST.
    AdvanceToUtc(platform::DateToTicks(2027, 3, 28, 6, 0, 0));
    EXPECT_EQ(Play(1), 20);
    EXPECT_EQ(EnergyMeter().lotteryReadyTicks, platform::DateToTicks(2027, 3, 28, 8, 0, 0));
}

} // namespace
