// A scene with the advertising over the local ad service, the purchases, the game clock, the audio and a
// developer switch, driven frame by frame on the manual clock.
#pragma once

#include "shop/ads/AdsFeature.h"
#include "shop/ads/InterstitialAdsLogic.h"
#include "shop/purchases/PurchasesFeature.h"

#include "core/audio/AudioAdsLogic.h"
#include "core/audio/AudioFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/dev/DevFeature.h"

#include "platform/ads/LocalAdService.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AdsTest {

using Ads::AdsFeature;
using Ads::Data::EnumAdPlacementType;
using Ads::Data::EnumAdType;
using Purchases::Data::EnumProduct;

// Builds the scene the advertising tests run in and drives it one frame at a time. The constructor
// adds the features to a headless engine, hands the ads a local service and turns each advert's
// outcome into a string in a list. A test moves time with the frame helpers, since nothing
// advances between ticks, and has to let the adverts load before it expects one to show. The
// engine, the service and that list are shared by the fixtures derived from this one.
inline platform::EngineOptions Headless() {
    platform::EngineOptions options;
    options.headless = true;
    return options;
}

// Both load delays are zero, so the one second the local service takes is the only wait for a load
// that the helpers have to cover.
inline Ads::Settings::AdsSettings TestSettings() {
    Ads::Settings::AdsSettings s;
    s.rewardedTriggers = {{{EnumAdPlacementType::SkipGeneratorCooldown}, 0, 30, true},
                          {{EnumAdPlacementType::GetMoreEnergy}, 60, 0, false}};
    s.interstitialTriggers = {{{EnumAdPlacementType::Interstitial}, 90, 0, true}};
    s.rewardedAdsLoadDelay = 0;
    s.interstitialAdsLoadDelay = 0;
    return s;
}

// 2026-12-26 08:00 UTC.
inline constexpr int64_t StartTicks = 639'338'688'000'000'000LL;

class AdsScene : public ::testing::Test {
public:
    // The defaults let gtest construct the fixture without arguments. devOn matters only together
    // with withDev: without it there is no developer feature on the scene at all, which is a
    // different case from one that is disabled.
    explicit AdsScene(bool withDev = false, bool devOn = false) {
        framework::GameFrameworkHandler::Initialize(engine);
        purchases = engine.CreateGameObject("Purchases")->AddComponent<Purchases::PurchasesFeature>();
        time = engine.CreateGameObject("Time")->AddComponent<Time::TimeFeature>();
        time->startTimeUtc = StartTicks; // a real date, as at every start of the game
        platform::GameObject* audioObject = engine.CreateGameObject("Audio");
        audio = audioObject->AddComponent<Audio::AudioFeature>();
        audioObject->AddComponent<Audio::Logic::AudioAdsLogic>();
        if (withDev)
            engine.CreateGameObject("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = !devOn;
        ads = Ads::AddAds(*engine.CreateGameObject("Ads"), &service);
        ads->settings = TestSettings();
        interstitials = ads->GetGameObject().GetComponent<Ads::Logic::InterstitialAdsLogic>();
        // A full show leaves "displayed" then "watched", one closed early "displayed" then
        // "closed". The list is not cleared here, so a second show adds to the first.
        displayed = ads->OnDisplayed.Subscribe([this](bool ok) { events.push_back(ok ? "displayed" : "not shown"); });
        watched = ads->OnWatched.Subscribe([this](bool ok) { events.push_back(ok ? "watched" : "closed"); });
        // These two are static and would otherwise carry the last advert of an earlier test in the
        // same process into this one.
        AdsFeature::LastAdType = EnumAdType::None;
        AdsFeature::LastAdPlacement = EnumAdPlacementType::None;
    }
    // The feature lets go of the service before the service goes.
    ~AdsScene() override { engine.DestroyImmediate(&ads->GetGameObject()); }

    // Waiting for the pool after each tick finishes the background work before the caller checks
    // anything, so results do not depend on thread timing.
    void Frame(double seconds = 1.0 / 60.0) {
        engine.Tick(seconds);
        engine.Pool().WaitIdle();
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // Both full-screen types loaded: the service started, the country gate opened.
    void LoadBoth() {
        Frames(3);
        ads->SetInterstitialRegions({"DE"});
        ads->SetCountryCode("DE");
        Frames(4, 1.0);
        ASSERT_TRUE(service.IsAdReady(platform::AdType::Rewarded));
        ASSERT_TRUE(service.IsAdReady(platform::AdType::Interstitial));
    }
    void Buy(EnumProduct product) {
        Purchases::Data::ProductLocalData record;
        record.type = product;
        record.bought = true;
        purchases->products.push_back(record);
    }
    float TimeScale() const { return engine.GetTime().timeScale; }

    // The service takes the engine by reference, so the engine has to be declared first; members
    // are destroyed in reverse order.
    platform::Engine engine{Headless()};
    platform::LogCapture log;
    // Loads take a second, a show stays three frames on screen.
    platform::LocalAdService service{engine, platform::LocalAdOptions{0, 1.0, 3}};
    Purchases::PurchasesFeature* purchases = nullptr;
    Time::TimeFeature* time = nullptr;
    Audio::AudioFeature* audio = nullptr;
    AdsFeature* ads = nullptr;
    Ads::Logic::InterstitialAdsLogic* interstitials = nullptr;
    std::vector<std::string> events;
    framework::Connection displayed, watched;
};

} // namespace AdsTest
