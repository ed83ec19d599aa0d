// The readers of the remote configuration: the forced update's version rule, the ad tuning and the A/B
// group read once the fetched values are active, values that do not read, the developer keys, and the
// dependency check that holds everything back until the remote services can run.
#include "services/analytics/AnalyticsRecordingFixture.h"

#include "services/remote-config/FirebaseLogics.h"
#include "services/remote-config/FirebaseManagerFeature.h"
#include "services/remote-config/FirebaseSpecialOffersLogic.h"

#include "shop/ads/AdsBuilder.h"
#include "shop/ads/AdsFeature.h"

#include "core/cloud/CloudServiceLocator.h"
#include "views/ViewRefs.h"

#include "platform/cloud/LocalRemoteConfig.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using RemoteConfig::FirebaseSpecialOffersLogic;
using State = FirebaseSpecialOffersLogic::State;

// Checks the version rule on its own with a table, then runs the shop's scene with ads and
// analytics against a remote configuration kept in the test's folder. Once fetched values are
// active, the readers hand them to the ads, the analytics and the forced-update view, where the
// tests look for them. A dependency check comes before the fetch, and either is tried again after
// five seconds when it fails. Tests of fetched values start the scene, open the cloud and then let
// frames pass.
struct VersionCase {
    const char* running;
    const char* list;
    bool forced;
};

class ForceUpdateRule : public ::testing::TestWithParam<VersionCase> {};

// 1.2.1 is above the ceiling 1.2.0 and differs from 1.2.5, so it may run on; 1.1.9 lies below the
// ceiling and 1.2.5 equals a later entry, so both are forced. A version equal to the ceiling is
// forced too.
TEST_P(ForceUpdateRule, FirstEntryIsACeilingLaterOnesExactVersions) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(RemoteConfig::MustForceUpdate(c.running, c.list), c.forced) << c.running << " against " << c.list;
}

// A part left out counts as 0, so 1.2.0 equals the entry 1.2, and blanks around an entry are
// dropped. 1.10.0 is above 1.9.9 because 10 is more than 9 in the second part. One entry that does
// not read voids the whole list: 1.1.0,x,1.2.0 forces nothing on 1.2.0, although its last entry
// matches.
INSTANTIATE_TEST_SUITE_P(Versions, ForceUpdateRule,
                         ::testing::Values(VersionCase{"1.2.1", "1.2.0,1.2.5", false},
                                           VersionCase{"1.2.0", "1.2.0,1.2.5", true},
                                           VersionCase{"1.1.9", "1.2.0,1.2.5", true},
                                           VersionCase{"1.2.5", "1.2.0,1.2.5", true},
                                           VersionCase{"1.2.6", "1.2.0,1.2.5", false},
                                           // Part by part, never as the digits joined.
                                           VersionCase{"1.10.0", "1.9.9", false},
                                           VersionCase{"1.2.10", "1.3.0", true},
                                           VersionCase{"2.0.0", "1.10.0", false},
                                           VersionCase{"1.2", "1.2.0", true},
                                           VersionCase{"1.2.0", " 1.1 , 1.2 ", true},
                                           // What does not read forces nothing.
                                           VersionCase{"1.2.0", "12a,1.2.0", false},
                                           VersionCase{"1.2.0", "1.1.0,x,1.2.0", false},
                                           VersionCase{"1.2.3b", "9.0.0", false},
                                           VersionCase{"1.2.0", "", false},
                                           VersionCase{"1.2.0", "1..2", false}));

class RemoteReaders : public analyticstest::AnalyticsSceneTest {
protected:
    void StartGame() {
        StartShop([this](platform::Scene& scene) {
            Ads::BuildAds(scene);
            WithAnalytics()(scene);
        });
    }
    // Values are written after the services are activated, but no frame runs in between, so the
    // fetch, which starts in a frame, finds them. The reference stays good at least as long as
    // config holds the object.
    platform::LocalRemoteConfig& OpenCloud(std::map<std::string, std::string> values, bool offline = false) {
        PlayFab::CloudServiceLocator::Options options;
        options.cloudDir = (folder.Path() / "cloud").string();
        options.offline = offline;
        config = PlayFab::CloudServiceLocator::Activate(*engine, options).RemoteConfig();
        for (const auto& [key, value] : values)
            config->SetValue(key, value);
        return *config;
    }
    RemoteConfig::FirebaseManagerFeature& Remote() const { return Get<RemoteConfig::FirebaseManagerFeature>(); }
    Ads::AdsFeature& AdsFeature() const { return Get<Ads::AdsFeature>(); }
    bool ForceUpdateShown() const { return Remote().forceUpdateView->view->isActive; }
    // The frames a cloud account made after the scene started takes to reach the scene's logics, which are
    // injected with it.
    static constexpr int InjectionFrames = 2;
    std::shared_ptr<platform::LocalRemoteConfig> config;
};

TEST_F(RemoteReaders, TheFetchedValuesTuneTheAdsSetTheGroupAndForceAnOldVersion) {
    StartGame();
    // Equal to the only entry of force_update_build below, and the ceiling is inclusive, so the
    // view has to come up.
    engine->GetDevice().appVersion = "1.2.0";
    // The blanks and the empty piece after the last comma fall away, which leaves two regions.
    OpenCloud({{"interstitial_regions", " US, GB ,"},
               {"interstitial_delay_after_game_launch", "2.5"},
               {"interstitial_delay_between_ads", "30"},
               {"interstitial_play_day", "3"},
               {"force_update_build", "1.2.0"},
               {"group", "b"}});
    // Five frames: two hand the cloud over, the third starts the fetch and the fourth takes in its
    // answer, which leaves one to spare.
    Frames(3 + InjectionFrames);
    ASSERT_EQ(Get<FirebaseSpecialOffersLogic>().GetState(), State::Done);
    EXPECT_EQ(AdsFeature().InterstitialsRegions, (std::set<std::string>{"GB", "US"}));
    EXPECT_FLOAT_EQ(AdsFeature().firstInterstitialShowDelay, 2.5f);
    EXPECT_FLOAT_EQ(AdsFeature().secondInterstitialShowDelay, 30.0f);
    EXPECT_EQ(AdsFeature().firstPlayDayToShowInterstitial, 3);
    EXPECT_EQ(Analytics().abGroup, "b");
    EXPECT_EQ(service.Count("ab_group"), 2u);
    EXPECT_TRUE(ForceUpdateShown());
}

TEST_F(RemoteReaders, ValuesThatDoNotReadAreLoggedEachAndTheGameKeepsItsOwn) {
    StartGame();
    // Noted before the cloud opens, so the test can compare without knowing the defaults.
    const float launch = AdsFeature().firstInterstitialShowDelay;
    const float between = AdsFeature().secondInterstitialShowDelay;
    const int32_t day = AdsFeature().firstPlayDayToShowInterstitial;
    platform::LogCapture log;
    OpenCloud({{"interstitial_delay_after_game_launch", "1,5"},
               {"interstitial_delay_between_ads", "soon"},
               {"interstitial_play_day", "2.5"},
               {"force_update_build", "one"},
               {"offers", "id=x,gems=lots"}});
    Frames(3 + InjectionFrames);
    EXPECT_FLOAT_EQ(AdsFeature().firstInterstitialShowDelay, launch) << "a group separator is no decimal mark";
    EXPECT_FLOAT_EQ(AdsFeature().secondInterstitialShowDelay, between);
    EXPECT_EQ(AdsFeature().firstPlayDayToShowInterstitial, day);
    // The version and the offers are reported under texts of their own, the other three under
    // their keys. Finding all five shows that one bad value does not stop the other readers.
    for (const char* key : {"interstitial_delay_after_game_launch", "interstitial_delay_between_ads",
                            "interstitial_play_day", "Wrong build version to force update player", "FirebaseManager: gems=lots"})
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, key)) << key;
    EXPECT_FALSE(ForceUpdateShown());
    EXPECT_TRUE(Analytics().abGroup.empty()) << "no group: the empty group is no change";
}

TEST_F(RemoteReaders, DeveloperModeReadsTheDeveloperKeysButTheGroupUnderItsOwnName) {
    StartGame();
    SetDeveloperMode(true);
    // Each pair holds two different values, so the result tells which key was read.
    OpenCloud({{"interstitial_play_day", "3"}, {"interstitial_play_day_dev", "7"}, {"group", "g"}, {"group_dev", "x"}});
    Frames(3 + InjectionFrames);
    EXPECT_EQ(AdsFeature().firstPlayDayToShowInterstitial, 7);
    EXPECT_EQ(Analytics().abGroup, "g");
}

TEST_F(RemoteReaders, TheUpdateButtonOpensTheStorePageWhereThereIsOne) {
    StartGame();
    platform::LogCapture log;
    platform::ui::Button& button = *Remote().forceUpdateView->btn;
    button.onClick.Invoke();
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Wrong platform!")) << "a desktop has no store page";
    EXPECT_TRUE(engine->GetDevice().OpenedUrls().empty());
    // The platform changes while the scene runs and the same button now opens a page, so the
    // platform is looked up at the click, not when the scene is built.
    engine->GetDevice().platform = platform::RuntimePlatform::Android;
    button.onClick.Invoke();
    EXPECT_EQ(engine->GetDevice().OpenedUrls(), std::vector<std::string>{Remote().settings.googlePlayGameUrl});
}

TEST_F(RemoteReaders, MissingRemoteServicesAreCheckedAgainEveryFiveSecondsAndHoldTheFetchBack) {
    StartGame();
    platform::LogCapture log;
    platform::LocalRemoteConfig& remote = OpenCloud({{"group", "b"}});
    // Set before a frame runs, so the first check made with the cloud up already finds the
    // services missing. The 24 frames of a quarter second make 6 seconds, one more than the time
    // between checks.
    remote.SetDependencyStatus("Missing");
    // The check that found the services missing was made with the cloud up; wait for its retry.
    for (int i = 0; i < 6 * 4; ++i)
        Frame(0.25);
    EXPECT_GE(log.Count(platform::LogLevel::Error, "Could not resolve all Firebase dependencies: Missing"), 1);
    EXPECT_FALSE(Analytics().googleAnalyticsReady);
    // Waiting and not RetryLater: no fetch was tried, whereas one that failed offline would leave
    // RetryLater.
    EXPECT_EQ(Get<FirebaseSpecialOffersLogic>().GetState(), State::Waiting);
    // Taken here so that the next four seconds are measured alone; a wait of five or more would
    // take in another check and add an error.
    const int before = log.Count(platform::LogLevel::Error, "Could not resolve");
    for (int i = 0; i < 4 * 4; ++i)
        Frame(0.25);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "Could not resolve"), before) << "not before five seconds";

    remote.SetDependencyStatus(platform::LocalRemoteConfig::Available);
    for (int i = 0; i < 6 * 4; ++i)
        Frame(0.25);
    EXPECT_TRUE(Analytics().googleAnalyticsReady);
    EXPECT_EQ(Get<FirebaseSpecialOffersLogic>().GetState(), State::Done);
    EXPECT_EQ(Analytics().abGroup, "b");
}

TEST_F(RemoteReaders, OfflineTheReadersWaitAndRunOnceWhenTheNetworkIsBack) {
    StartGame();
    // The 12 seconds that follow leave room for two retries five seconds apart, and neither may
    // run the readers.
    platform::LocalRemoteConfig& remote = OpenCloud({{"group", "b"}}, true);
    for (int i = 0; i < 12 * 4; ++i)
        Frame(0.25);
    EXPECT_EQ(Get<FirebaseSpecialOffersLogic>().GetState(), State::RetryLater);
    EXPECT_TRUE(Analytics().abGroup.empty());
    remote.SetOffline(false);
    for (int i = 0; i < 6 * 4; ++i)
        Frame(0.25);
    EXPECT_EQ(Analytics().abGroup, "b");
    // The same 2 as after a fetch that succeeds at once, so the failed tries added nothing.
    EXPECT_EQ(service.Count("ab_group"), 2u) << "once";
    // Two retry periods pass with a new value in place, and the group stays as it was, since Done
    // ends the fetching.
    remote.SetValue("group", "c");
    for (int i = 0; i < 12 * 4; ++i)
        Frame(0.25);
    EXPECT_EQ(Analytics().abGroup, "b") << "one successful fetch per run";
}

} // namespace
