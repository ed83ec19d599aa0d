// The ads facade's rules (placements, triggers, cooldowns, NoAds, subscription) and the rewarded and
// interstitial flows over the local ad service: the game paused and the audio muted while an advert covers
// the screen, the results as events, show records and cooldown stamps, and the interstitials' country gate.
#include "AdsTestSupport.h"

#include "shop/ads/AdsInitLogic.h"
#include "shop/ads/BannerAdsLogic.h"

#include "core/EntryPoint.h"
#include "core/consent/ConsentServiceLocator.h"
#include "core/consent/UserConsentManager.h"

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"

#include "platform/core/DebugConsole.h"

using namespace AdsTest;
using platform::AdShowOutcome;
using platform::AdType;
using platform::TicksPerSecond;

namespace {

// Adds nothing to AdsScene; it gives these tests their suite name.
class AdsRules : public AdsScene {};

} // namespace

TEST_F(AdsRules, ReadinessFollowsTheTriggersCooldownsAndPurchases) {
    LoadBoth();
    struct Case {
        const char* name;
        EnumAdType type;
        EnumAdPlacementType placement;
        double sinceLastAd;   // seconds since lastAdTicks; < 0: never
        double sinceLastShow; // seconds since the pair's record was stamped; < 0: no record
        EnumProduct bought;
        bool ready;
    };
    // The pairs around each limit show that a cooldown is over at the exact second: 29.9 s blocks
    // and 30 s does not, likewise 59 and 60, 89 and 90. NoAds stops interstitials but not rewarded
    // videos, another purchase stops neither, and a banner ignores the global clock.
    const Case cases[] = {
        {"fresh rewarded", EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, -1, -1, EnumProduct::None,
         true},
        {"local cooldown runs", EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, -1, 29.9,
         EnumProduct::None, false},
        {"local cooldown over", EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, -1, 30,
         EnumProduct::None, true},
        {"global cooldown runs", EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, 59, -1, EnumProduct::None,
         false},
        {"global cooldown over", EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, 60, -1, EnumProduct::None,
         true},
        {"other pair's record", EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, -1, 1, EnumProduct::None,
         true},
        {"interstitial", EnumAdType::Interstitial, EnumAdPlacementType::Interstitial, 90, -1, EnumProduct::None, true},
        {"interstitial in cooldown", EnumAdType::Interstitial, EnumAdPlacementType::Interstitial, 89, -1,
         EnumProduct::None, false},
        {"interstitial, NoAds", EnumAdType::Interstitial, EnumAdPlacementType::Interstitial, -1, -1, EnumProduct::NoAds,
         false},
        {"interstitial, payer", EnumAdType::Interstitial, EnumAdPlacementType::Interstitial, -1, -1,
         EnumProduct::EmeraldsPack1, true},
        {"rewarded, NoAds", EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, -1, -1,
         EnumProduct::NoAds, true},
        {"banner in cooldown", EnumAdType::Banner, EnumAdPlacementType::Banner, 1, -1, EnumProduct::None, true},
        {"no such type", EnumAdType::None, EnumAdPlacementType::None, -1, -1, EnumProduct::None, false},
    };
    // The clock stands at 1000 days, so subtracting a few seconds cannot reach 0, the value of
    // lastAdTicks that means no advert was shown yet.
    const int64_t now = 1000LL * 24 * 3600 * TicksPerSecond;
    for (const Case& c : cases) {
        // Records, purchases and the global clock are shared by all cases and are cleared before
        // each one sets its own.
        ads->adsDatas.clear();
        purchases->products.clear();
        ads->lastAdTicks = 0;
        time->now = now;
        if (c.sinceLastAd >= 0)
            ads->lastAdTicks = now - static_cast<int64_t>(c.sinceLastAd * TicksPerSecond);
        // The record belongs to the SkipGeneratorCooldown pair whatever the case asks about. In
        // "other pair's record" it is one second old and must not hold back GetMoreEnergy.
        // GetAdData creates the record when there is none.
        if (c.sinceLastShow >= 0)
            ads->GetAdData(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown)->lastShowTicks =
                now - static_cast<int64_t>(c.sinceLastShow * TicksPerSecond);
        if (c.bought != EnumProduct::None)
            Buy(c.bought);
        // Counted after the setup, which may itself have added a record, so that a difference can
        // come only from the two questions below.
        const size_t records = ads->adsDatas.size();
        EXPECT_EQ(ads->AdReady(c.type, c.placement), c.ready) << c.name;
        EXPECT_GE(ads->GetCooldownLeftInSeconds(c.type, c.placement), 0.0f) << c.name;
        EXPECT_EQ(ads->adsDatas.size(), records) << c.name << ": asking adds no record";
    }
}

TEST_F(AdsRules, CooldownLeftIsTheLongerOfTheGlobalAndTheLocalWait) {
    LoadBoth();
    ads->settings.rewardedTriggers[0].globalCooldownInSeconds = 50;
    const int64_t now = 500LL * 24 * 3600 * TicksPerSecond;
    time->now = now;
    // The wait is worked out anew at each call, because the settings, the record and the clock
    // change between the checks.
    const auto left = [&] {
        return ads->GetCooldownLeftInSeconds(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown);
    };
    // Ten of the 50 seconds have passed, which leaves 40.
    ads->lastAdTicks = now - 10 * TicksPerSecond;
    EXPECT_NEAR(left(), 40.0f, 0.01f) << "no record: the global part alone";
    // The local wait starts in full here, but its 30 seconds are fewer than the 40 left of the
    // global one. The two waits run side by side and are not added up.
    ads->GetAdData(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown)->lastShowTicks = now;
    EXPECT_NEAR(left(), 40.0f, 0.01f) << "the global wait is the longer";
    // The record was stamped at this very moment, so all 45 seconds are left and exceed the global
    // 40.
    ads->settings.rewardedTriggers[0].localCooldownInSeconds = 45;
    EXPECT_NEAR(left(), 45.0f, 0.01f) << "the local wait is the longer";
    // By now the global wait ended 60 seconds ago and the local one 55 seconds ago; the result has
    // to stop at 0.
    time->now = now + 100 * TicksPerSecond;
    EXPECT_EQ(left(), 0.0f) << "never negative";
}

TEST_F(AdsRules, APlacementWithoutATriggerIsLoggedOnceAndHasNoCooldowns) {
    LoadBoth();
    ads->settings.rewardedTriggers.clear();
    // An advert just shown would block GetMoreEnergy for 60 seconds if a trigger still governed
    // it.
    ads->lastAdTicks = time->now;
    // Three rounds of two questions meet the missing trigger six times, yet the warning may appear
    // once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ads->AdReady(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy));
        EXPECT_EQ(ads->GetCooldownLeftInSeconds(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy), 0.0f);
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "no trigger governs placement 3"), 1);

    // Its show closes without a stamp of either clock, and pays.
    ads->lastAdTicks = 0;
    ASSERT_TRUE(ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, false));
    Frames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "watched"}));
    // The clock was set to 0 before the show, so a 0 here means the show did not stamp it. The
    // show is still counted in the pair's record.
    EXPECT_EQ(ads->lastAdTicks, 0);
    EXPECT_EQ(ads->FindAdData(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy)->showCount, 1);
}

TEST_F(AdsRules, ShowRequestsAreRefusedByTheRulesUnlessForcedButNeverWithoutAnAd) {
    LoadBoth();
    std::vector<std::string> raised;
    auto triggered = ads->OnTriggered.Subscribe([&] { raised.push_back("triggered"); });
    auto shown = ads->OnShow.Subscribe([&] { raised.push_back("show"); });
    ads->lastAdTicks = time->now; // the GetMoreEnergy trigger's global wait runs

    EXPECT_FALSE(ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, false));
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "Ad can't be shown"));
    EXPECT_TRUE(raised.empty());
    // LastAdType is static and so shared by all users of AdsFeature. A refused request must leave
    // it as it was, or later code would take the refusal for an advert.
    EXPECT_EQ(AdsFeature::LastAdType, EnumAdType::None);
    EXPECT_EQ(ads->adTypeInProgress, EnumAdType::None);

    // The last argument forces the show past the running wait. The type in progress and both
    // events are in place as soon as the call returns, before a frame has run.
    ASSERT_TRUE(ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, true)) << "forced";
    EXPECT_EQ(raised, (std::vector<std::string>{"triggered", "show"}));
    EXPECT_EQ(AdsFeature::LastAdType, EnumAdType::Rewarded);
    EXPECT_EQ(AdsFeature::LastAdPlacement, EnumAdPlacementType::GetMoreEnergy);
    EXPECT_EQ(ads->adTypeInProgress, EnumAdType::Rewarded);
    Frames(6);

    // The video just shown is not ready again until its next load.
    raised.clear();
    // A different placement is asked for, and by force. It is still refused, because both
    // placements draw on the same rewarded video and forcing skips the rules but not the need for
    // a loaded one.
    EXPECT_FALSE(ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, true));
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "Ad not loaded"));
    EXPECT_TRUE(raised.empty());
}

TEST_F(AdsRules, ARewardedShowPaysOnlyWhenWatchedAndHoldsTheGameAndTheAudioMeanwhile) {
    struct Case {
        AdShowOutcome outcome;
        std::vector<std::string> events;
        bool stamped;
        int shows;
    };
    // Closing early counts as a show but starts no cooldown, so the player can try again at once.
    // A video that fails to display is neither counted nor stamped, and its one event is "not
    // shown".
    const Case cases[] = {
        {AdShowOutcome::Watched, {"displayed", "watched"}, true, 1},
        {AdShowOutcome::ClosedEarly, {"displayed", "closed"}, false, 1},
        {AdShowOutcome::DisplayFailed, {"not shown"}, false, 0},
    };
    LoadBoth();
    for (const Case& c : cases) {
        Frames(2, 1.0);
        // With the old records and the old stamp in place, the unforced request below would be
        // refused and the show count would not start from 0.
        ads->adsDatas.clear();
        ads->lastAdTicks = 0;
        events.clear();
        service.SetShowOutcome(AdType::Rewarded, c.outcome);
        ASSERT_TRUE(ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, false));
        // A failed display does not cover the screen, so there is no pause or mute to check. In
        // the other cases the game is paused within the call, while the audio follows a frame
        // later.
        if (c.outcome != AdShowOutcome::DisplayFailed) {
            EXPECT_EQ(TimeScale(), 0.0f) << "paused while the video covers the screen";
            Frame();
            EXPECT_TRUE(audio->disabled) << "muted while the video covers the screen";
        }
        Frames(5);
        const int index = static_cast<int>(c.outcome);
        EXPECT_EQ(events, c.events) << index;
        // Whatever the outcome, time and audio must be given back, or the game would stay frozen
        // or silent after an advert.
        EXPECT_EQ(TimeScale(), 1.0f) << index;
        EXPECT_FALSE(audio->disabled) << index;
        EXPECT_EQ(ads->adTypeInProgress, EnumAdType::None) << index;
        const auto record = ads->FindAdData(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown);
        // FindAdData may return null when the pair has no record, which counts here as no shows
        // and no stamp.
        EXPECT_EQ(record ? record->showCount : 0, c.shows) << index;
        EXPECT_EQ(record && record->lastShowTicks != 0, c.stamped) << index;
        EXPECT_EQ(ads->lastAdTicks != 0, c.stamped) << index << ": the trigger stamps the global clock";
        // Two frames of one second give the service time to load the next video, which the
        // following case needs.
        Frames(2, 1.0);
        EXPECT_TRUE(service.IsAdReady(AdType::Rewarded)) << index << ": the next video is loaded";
    }
}

TEST_F(AdsRules, ATapOnTheAdOnScreenIsRememberedUntilTheNextShowStarts) {
    struct Case {
        EnumAdType type;
        EnumAdPlacementType placement;
    };
    const Case cases[] = {{EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown},
                          {EnumAdType::Interstitial, EnumAdPlacementType::Interstitial}};
    LoadBoth();
    for (const Case& c : cases) {
        const int index = static_cast<int>(c.type);
        EXPECT_FALSE(service.ClickShowing()) << index << ": nothing on screen to tap";
        // The long wait lets the next advert load after the one before, since even a forced show
        // needs a loaded one.
        Frames(100, 1.0);
        ads->lastAdTicks = 0;
        ads->adsDatas.clear();
        // Set by hand to look like a tap left from an earlier advert; otherwise the check after
        // the show starts would pass without anything being cleared.
        ads->lastAdClicked = true;
        ASSERT_TRUE(ads->TryShowAd(c.type, c.placement, true)) << index;
        EXPECT_FALSE(ads->lastAdClicked) << index << ": cleared when a show starts";
        Frame();
        ASSERT_TRUE(service.ClickShowing()) << index;
        EXPECT_FALSE(ads->lastAdClicked) << index << ": the service answers on a later frame";
        Frame();
        EXPECT_TRUE(ads->lastAdClicked) << index;
        // These frames take the advert off the screen. The tap has to outlast it so that code
        // running after the close can still ask about it.
        Frames(5);
        EXPECT_TRUE(ads->lastAdClicked) << index << ": still known once the ad has closed";
        EXPECT_EQ(ads->adTypeInProgress, EnumAdType::None) << index;
    }
}

TEST_F(AdsRules, WithTheSubscriptionAForcedVideoPaysAtOnceWithoutTheService) {
    Frames(3);
    Buy(EnumProduct::Subscription);
    // No video may be loaded at this point, so the reward that follows cannot have come from the
    // service.
    ASSERT_FALSE(service.IsAdReady(AdType::Rewarded));
    ASSERT_TRUE(ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, true));
    // No frame has run since the request: both events are raised inside TryShowAd. Nothing covers
    // the screen, so the game is not paused either.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "watched"}));
    EXPECT_EQ(ads->FindAdData(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy)->showCount, 1);
    EXPECT_FALSE(service.Showing().has_value());
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(AdsRules, AnInterstitialHoldsTheGameAndTheAudioAndStampsTheGlobalClockEvenWhenItFails) {
    LoadBoth();
    const int64_t before = time->now;
    ASSERT_TRUE(ads->TryShowAd(EnumAdType::Interstitial, EnumAdPlacementType::Interstitial, false));
    EXPECT_EQ(TimeScale(), 0.0f);
    Frame();
    EXPECT_TRUE(audio->disabled);
    Frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "watched"}));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(audio->disabled);
    // The stamp is taken while the show runs, so it is compared with the time noted before the
    // request.
    EXPECT_GE(ads->lastAdTicks, before);
    EXPECT_EQ(ads->FindAdData(EnumAdType::Interstitial, EnumAdPlacementType::Interstitial)->lastShowTicks, 0)
        << "an interstitial never stamps its record";
    EXPECT_FALSE(ads->AdReady(EnumAdType::Interstitial, EnumAdPlacementType::Interstitial)) << "the global wait";

    // The next interstitial has to load, and the wait just started has to be cleared, or the
    // unforced request below would be refused.
    Frames(2, 1.0);
    ads->lastAdTicks = 0;
    events.clear();
    service.SetShowOutcome(AdType::Interstitial, AdShowOutcome::DisplayFailed);
    ASSERT_TRUE(ads->TryShowAd(EnumAdType::Interstitial, EnumAdPlacementType::Interstitial, false));
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"not shown"}));
    // Here an interstitial differs from a rewarded video: one that could not be displayed still
    // starts the global wait.
    EXPECT_NE(ads->lastAdTicks, 0);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(ads->adTypeInProgress, EnumAdType::None);
}

TEST_F(AdsRules, TheCountryGateOpensInterstitialLoadingOnlyForANonPayerInAListedCountry) {
    struct Case {
        bool payer;
        std::string country;
        std::vector<std::string> regions;
        const char* line;
    };
    // The reasons are tested in a fixed order: payer, empty country, empty list, country not in
    // the list. The first case has a listed country and is still stopped as a payer. In the
    // fourth, "de" does not match "DE", so the comparison heeds upper and lower case. The last
    // case alone opens the gate.
    const Case cases[] = {
        {true, "DE", {"DE"}, "INTERSTITIAL: not loading because isPayer"},
        {false, "", {"DE"}, "INTERSTITIAL: not loading because countryCode.IsEmpty()"},
        {false, "DE", {}, "INTERSTITIAL: not loading because InterstitialsRegions.IsEmpty()"},
        {false,
         "DE",
         {"de", "FR"},
         "INTERSTITIAL: not loading because InterstitialsRegions not contains _ads.countryCode"},
        {false, "DE", {"FR", "DE"}, "INTERSTITIAL: start loading"},
    };
    Frames(3);
    for (const Case& c : cases) {
        // Without this a line logged by an earlier case could satisfy the check.
        log.Clear();
        purchases->products.clear();
        if (c.payer)
            Buy(EnumProduct::EmeraldsPack1);
        // The country is assigned directly, and it is the call setting the regions that makes the
        // gate decide. The country therefore has to be in place first.
        ads->countryCode = c.country;
        ads->SetInterstitialRegions(c.regions);
        EXPECT_TRUE(log.Has(platform::LogLevel::Info, c.line)) << c.line;
    }
    // The gate stands open because the last case was the one that passes; the order of the table
    // matters here.
    EXPECT_TRUE(interstitials->LoadingAllowed());
    Frames(4, 1.0);
    EXPECT_TRUE(service.IsAdReady(AdType::Interstitial));
}

TEST_F(AdsRules, NothingLoadsAnInterstitialBeforeTheGateOpens) {
    Frames(3);
    // The rewarded video loads in this time, which shows that the wait was long enough and that
    // the interstitial is missing because of the gate.
    Frames(5, 1.0);
    EXPECT_TRUE(service.IsAdReady(AdType::Rewarded));
    EXPECT_FALSE(service.IsAdReady(AdType::Interstitial));
    // The regions come first here and the country second, the reverse of the test above: the gate
    // has to decide again whichever of the two arrives last.
    ads->SetInterstitialRegions({"DE"});
    ads->SetCountryCode("DE");
    Frames(4, 1.0);
    EXPECT_TRUE(service.IsAdReady(AdType::Interstitial));
}

TEST_F(AdsRules, TheServiceKeyIsHandedOverButNeverLogged) {
    // The key is set before the first frame, because the service is started during the frames that
    // follow.
    ads->settings.sdkKey = "k3y-0f-the-acc0unt";
    Frames(3);
    EXPECT_TRUE(service.HasSdkKey());
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("k3y-0f-the-acc0unt"), std::string::npos) << entry.message;
    // This line shows that the start of the service was logged at all, so the search above had
    // something to look through.
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "ADS Initialize Applovin  HasUserConsent = False"));
}

TEST_F(AdsRules, TheBannerShowsOnceTheStoreIsUpAndHidesWhenNoAdsIsBought) {
    Frames(3);
    Frames(2, 1.0);
    EXPECT_FALSE(service.IsBannerShown()) << "the store has not initialised";
    // The event alone is not enough: while purchasesInitialized is false it is not known whether
    // NoAds was bought, and the banner stays hidden.
    purchases->OnProductsUpdated.Invoke();
    EXPECT_FALSE(service.IsBannerShown());

    purchases->purchasesInitialized = true;
    purchases->OnProductsUpdated.Invoke();
    EXPECT_TRUE(service.IsBannerShown());
    EXPECT_EQ(AdsFeature::LastAdType, EnumAdType::Banner);
    EXPECT_EQ(ads->adTypeInProgress, EnumAdType::Banner) << "until a full-screen advert ends";

    Buy(EnumProduct::NoAds);
    // The same event that showed the banner makes it look at the purchases again, and this time
    // NoAds is among them.
    purchases->OnProductsUpdated.Invoke();
    EXPECT_FALSE(service.IsBannerShown());
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "Hiding banner"));
}

namespace {

// The parameter is the mode explained above the test. The class holds no scene itself, because the
// scene's constructor arguments depend on that parameter.
class AdsDebugger : public ::testing::TestWithParam<int> {};

} // namespace

// 0: no developer switch (a release build), 1: developer mode off, 2: on.
TEST_P(AdsDebugger, TheDebuggerCommandWorksOnlyInDeveloperMode) {
    // AdsScene is a fixture, used here as a plain object: mode 0 gives (false, false), 1 gives
    // (true, false) and 2 gives (true, true). The empty TestBody is needed because the base class
    // leaves it pure virtual. GoogleTest does not run this object, so it does not call SetUp on it
    // either.
    struct Scene : AdsScene {
        explicit Scene(int mode) : AdsScene(mode > 0, mode == 2) {}
        void TestBody() override {}
    } scene(GetParam());
    scene.Frames(3);
    std::string reply;
    // The command must be known in all three modes; outside developer mode it answers with a
    // refusal instead of opening anything.
    ASSERT_TRUE(scene.engine.Console().Run("debugger", reply));
    if (GetParam() == 2) {
        EXPECT_EQ(scene.service.MediationDebuggerOpened(), 1);
    } else {
        EXPECT_EQ(reply, framework::DevFeature::OnlyInDeveloperMode);
        EXPECT_EQ(scene.service.MediationDebuggerOpened(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, AdsDebugger, ::testing::Values(0, 1, 2));

TEST_F(AdsRules, TheEntryPointTellsTheGamesAdServiceThePlayerIsNotAgeRestrictedOnceItStarts) {
    engine.CreateGameObject("EntryPoint")->AddComponent<Core::EntryPoint>();
    // The flag starts with the opposite value, so that a change to false can only come from the
    // game.
    service.SetIsAgeRestrictedUser(true);
    // The loop ends when the service has started or after six frames. The assertion after it tells
    // the two apart.
    for (int frame = 0; frame < 6 && !service.IsInitialized(); ++frame) {
        EXPECT_TRUE(service.IsAgeRestrictedUser()) << "not before the service has started, frame " << frame;
        Frame();
    }
    ASSERT_TRUE(service.IsInitialized());
    // The entry point gets one more frame to react to the start of the service.
    Frame();
    EXPECT_FALSE(service.IsAgeRestrictedUser());
}

namespace {

// The folder sits in a base class because bases are built before members and in the order they are
// listed, and destroyed in reverse. As a member of ConsentHandover it would be deleted before the
// engine in AdsScene.
struct DataFolder {
    TempFolder folder;
};

// The advertising of a game scene over the consent manager the loading screen asked (no consent platform
// step, offline). The data folder is made first and goes last, after the engine that writes into it.
class ConsentHandover : private DataFolder, public AdsScene {
protected:
    ConsentHandover() {
        // The folder is mounted before the locator is created, so whatever consent code reads or
        // writes goes to this test's own folder.
        engine.MountDataFolder(folder.Path() / "data");
        Consent::ConsentServiceLocator::Options options;
        options.offline = true;
        options.settings.isCmpEnabled = false;
        locator = &Consent::ConsentServiceLocator::Create(engine, options);
    }
    // The manager reads the stored answer when it is made.
    void MakeManager() { manager = &locator->Manager(); }
    // The loading screen's start-up flow; a fresh device shows the window, which the player accepts.
    void AnswerOnTheLoadingScreen() {
        // A test that stores an answer beforehand makes the manager itself; the others get one
        // here.
        if (!manager)
            MakeManager();
        manager->HandleGdpr([this] { ++confirmed; });
        Frames(2);
        // With an answer already stored no window opens, and the lookup gives null. The step is
        // then skipped and the stored answer stands.
        if (platform::GameObject* accept = engine.FindByPath("GdprWindow/Screen/Window/Accept"))
            accept->GetComponent<platform::ui::Button>()->onClick.Invoke();
        Frames(3);
        // The callback has to run exactly once, with or without a window. A failed assertion in a
        // helper ends the helper, not the test that called it.
        ASSERT_EQ(confirmed, 1);
    }
    void StartGameScene() {
        engine.CreateGameObject("EntryPoint")->AddComponent<Core::EntryPoint>();
        Frames(2);
    }
    void AcceptWindow(bool fromSettings) {
        // The two ways of opening the window differ in their effect: accepting in the one opened
        // from the settings leaves the stored answer as it is, while accepting in the other
        // changes it.
        if (fromSettings)
            manager->ShowGdprFromSettings();
        else
            manager->ShowGdprScreen(nullptr, false);
        Frames(2);
        engine.FindByPath("GdprWindow/Screen/Window/Accept")->GetComponent<platform::ui::Button>()->onClick.Invoke();
        // The window goes once it has faded out.
        Frames(30);
        // The window must be gone before the next call, which would otherwise find the old Accept
        // button under the same path.
        ASSERT_EQ(engine.FindByPath("GdprWindow"), nullptr);
    }

    Consent::ConsentServiceLocator* locator = nullptr;
    // Null until MakeManager runs, so a test has to call that or AnswerOnTheLoadingScreen before
    // using it.
    Consent::UserConsentManager* manager = nullptr;
    int confirmed = 0;
};

} // namespace

TEST_F(ConsentHandover, AnAcceptedConsentReachesTheGamesAdServiceWhenTheGameSceneStarts) {
    AnswerOnTheLoadingScreen();
    ASSERT_TRUE(manager->HasUserConsent());
    // Accepting on the loading screen changes the manager alone; the game's ad service learns of
    // it when the entry point starts.
    EXPECT_FALSE(service.HasUserConsent()) << "the game's service is not the consent form's own";
    StartGameScene();
    EXPECT_TRUE(service.HasUserConsent());
}

TEST_F(ConsentHandover, ARefusedConsentNeverReachesTheGamesAdServiceUntilThePlayerAccepts) {
    // The answer must be stored before MakeManager, because a manager that already exists would
    // not see it.
    engine.Prefs().SetInt("cons", 0); // answered on an earlier run, without consent
    // Set to the opposite of the stored answer, so the test can tell a service left alone from one
    // that was told of the refusal.
    service.SetHasUserConsent(true);  // whatever the service held before
    MakeManager();
    StartGameScene();
    EXPECT_TRUE(service.HasUserConsent()) << "no answer known yet: the game scene leaves the service alone";
    // The stored refusal is confirmed without a window, and the game scene, already running, must
    // pass it on without being started again.
    AnswerOnTheLoadingScreen();
    ASSERT_FALSE(manager->HasUserConsent());
    EXPECT_FALSE(service.HasUserConsent()) << "the answer reaches the running game scene";

    // The order matters: the settings window is tried while consent is still refused, so an effect
    // of its Accept button would show. The ordinary window then gives consent, and the service
    // must follow.
    AcceptWindow(true);
    EXPECT_FALSE(service.HasUserConsent()) << "the settings window's accept stores nothing";
    AcceptWindow(false);
    EXPECT_TRUE(manager->HasUserConsent());
    EXPECT_TRUE(service.HasUserConsent()) << "a later change follows";
}
