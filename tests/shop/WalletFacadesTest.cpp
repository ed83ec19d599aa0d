// The wallet below the board: the board's logics hold the wallet's types (the coins and emeralds wallet, the
// experience, the advert and subscription status) and find the shop's, the experience's, the ads' and the
// subscription's facades through them; energy asks the subscription through its status; the shop asks the
// special offers for the start-up offer. What nobody answers logs once and gives the safe value.
#include "resources/experience/ExperienceFeature.h"
#include "shop/ads/AdsFeature.h"
#include "shop/logic/IStartOffer.h"
#include "shop/logic/ShopFeature.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "wallet/ads/IAdverts.h"
#include "wallet/currency/CurrencyWallet.h"
#include "wallet/energy/EnergyFeature.h"
#include "wallet/experience/ExperienceWallet.h"
#include "wallet/subscription/ISubscriptionStatus.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// What a board logic holds of the wallet.
class WalletReader : public framework::SingleBehaviour {
public:
    // The fields ask for the wallet's types and not for the features behind them, so the lookup
    // has to match a component by a base class or interface that it implements.
    framework::Inject<Shop::Logic::CurrencyWallet> wallet{this};
    framework::Inject<Experience::ExperienceWallet> experience{this};
    framework::Inject<Ads::IAdverts> adverts{this};
    framework::Inject<Subscription::ISubscriptionStatus> subscription{this};
};

// Stands in for the special offers: it agrees to each request and counts them, so a test can tell
// a fresh question from a remembered answer.
class StartOffer : public framework::SingleBehaviour, public Shop::Logic::IStartOffer {
public:
    int asked = 0;
    // Counts and answers in one expression; the count is at least 1 after the increment, so the
    // answer is true.
    bool ShowSpecialOffersOnGameStart() override { return ++asked > 0; }
};

// One scene at a time: its log, its engine and its frames.
struct Scene {
    // The framework is attached to the engine before a test can add a component. The engine
    // already exists here, since members are constructed before the constructor's body runs.
    Scene() { framework::GameFrameworkHandler::Initialize(engine); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.Tick(1.0 / 60);
            // Waits for background work after each frame, so that the next frame and the checks do
            // not depend on thread timing.
            engine.Pool().WaitIdle();
        }
    }

    // Declared before the engine on purpose: members are built in this order and destroyed in
    // reverse, so the capture covers the engine's whole life, its start and its end included.
    platform::LogCapture log;
    platform::Engine engine;
};

TEST(WalletFacades, TheBoardFindsEachFacadeThroughTheWalletsTypes) {
    Scene scene;
    platform::Engine& engine = scene.engine;
    platform::GameObject* features = engine.CreateGameObject("Features");
    auto* shop = features->AddComponent<Shop::Logic::ShopFeature>();
    auto* experience = features->AddComponent<Experience::ExperienceFeature>();
    auto* ads = features->AddComponent<Ads::AdsFeature>();
    auto* subscription = features->AddComponent<Subscription::SubscriptionFeature>();
    // The reader sits on an object of its own, so its fields must be found across the scene and
    // not merely among neighbours on the same object.
    auto* reader = engine.CreateGameObject("Board")->AddComponent<WalletReader>();
    scene.Frames(2);
    // Compares addresses: the board must hold the feature itself and not another object of the
    // same type.
    EXPECT_EQ(reader->wallet.Get(), shop);
    EXPECT_EQ(reader->experience.Get(), experience);
    EXPECT_EQ(reader->adverts.Get(), ads);
    EXPECT_EQ(reader->subscription.Get(), subscription);

    // Changed through the feature and read through the wallet's type, which shows that both sides
    // see one state.
    subscription->SetIsActive(true);
    EXPECT_TRUE(reader->subscription->IsActive());
    experience->playerLevel = 7;
    EXPECT_EQ(reader->experience->playerLevel, 7);
    // The last advert let through, as the board's rewarded skip checks it.
    Ads::AdsFeature::LastAdType = Ads::Data::EnumAdType::Rewarded;
    // Type and placement must both match. The second question below has the right type but the
    // placement GetMoreEnergy, and is answered with no.
    Ads::AdsFeature::LastAdPlacement = Ads::Data::EnumAdPlacementType::SkipGeneratorCooldown;
    EXPECT_TRUE(reader->adverts->IsLastAd(Ads::Data::EnumAdType::Rewarded,
                                          Ads::Data::EnumAdPlacementType::SkipGeneratorCooldown));
    EXPECT_FALSE(reader->adverts->IsLastAd(Ads::Data::EnumAdType::Rewarded,
                                           Ads::Data::EnumAdPlacementType::GetMoreEnergy));
    // These fields are static and outlive the scene, so they are put back for the tests that run
    // later in the same process.
    Ads::AdsFeature::LastAdType = Ads::Data::EnumAdType::None;
    Ads::AdsFeature::LastAdPlacement = {};
}

// One row of the energy test. The active flag is both what the subscription is set to and what
// energy must report, so it has to be false in a row without a subscription. The last number is
// the count of errors over all questions of the row.
struct EnergyCase {
    const char* name;
    bool withSubscription;
    bool active;
    bool withSubscriptionMaximum;
    int errors;
};

class EnergyMaximum : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(EnergyMaximum, FollowsTheSubscriptionAndWithoutOneLogsOnce) {
    const EnergyCase& c = GetParam();
    Scene scene;
    platform::GameObject* features = scene.engine.CreateGameObject("Features");
    if (c.withSubscription)
        features->AddComponent<Subscription::SubscriptionFeature>()->SetIsActive(c.active);
    auto* energy = features->AddComponent<Energy::EnergyFeature>();
    // The two maximums differ so that the result tells which of them was used.
    energy->settings.maxEnergy = 100;
    energy->settings.maxEnergyWithSubscription = 150;
    scene.Frames(2);
    // Two rounds of two questions each, four in all, while the row without a subscription expects
    // a single error: the message must not be repeated with each call.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(energy->MaxEnergy(), c.withSubscriptionMaximum ? 150 : 100) << c.name;
        EXPECT_EQ(energy->IsSubscriptionActive(), c.active) << c.name;
    }
    EXPECT_EQ(scene.log.Count(platform::LogLevel::Error,
                              "EnergyFeature.IsSubscriptionActive: nothing on the scene implements ISubscriptionStatus"),
              c.errors)
        << c.name;
}

// The values after the name are, in order: subscription present, subscription active, larger
// maximum expected, errors. An inactive subscription gives 100 and no error, since something did
// answer.
INSTANTIATE_TEST_SUITE_P(WalletFacades, EnergyMaximum,
                         ::testing::Values(EnergyCase{"no subscription on the scene", false, false, false, 1},
                                           EnergyCase{"an inactive subscription", true, false, false, 0},
                                           EnergyCase{"an active subscription", true, true, true, 0}));

class StartUpOffer : public ::testing::TestWithParam<bool> {};

// Runs once with the offers on the scene and once without. Without them the shop must answer false
// by itself.
TEST_P(StartUpOffer, IsAskedOfTheOffersAndWithoutThemIsNoneLoggedOnce) {
    const bool withOffers = GetParam();
    Scene scene;
    platform::GameObject* features = scene.engine.CreateGameObject("Features");
    // Stays null in the run without offers, which is why the count at the end is checked behind a
    // condition.
    StartOffer* offers = withOffers ? features->AddComponent<StartOffer>() : nullptr;
    auto* shop = features->AddComponent<Shop::Logic::ShopFeature>();
    scene.Frames(2);
    EXPECT_EQ(shop->ShowOfferOnStart(), withOffers);
    // The repeat is deliberate. With offers, it must reach them again, so that they count 2;
    // without them, it must not log a second error.
    EXPECT_EQ(shop->ShowOfferOnStart(), withOffers);
    EXPECT_EQ(scene.log.Count(platform::LogLevel::Error,
                              "ShopFeature.ShowOfferOnStart: nothing on the scene implements IStartOffer"),
              withOffers ? 0 : 1);
    if (offers)
        EXPECT_EQ(offers->asked, 2);
}

INSTANTIATE_TEST_SUITE_P(WalletFacades, StartUpOffer, ::testing::Bool());

TEST(WalletFacades, TheLevelTableAndTheDoubleTapTablesAnswerTheBoard) {
    Scene scene;
    platform::GameObject* features = scene.engine.CreateGameObject("Features");
    auto* experience = features->AddComponent<Experience::ExperienceFeature>();
    // The questions go through a constant reference to the wallet's type, so they must be
    // answerable from there without changing the feature.
    const Experience::ExperienceWallet& wallet = *experience;
    EXPECT_EQ(wallet.ExperienceForLevelUpTo(2), std::nullopt) << "no table";
    // The rows give level 2 a threshold of 10 and level 3 one of 25. Level 9 has no row and gets
    // 25, whereas the empty table before gave no value at all.
    for (const auto& [level, threshold] : {std::pair{1, 0}, std::pair{2, 10}, std::pair{3, 25}}) {
        Experience::Settings::PlayerLevelSettings row;
        row.level = level;
        row.experienceForLevelUp = threshold;
        experience->settings.playerLevels.push_back(row);
    }
    experience->settings.experienceForApplesDoubleTapped = {1, 2};
    EXPECT_EQ(wallet.ExperienceForLevelUpTo(2), 10);
    EXPECT_EQ(wallet.ExperienceForLevelUpTo(3), 25);
    EXPECT_EQ(wallet.ExperienceForLevelUpTo(9), 25) << "past the table: its last row";
    EXPECT_EQ(wallet.ExperienceForApplesDoubleTapped(), (std::vector<int32_t>{1, 2}));

    // No frame runs in this test: the tables are filled in after the components are added and must
    // be read at the moment of the question.
    auto* shop = features->AddComponent<Shop::Logic::ShopFeature>();
    shop->settings.moneyForCoinsDoubleTapped = {5, 15};
    shop->settings.emeraldsForDoubleTapped = {1, 3};
    const Shop::Logic::CurrencyWallet& coins = *shop;
    using Shop::Data::EnumCurrencyType;
    EXPECT_EQ(coins.AmountsForDoubleTapped(EnumCurrencyType::Coins), (std::vector<int32_t>{5, 15}));
    EXPECT_EQ(coins.AmountsForDoubleTapped(EnumCurrencyType::Emeralds), (std::vector<int32_t>{1, 3}));
    // A currency without a table of its own gives an empty list.
    EXPECT_TRUE(coins.AmountsForDoubleTapped(EnumCurrencyType::Energy).empty());
}

} // namespace
