// The automatic interstitial: its checks every five seconds of real time (play day, country, payer, waits
// after the start and after the last advert), the country looked up once per run, the four-second
// countdown, and the reward paid once after the advert closed; a refused or failed advert ends the cycle
// and pays nothing.
#include "AdsTestSupport.h"

#include "shop/ads/InterstitialShowLogic.h"

#include "core/connectivity/InternetConnectionFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "services/analytics/AnalyticsFeature.h"

#include "platform/ui/Text.h"

using namespace AdsTest;
using Ads::Logic::InterstitialShowLogic;
using platform::AdShowOutcome;
using platform::AdType;
using platform::TicksPerSecond;

namespace {

// Runs the automatic interstitial against a fake country lookup and pays its reward into the
// energy feature. Frames of one second carry the logic through its cycle: the checks, the
// countdown, the show and finally the collect press. By default the play day, connection, country
// and payer state all allow an advert, so a test breaks one of them or interferes during the
// countdown. Payment is read from the energy transaction, not from the energy amount.
class AutomaticInterstitial : public AdsScene {
public:
    AutomaticInterstitial() {
        analytics = engine.CreateGameObject("Analytics")->AddComponent<Analytics::AnalyticsFeature>();
        analytics->dayOfPlayNotInARow = 3;
        connection = engine.CreateGameObject("Connection")->AddComponent<InternetConnection::InternetConnectionFeature>();
        connection->isConnected = true;
        energy = engine.CreateGameObject("Energy")->AddComponent<Energy::EnergyFeature>();
        platform::GameObject* object = engine.CreateGameObject("AutoInterstitial");
        warning = object->AddComponent<Ads::Views::AdWarningRefs>();
        warning->timer = object->AddComponent<platform::ui::Text>();
        logic = object->AddComponent<InterstitialShowLogic>();
        logic->warningRefs = warning;
        // Answers inside the call, so no frame passes between question and answer. The answer is
        // read when the logic asks, which lets a test change it after construction as long as no
        // frame has run.
        logic->findCountry = [this](std::function<void(const std::string&)> done) {
            ++lookups;
            done(answer);
        };
        ads->settings.interstitialSetting.rewards = {{Shop::Data::EnumCurrencyType::Energy, 7}};
        // The 22 seconds are deliberately compared with checks five seconds apart: a check at 20
        // is too early, so the countdown starts at a later one and not exactly at 22.
        ads->firstInterstitialShowDelay = 22;
        ads->secondInterstitialShowDelay = 60;
        ads->firstPlayDayToShowInterstitial = 2;
        // Only the regions are set here. The country code is left for the logic to find and set,
        // so the interstitial cannot load before the lookup has answered.
        ads->SetInterstitialRegions({"DE", "FR"});
    }
    // Real seconds in frames of a second.
    void Seconds(int seconds) { Frames(seconds, 1.0); }
    // Runs seconds until a countdown starts (two minutes at most); the game clock's seconds since the start.
    double SecondsUntilWaiting() {
        // The limit of 120 keeps a logic that never starts from hanging the test; the failure is
        // recorded below, but a time is still returned to the caller.
        for (int i = 0; i < 120 && !logic->IsWaiting(); ++i)
            Frame(1.0);
        EXPECT_TRUE(logic->IsWaiting());
        return static_cast<double>(time->now - StartTicks) / TicksPerSecond;
    }
    // No transaction counts as 0, so "nothing was paid" and "nothing is pending" read the same.
    int Paid() const { return energy->energyTransaction ? energy->energyTransaction->delta : 0; }

    Analytics::AnalyticsFeature* analytics = nullptr;
    InternetConnection::InternetConnectionFeature* connection = nullptr;
    Energy::EnergyFeature* energy = nullptr;
    Ads::Views::AdWarningRefs* warning = nullptr;
    InterstitialShowLogic* logic = nullptr;
    std::string answer = "DE";
    int lookups = 0;
};

} // namespace

TEST_F(AutomaticInterstitial, AfterItsDelaysItCountsDownShowsTheAdvertAndPaysOnCollect) {
    const double started = SecondsUntilWaiting();
    EXPECT_GE(started, 22.0) << "not before the delay after the start";
    // The bound is 32: one interval of five seconds between checks after the delay, and five more
    // to spare.
    EXPECT_LT(started, 22.0 + 5 + 5) << "at a tick soon after it";
    EXPECT_EQ(lookups, 1) << "the country is looked up once";
    EXPECT_EQ(ads->countryCode, "DE");
    EXPECT_EQ(logic->Delta(), 7);
    std::vector<std::string> timer;
    // The text is read before each frame, so the list holds what the player sees at the start of
    // each second. The fourth frame turns "1" into "0" and opens the advert, which stops the
    // game's time.
    for (int i = 0; i < 4; ++i) {
        timer.push_back(warning->timer->text);
        Frame(1.0);
    }
    EXPECT_EQ(timer, (std::vector<std::string>{"3", "3", "2", "1"}));
    EXPECT_EQ(warning->timer->text, "0");
    EXPECT_TRUE(logic->IsShowing());
    EXPECT_EQ(TimeScale(), 0.0f);
    Frames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "watched"}));
    EXPECT_FALSE(logic->IsShowing());
    EXPECT_EQ(Paid(), 0) << "paid only on collect";
    logic->OnCollect();
    EXPECT_EQ(Paid(), 7);
    EXPECT_EQ(energy->energyTransaction->id, "interstitial_reward");
    EXPECT_FALSE(logic->IsWaiting());
    // Clears the first payment, so that a second one would show up as a new 7 and not be hidden by
    // the old.
    energy->energyTransaction.reset();
    logic->OnCollect();
    EXPECT_EQ(Paid(), 0) << "a second press pays nothing";

    // The next one waits for the delay after the last advert.
    const int64_t closed = ads->lastAdTicks;
    ASSERT_NE(closed, 0);
    SecondsUntilWaiting();
    // The delay after an advert runs from its recorded time, not from the collect press. The upper
    // bound leaves ten seconds for the checks.
    EXPECT_GE(time->now - closed, 60 * TicksPerSecond);
    EXPECT_LT(time->now - closed, 70 * TicksPerSecond);
    EXPECT_EQ(lookups, 1);
}

TEST(AutomaticInterstitialConditions, ItWaitsForEveryConditionOfItsTick) {
    struct Case {
        const char* name;
        std::function<void(AutomaticInterstitial&)> set;
    };
    // Each row breaks one condition and leaves the rest as the fixture set them. The "de" row
    // shows that the region match is case-sensitive.
    const Case cases[] = {
        {"too early a play day", [](AutomaticInterstitial& t) { t.analytics->dayOfPlayNotInARow = 1; }},
        {"country outside the regions", [](AutomaticInterstitial& t) { t.answer = "US"; }},
        {"lower-case country", [](AutomaticInterstitial& t) { t.answer = "de"; }},
        {"no connection", [](AutomaticInterstitial& t) { t.connection->isConnected = false; }},
        {"payer", [](AutomaticInterstitial& t) { t.Buy(EnumProduct::EmeraldsPack1); }},
        {"a banner in progress", [](AutomaticInterstitial& t) { t.ads->adTypeInProgress = EnumAdType::Banner; }},
    };
    for (const Case& c : cases) {
        struct Run : AutomaticInterstitial {
            void TestBody() override {}
        } run;
        // Has to come before the first frame, because the country is asked for only once in a run
        // and a later change of the answer would be ignored.
        c.set(run);
        // The interstitial is loaded for every case (the gate is opened by hand where the country is off).
        run.Frame();
        run.interstitials->TryLoadInterstitial();
        // Longer than the 32 seconds within which the countdown begins when all conditions hold,
        // so an ignored condition would be noticed.
        run.Seconds(40);
        EXPECT_FALSE(run.logic->IsWaiting()) << c.name;
        EXPECT_EQ(run.Paid(), 0) << c.name;
    }
}

TEST(AutomaticInterstitialFailures, ARefusedOrFailedAdvertEndsTheCycleWithoutPayingAndAnotherAdvertOpensNothing) {
    struct Case {
        const char* name;
        std::function<void(AutomaticInterstitial&)> beforeShow;
    };
    // Both changes come after the checks have passed and the countdown is running, so they are met
    // only when the advert is about to open. The second records an advert 30 seconds back.
    const Case cases[] = {
        {"fails to display",
         [](AutomaticInterstitial& t) { t.service.SetShowOutcome(AdType::Interstitial, AdShowOutcome::DisplayFailed); }},
        {"refused by the global wait",
         [](AutomaticInterstitial& t) { t.ads->lastAdTicks = t.time->now - 30 * TicksPerSecond; }},
    };
    for (const Case& c : cases) {
        struct Run : AutomaticInterstitial {
            void TestBody() override {}
        } run;
        run.SecondsUntilWaiting();
        ASSERT_TRUE(run.logic->IsWaiting()) << c.name;
        // Two seconds into a countdown of four; the three after the change carry it past the end.
        run.Seconds(2);
        c.beforeShow(run);
        run.Seconds(3);
        EXPECT_FALSE(run.logic->IsWaiting()) << c.name;
        EXPECT_FALSE(run.logic->IsShowing()) << c.name;
        // A show that did not happen must not leave the game paused.
        EXPECT_EQ(run.TimeScale(), 1.0f) << c.name;

        // A rewarded video watched afterwards pays its own reward only.
        run.ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, true);
        run.Frames(6);
        // The cycle has ended, so a collect press after somebody else's video finds no
        // interstitial reward to pay.
        run.logic->OnCollect();
        EXPECT_EQ(run.Paid(), 0) << c.name;
    }
}

TEST_F(AutomaticInterstitial, AFailedCountryLookupIsNotRepeatedInTheRun) {
    answer = "";
    Seconds(60);
    // Sixty seconds contain many of the five-second checks, so a count of one means the failure is
    // remembered and not retried at each of them.
    EXPECT_EQ(lookups, 1);
    EXPECT_FALSE(logic->IsWaiting());
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "country could not be found"));
}
