// The starter pack's moment: set once, on the pushes and on the shop together, when special offers are
// switched off, or when the energy is 0 while a running offer whose id holds "starter" is on sale; kept in
// the save and false again in a new game.
#include "shop/ShopTestSupport.h"

#include "services/pushes/PushesBuilder.h"
#include "services/pushes/PushesFeature.h"
#include "shop/data/SpecialOfferData.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Shop::Logic::ShopFeature;

// Runs the shop scene with the pushes built into it, sets the energy and the running offers by
// hand, lets frames pass and then reads the starter pack's flag on both features, which have to
// agree. The pushes hold the saved record and the shop a copy of it, so a restart must bring back
// both.
class GamePushes : public shoptest::ShopTest {
protected:
    void StartGame() {
        StartShop([](platform::Scene& scene) { Pushes::BuildPushes(scene); });
    }
    Pushes::PushesFeature& PushesFacade() const { return Get<Pushes::PushesFeature>(); }
    // Puts a new list with this one offer in place of the old one, so a second call replaces the
    // first offer. The list is const once published, hence the swap.
    void Running(const std::string& id) {
        auto settings = std::make_shared<Shop::Data::SpecialOfferSettings>();
        settings->id = id;
        auto offer = std::make_shared<Shop::Data::SpecialOfferData>(settings, 0);
        Shop().activeSpecialOffers = std::make_shared<const ShopFeature::Offers>(ShopFeature::Offers{offer});
    }
};

TEST_F(GamePushes, TheStarterPackHasItsMomentWhenTheEnergyRunsOutWhileItIsOnSale) {
    struct Case {
        const char* name;
        bool offersDisabled;
        int32_t energy;
        const char* runningOffer;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"energy out while the starter pack is on sale", false, 0, "starter_pack", true},
        {"energy left while the starter pack is on sale", false, 1, "starter_pack", false},
        {"energy out while another offer is on sale", false, 0, "energy_refill", false},
        {"energy out with no offer", false, 0, nullptr, false},
        {"special offers switched off", true, 50, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame();
        Shop().settings.specialOffersDisabled = c.offersDisabled;
        if (c.runningOffer)
            Running(c.runningOffer);
        else
            Shop().activeSpecialOffers = std::make_shared<const ShopFeature::Offers>();
        // Switch, offers and energy are all in place before a frame runs; a frame in between could
        // pair this case's offer with the old energy and set the flag early.
        EnergyMeter().energy = c.energy;
        Frames(2);
        EXPECT_EQ(PushesFacade().starterPackShown, c.shown);
        EXPECT_EQ(Shop().starterPackShown, c.shown) << "the shop learns it in the same frame";
        // The first case leaves the flag true and the second expects it false, so each case needs
        // a new game.
        StartOver();
    }
}

TEST_F(GamePushes, TheMomentIsKeptInTheSaveAndANewGameStartsWithout) {
    StartGame();
    EXPECT_FALSE(PushesFacade().starterPackShown);
    EXPECT_TRUE(PushesFacade().isDisabled) << "a new player has notifications off";
    Running("starter_pack");
    EnergyMeter().energy = 0;
    Frames(2);
    ASSERT_TRUE(PushesFacade().starterPackShown);

    RestartShop(60, [](platform::Scene& scene) { Pushes::BuildPushes(scene); });
    EXPECT_TRUE(PushesFacade().starterPackShown);
    EXPECT_TRUE(Shop().starterPackShown) << "the shop copies it from the pushes' record at load";
}

} // namespace
