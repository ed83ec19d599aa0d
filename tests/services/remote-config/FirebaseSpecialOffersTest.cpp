// The special offers of the remote configuration: fetched and read on a worker, they reach the shop on the
// main thread in a later frame; while the cloud folder's remote configuration is offline the fetch fails as
// it would without network, the shop keeps the offers it had, and the fetch is tried again every five
// seconds until the network is back.
#include "shop/ShopTestSupport.h"

#include "services/analytics/AnalyticsBuilder.h"
#include "services/analytics/AnalyticsFeature.h"
#include "services/remote-config/FirebaseSpecialOffersLogic.h"
#include "services/remote-config/RemoteConfigBuilder.h"

#include "core/cloud/CloudServiceLocator.h"

#include "platform/cloud/LocalRemoteConfig.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using RemoteConfig::FirebaseSpecialOffersLogic;
using Shop::Logic::ShopFeature;
using State = FirebaseSpecialOffersLogic::State;

class FirebaseSpecialOffers : public shoptest::ShopTest {
protected:
    // The shop's scene with the analytics and the remote configuration.
    void StartShop() {
        shoptest::ShopTest::StartShop([](platform::Scene& scene) {
            Analytics::BuildAnalytics(scene);
            RemoteConfig::BuildRemoteConfig(scene);
        });
    }
    // The cloud account's services over a cloud folder of the test, with the operators' offers in it.
    platform::LocalRemoteConfig& OpenCloud(bool offline, bool withOffers = true,
                                           std::map<std::string, std::string> defaults = {}) {
        PlayFab::CloudServiceLocator::Options options;
        options.cloudDir = (folder.Path() / "cloud").string();
        options.offline = offline;
        options.remoteConfigDefaults = std::move(defaults);
        config = PlayFab::CloudServiceLocator::Activate(*engine, options).RemoteConfig();
        if (withOffers)
            config->SetValue("offers", "id=Spring,gems=100,duration=60;group=b");
        return *config;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        if (!Shop().specialOffersConfig())
            return ids;
        for (const auto& offer : *Shop().specialOffersConfig())
            ids.push_back(offer->id);
        return ids;
    }
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.25)
            Frame(0.25);
    }
    FirebaseSpecialOffersLogic& Remote() const { return Get<FirebaseSpecialOffersLogic>(); }
    // The frames a cloud account made after the scene started takes to reach the scene's logics, which are
    // injected with it.
    static constexpr int InjectionFrames = 2;
    std::shared_ptr<platform::LocalRemoteConfig> config;
};

TEST_F(FirebaseSpecialOffers, TheOffersAreReadOnAWorkerAndReachTheShopInALaterFrame) {
    StartShop();
    EXPECT_EQ(Remote().GetState(), State::Waiting) << "nothing to fetch from before the cloud account is up";
    OpenCloud(false);
    // The frames that hand the cloud account over find the remote services ready; the fetch starts at the next.
    Frames(InjectionFrames);
    EXPECT_EQ(Remote().GetState(), State::Waiting);
    Frame();
    // The frame that started the fetch has waited for its worker, but the answer comes through the
    // main-thread queue at the start of the next frame.
    EXPECT_EQ(Remote().GetState(), State::Fetching);
    EXPECT_TRUE(Ids().empty());
    Frame();
    EXPECT_EQ(Remote().GetState(), State::Done);
    EXPECT_EQ(Ids(), std::vector<std::string>{"spring"});
    EXPECT_EQ(Shop().specialOffersGroup, "b");
}

TEST_F(FirebaseSpecialOffers, OfflineTheShopKeepsItsOffersAndTheFetchIsTriedAgainUntilTheNetworkIsBack) {
    StartShop();
    auto saved = std::make_shared<Shop::Data::SpecialOfferSettings>();
    saved->id = "from_the_save";
    Shop().SetSpecialOffersConfig(std::make_shared<const ShopFeature::OffersConfig>(ShopFeature::OffersConfig{saved}));
    platform::LogCapture log;
    platform::LocalRemoteConfig& remote = OpenCloud(true);
    Frames(3 + InjectionFrames);
    EXPECT_EQ(Remote().GetState(), State::RetryLater);
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "the fetch failed (No network connection)"));
    EXPECT_EQ(Ids(), std::vector<std::string>{"from_the_save"});
    EXPECT_TRUE(Shop().specialOffersGroup.empty());

    // No second try before five seconds; still offline at the one after them.
    log.Clear();
    Seconds(4);
    EXPECT_FALSE(log.Has(platform::LogLevel::Warning, "the fetch failed"));
    Seconds(1.5);
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "the fetch failed (No network connection)"));
    EXPECT_EQ(Remote().GetState(), State::RetryLater);
    EXPECT_EQ(Ids(), std::vector<std::string>{"from_the_save"});

    remote.SetOffline(false);
    Seconds(6);
    EXPECT_EQ(Remote().GetState(), State::Done);
    EXPECT_EQ(Ids(), std::vector<std::string>{"spring"});
}

// The game's packaged offers: what a fresh game shows before any fetch brought the operators' offers.
struct DefaultOffersCase {
    const char* name;
    bool offline;
    bool remoteOffers;
    bool saved;
    std::vector<std::string> expected;
};

class FirebaseSpecialOffersDefaults : public FirebaseSpecialOffers,
                                    public ::testing::WithParamInterface<DefaultOffersCase> {};

TEST_P(FirebaseSpecialOffersDefaults, StandInForOffersNeverFetched) {
    const DefaultOffersCase& c = GetParam();
    StartShop();
    if (c.saved) {
        auto saved = std::make_shared<Shop::Data::SpecialOfferSettings>();
        saved->id = "from_the_save";
        Shop().SetSpecialOffersConfig(
            std::make_shared<const ShopFeature::OffersConfig>(ShopFeature::OffersConfig{saved}));
    }
    OpenCloud(c.offline, c.remoteOffers, {{"offers", "id=Starter_Pack,gems=50"}});
    Frames(3 + InjectionFrames);
    EXPECT_EQ(Remote().GetState(), c.offline ? State::RetryLater : State::Done);
    EXPECT_EQ(Ids(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirebaseSpecialOffersDefaults,
    ::testing::Values(DefaultOffersCase{"OnlineWithoutARemoteValue", false, false, false, {"starter_pack"}},
                      DefaultOffersCase{"OnlineWithTheOperatorsOffers", false, true, false, {"spring"}},
                      DefaultOffersCase{"OfflineInAFreshGame", true, false, false, {"starter_pack"}},
                      DefaultOffersCase{
                          "OfflineWithTheOffersOfAnEarlierFetchSaved", true, false, true, {"from_the_save"}}),
    [](const ::testing::TestParamInfo<DefaultOffersCase>& info) { return std::string(info.param.name); });

} // namespace
