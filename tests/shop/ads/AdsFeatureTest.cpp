// The ads facade over the local ad service: readiness after the load, the show request with the ad it
// remembers, the displayed and watched results of each outcome, refusals, and loads after shows and
// failures.
#include "shop/ads/AdsFeature.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/ads/LocalAdService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Ads::AdsFeature;
using Ads::Data::EnumAdPlacementType;
using Ads::Data::EnumAdType;
using platform::AdShowOutcome;
using platform::AdType;

namespace {

platform::EngineOptions Headless() {
    platform::EngineOptions options;
    options.headless = true;
    return options;
}

class AdsFacade : public ::testing::Test {
protected:
    AdsFacade() {
        framework::GameFrameworkHandler::Initialize(engine);
        ads = engine.CreateGameObject("Ads")->AddComponent<AdsFeature>();
        ads->SetService(&service);
        displayed = ads->OnDisplayed.Subscribe([this](bool ok) { events.push_back(ok ? "displayed" : "not shown"); });
        watched = ads->OnWatched.Subscribe([this](bool ok) { events.push_back(ok ? "watched" : "closed"); });
        AdsFeature::LastAdType = EnumAdType::None;
        AdsFeature::LastAdPlacement = EnumAdPlacementType::None;
    }
    // The feature lets go of the service before the service goes.
    ~AdsFacade() override { engine.DestroyImmediate(&ads->GetGameObject()); }
    void Frame(double seconds = 1.0 / 60.0) {
        engine.Tick(seconds);
        engine.Pool().WaitIdle();
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    bool Ready(EnumAdType type = EnumAdType::Rewarded) const {
        return ads->AdReady(type, EnumAdPlacementType::SkipGeneratorCooldown);
    }

    platform::Engine engine{Headless()};
    platform::LogCapture log;
    // Loads take a second, a show stays three frames on screen.
    platform::LocalAdService service{engine, platform::LocalAdOptions{0, 1.0, 3}};
    AdsFeature* ads = nullptr;
    std::vector<std::string> events;
    framework::Connection displayed, watched;
};

} // namespace

TEST_F(AdsFacade, AnAdIsReadyOnceTheServiceHasStartedAndLoadedIt) {
    Frames(3);
    EXPECT_TRUE(service.IsInitialized()) << "started when the feature starts";
    EXPECT_FALSE(Ready());
    Frames(2, 1.0);
    EXPECT_TRUE(Ready());
    EXPECT_TRUE(Ready(EnumAdType::Interstitial));
    EXPECT_FALSE(Ready(EnumAdType::Banner));
}

TEST_F(AdsFacade, EachOutcomeOfAShowIsReportedAsDisplayedAndWatched) {
    struct Case {
        EnumAdType type;
        AdShowOutcome outcome;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {EnumAdType::Rewarded, AdShowOutcome::Watched, {"displayed", "watched"}},
        {EnumAdType::Rewarded, AdShowOutcome::ClosedEarly, {"displayed", "closed"}},
        {EnumAdType::Interstitial, AdShowOutcome::Watched, {"displayed", "closed"}},
        {EnumAdType::Rewarded, AdShowOutcome::DisplayFailed, {"not shown"}},
    };
    Frames(3);
    for (const Case& c : cases) {
        Frames(2, 1.0);
        ASSERT_TRUE(Ready(c.type));
        service.SetShowOutcome(static_cast<AdType>(c.type), c.outcome);
        events.clear();
        ASSERT_TRUE(ads->TryShowAd(c.type, EnumAdPlacementType::GetMoreEnergy, false));
        EXPECT_EQ(AdsFeature::LastAdType, c.type);
        EXPECT_EQ(AdsFeature::LastAdPlacement, EnumAdPlacementType::GetMoreEnergy);
        Frames(5);
        EXPECT_EQ(events, c.events) << static_cast<int>(c.type) << " " << static_cast<int>(c.outcome);
        Frames(2, 1.0);
        EXPECT_TRUE(Ready(c.type)) << "the next ad is loaded after every show";
    }
}

TEST_F(AdsFacade, AShowWithoutAReadyAdIsRefusedAndLoggedAndRemembersNothing) {
    service.SetLoadsFail(AdType::Rewarded, true);
    Frames(3);
    Frames(3, 1.0);
    EXPECT_FALSE(ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, true));
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "no ad of type 1 is ready for placement 2"));
    EXPECT_EQ(AdsFeature::LastAdType, EnumAdType::None);
    Frames(3);
    EXPECT_TRUE(events.empty());

    service.SetLoadsFail(AdType::Rewarded, false);
    // The retry waits game time, which a long frame advances by a third of a second at most.
    Frames(30, 1.0);
    EXPECT_TRUE(Ready()) << "a failed load is tried again";
}

TEST_F(AdsFacade, TheServicesCooldownAfterAShowIsThePlacementsWait) {
    service.SetCooldownSeconds(AdType::Rewarded, 30);
    Frames(3);
    Frames(2, 1.0);
    ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, false);
    Frames(5);
    EXPECT_NEAR(ads->GetCooldownLeftInSeconds(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown), 30.0f,
                0.2f);
    Frames(3, 1.0);
    EXPECT_FALSE(Ready());
    Frames(30, 1.0);
    EXPECT_TRUE(Ready());
}
