// The weekly subscription: buying it raises the energy maximum and fills energy up to it once, a lapsed or
// cancelled subscription at the store ends it at the next products update, the developer command cancels
// only in developer mode, the state survives a restart, the window opens by itself at most every 7 days, and
// the weekly price is written from the store's number and currency.
#include "shop/ShopTestSupport.h"

#include "shop/purchases/EnumProduct.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "shop/subscription/SubscriptionViewLogic.h"
#include "shop/subscription/SubscriptionViewRefs.h"

#include "framework/dev/DevFeature.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/views/GetMoreEnergyBuilder.h"
#include "wallet/energy/views/GetMoreEnergyOfferRefs.h"
#include "resources/energy/views/GetMoreEnergyViewRefs.h"
#include "views/ViewsFeature.h"
#include "views/components/MyButton.h"

#include "platform/core/Clock.h"
#include "platform/core/DebugConsole.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/store/LocalStoreService.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace {

using Purchases::Data::EnumProduct;
using Subscription::Logic::SubscriptionViewLogic;

// Takes the subscription from its purchase to its end, with the game and the local store each
// holding their own idea of its state. Subscribe goes through the normal purchase flow,
// StoreUpdate makes the game take over the store's state, and Console runs a developer command.
// The tests then read the active flag and what hangs on it: the energy maximum, the windows and
// the offer. The shop must be started first, since the helpers work on its running features.
class SubscriptionFlow : public shoptest::ShopTest {
protected:
    // Looked up at each call, so it can be used on both sides of a restart.
    Subscription::SubscriptionFeature& Sub() { return Get<Subscription::SubscriptionFeature>(); }
    // Works only while no subscription is running; a second buy during one is refused before the
    // store is asked.
    void Subscribe() {
        Purchases().BuyProduct(EnumProduct::Subscription);
        Frames(10);
    }
    std::string Console(const char* line) {
        std::string reply;
        engine->Console().Run(line, reply);
        return reply;
    }
    // Initialises the purchases a second time within the same run, which brings the products
    // update without a restart, then gives it five frames to arrive.
    void StoreUpdate() {
        PurchasesLogic().InitAgain();
        Frames(5);
    }
};

TEST_F(SubscriptionFlow, BuyingItRaisesTheEnergyMaximumAndFillsEnergyUpToItOnce) {
    StartShop();
    Energy::EnergyFeature& energy = EnergyMeter();
    const int32_t normalMax = energy.MaxEnergy();
    // Without a real difference between the two maximums the checks below would prove nothing.
    ASSERT_GT(energy.settings.maxEnergyWithSubscription, normalMax);
    energy.energy = 30;
    // Puts the next solitaire game a full day ahead, so that only the purchase can make it
    // available now.
    Get<Solitaire::SolitaireFeature>().NextAvailableTime = engine->Clock().UtcNowTicks() + platform::TicksPerDay;
    Subscribe();
    EXPECT_TRUE(Sub().isActive);
    EXPECT_EQ(energy.MaxEnergy(), energy.settings.maxEnergyWithSubscription);
    EXPECT_EQ(energy.energy, energy.settings.maxEnergyWithSubscription);
    EXPECT_LE(Get<Solitaire::SolitaireFeature>().NextAvailableTime, engine->Clock().UtcNowTicks())
        << "a solitaire game may start at once";
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "SUBSCRIPTION: isActive = True"));
    // A second report of the same product while active fills nothing again.
    energy.energy = 10;
    Frames(2);
    // The event is raised by hand, because a real second purchase would be refused while the
    // subscription runs and so would not be reported.
    Purchases().OnProductBought.Invoke(EnumProduct::Subscription, {});
    Frames(3);
    EXPECT_EQ(energy.energy, 10);
}

TEST_F(SubscriptionFlow, ASubscriptionTheStoreEndsIsNoLongerActiveAndTheMaximumFallsBack) {
    // Both ways of ending must act alike, each in a fresh game.
    for (const auto state : {platform::StoreSubscriptionState::Expired, platform::StoreSubscriptionState::Cancelled}) {
        StartOver();
        StartShop();
        const int32_t normalMax = EnergyMeter().MaxEnergy();
        Subscribe();
        ASSERT_TRUE(Sub().isActive);
        // Still running at the store: a products update keeps it.
        StoreUpdate();
        EXPECT_TRUE(Sub().isActive) << platform::ToString(state);
        // This changes the store's record only; the game learns of it through the update that
        // follows.
        Store().SetSubscriptionState("subscription", state);
        StoreUpdate();
        EXPECT_FALSE(Sub().isActive) << platform::ToString(state);
        // The bought mark has to go together with the active flag, or the product would still
        // count as running and could not be bought again below.
        EXPECT_FALSE(Purchases().IsProductBought(EnumProduct::Subscription));
        EXPECT_EQ(EnergyMeter().MaxEnergy(), normalMax);
        // Ended for good: a restart does not bring it back.
        RestartShop(60);
        EXPECT_FALSE(Sub().isActive) << platform::ToString(state);
        // Buying it again starts it again.
        Subscribe();
        EXPECT_TRUE(Sub().isActive) << platform::ToString(state);
    }
}

// The game's own save says active in each case, while the store's file cannot back that up. The
// store's word wins, and whatever it cannot read as active ends the subscription.
TEST_F(SubscriptionFlow, ASubscriptionTheStoreHasNoRecordOfOrAnUnknownRecordEnds) {
    struct Case {
        const char* name;
        const char* state; // store.json between the runs; none removes the file
    };
    const Case cases[] = {
        {"an empty state", "{}"},
        {"no subscriptions", R"({"subscriptions": {}})"},
        {"an unknown state", R"({"subscriptions": {"subscription": "Paused"}})"},
        {"a state of the wrong type", R"({"subscriptions": {"subscription": true}})"},
        {"no state file", nullptr},
    };
    for (const Case& c : cases) {
        StartOver();
        StartShop();
        Subscribe();
        ASSERT_TRUE(Sub().isActive) << c.name;
        // The file is replaced as part of the restart, so the next run's store finds the case's
        // state in place of the one the purchase wrote.
        RestartShop(60, [&](platform::Scene&) {
            const auto file = folder.Path() / "data" / "LocalStore" / platform::LocalStoreService::StateFileName;
            // The stream is a temporary, closed at the end of its statement, so the text is in the
            // file before the start goes on.
            if (c.state)
                std::ofstream(file, std::ios::trunc) << c.state;
            else
                std::filesystem::remove(file);
        });
        EXPECT_FALSE(Sub().isActive) << c.name;
        EXPECT_FALSE(Purchases().IsProductBought(EnumProduct::Subscription)) << c.name;
    }
}

TEST_F(SubscriptionFlow, TheLocalStoreKeepsTheSubscriptionStateInItsFileAcrossRuns) {
    StartShop();
    EXPECT_EQ(Store().SubscriptionState("subscription"), platform::StoreSubscriptionState::None);
    Subscribe();
    EXPECT_EQ(Store().SubscriptionState("subscription"), platform::StoreSubscriptionState::Active);
    // Set after the purchase was saved as active, so the next run can know of the cancellation
    // only from the store's file.
    Store().SetSubscriptionState("subscription", platform::StoreSubscriptionState::Cancelled);
    RestartShop(60);
    EXPECT_EQ(Store().SubscriptionState("subscription"), platform::StoreSubscriptionState::Cancelled);
    EXPECT_FALSE(Sub().isActive) << "the start-up products update follows the store";
}

TEST_F(SubscriptionFlow, TheCancelCommandWorksOnlyInDeveloperMode) {
    StartShop();
    Subscribe();
    ASSERT_TRUE(Sub().isActive);
    SetDeveloperMode(false);
    // Outside developer mode the command answers with the refusal text and must leave the state
    // alone.
    EXPECT_EQ(Console("cancel_subscription"), framework::DevFeature::OnlyInDeveloperMode);
    EXPECT_TRUE(Sub().isActive);
    SetDeveloperMode(true);
    // Ends the subscription in the game only. The store's record stays active, which is why the
    // update below brings it back.
    Console("cancel_subscription");
    EXPECT_FALSE(Sub().isActive);
    // Until the next products update, which follows the store again.
    StoreUpdate();
    EXPECT_TRUE(Sub().isActive);
}

TEST_F(SubscriptionFlow, TheWindowOpensByItselfAtMostOnceEverySevenDaysWhileUnlockedAndNotActive) {
    struct Case {
        bool unlocked;
        bool active;
        int64_t daysAgo;
        bool opens;
    };
    // 6 and 7 days mark the limit, with exactly 7 already enough. The last two rows are 30 days
    // old and fail one condition each, so the time cannot be what keeps the window shut.
    const Case cases[] = {
        {true, false, 6, false}, {true, false, 7, true}, {false, false, 30, false}, {true, true, 30, false}};
    for (const Case& c : cases) {
        StartOver();
        StartShop();
        Sub().SetIsUnlocked(c.unlocked);
        // Set directly, without a purchase, so each row controls its conditions alone.
        Sub().isActive = c.active;
        const int64_t now = engine->Clock().UtcNowTicks();
        Sub().lastForceShowSubscriptionTicks = now - c.daysAgo * platform::TicksPerDay;
        // Closed first, so that an open window afterwards can only come from the call below.
        Sub().view->view->isActive = false;
        Get<SubscriptionViewLogic>().ShowSubscriptionViewAtStartUp();
        const std::string name = "days " + std::to_string(c.daysAgo) + " unlocked " + std::to_string(c.unlocked) +
                                 " active " + std::to_string(c.active);
        EXPECT_EQ(Sub().view->view->isActive, c.opens) << name;
        // No frame runs after now is read, so the stored time can be compared exactly. When the
        // window stays shut the old time must stay too, or the wait would begin again without the
        // player having seen anything.
        EXPECT_EQ(Sub().lastForceShowSubscriptionTicks == now, c.opens) << name;
    }
}

TEST_F(SubscriptionFlow, TheStateComesBackAfterARestart) {
    StartShop();
    // Unlocking and buying are separate flags, and both must come through the save.
    Sub().SetIsUnlocked(true);
    Subscribe();
    RestartShop(60);
    EXPECT_TRUE(Sub().isUnlocked);
    EXPECT_TRUE(Sub().isActive);
}

TEST_F(SubscriptionFlow, TheEnergyWindowOffersTheSubscriptionWhileItIsUnlockedAndNotActive) {
    // The hook adds the energy window to the scene, which the test then looks up.
    StartShop([](platform::Scene& scene) { Energy::Views::BuildGetMoreEnergy(scene); });
    auto* energyWindow = engine->FindObjectOfType<Energy::Views::GetMoreEnergyViewRefs>(true);
    ASSERT_NE(energyWindow, nullptr);
    ASSERT_TRUE(energyWindow->subscriptionOffer);
    auto& views = Get<Views::ViewsFeature>();
    // Opens the energy window, lets it settle for 30 frames and tells whether the subscription
    // offer is switched on in it.
    const auto open = [&] {
        views.SetActive(Views::Data::EnumView::GetMoreEnergy, true);
        Frames(30);
        return energyWindow->subscriptionOffer->GetGameObject().ActiveSelf();
    };
    EXPECT_FALSE(open()) << "locked";
    Sub().SetIsUnlocked(true);
    EXPECT_TRUE(open());
    // Its button lies clear of the watch button and the emerald price.
    const platform::Rect offer =
        platform::ui::RectTransform::WorldRect(energyWindow->subscriptionOffer->GetGameObject());
    for (const auto* tile : {energyWindow->forAdOffer.Get(), energyWindow->forEmeraldsOffer.Get()}) {
        const platform::Rect button = platform::ui::RectTransform::WorldRect(tile->getBtn->GetGameObject());
        // Compares heights only: the offer must lie wholly above or wholly below. For a button
        // from 100 to 140 it has to start at 140 or more, or end at 100 or less.
        EXPECT_TRUE(offer.y >= button.y + button.height || button.y >= offer.y + offer.height)
            << "the subscription covers " << tile->GetGameObject().Name();
    }
    energyWindow->subscriptionOffer->onClick.Invoke();
    Frames(30);
    EXPECT_TRUE(views.IsActive(Views::Data::EnumView::Subscription));
    // The click swaps the windows, so the subscription window does not open on top of the energy
    // window.
    EXPECT_FALSE(views.IsActive(Views::Data::EnumView::GetMoreEnergy));
    Sub().view->view->isActive = false;
    Frames(30);
    Subscribe();
    EXPECT_FALSE(open()) << "active";
}

TEST_F(SubscriptionFlow, TheWindowNamesTheStoreOnlyWhereThePlayerPaysThroughIt) {
    struct Case {
        platform::RuntimePlatform platform;
        bool googlePlay;
    };
    for (const Case& c :
         {Case{platform::RuntimePlatform::LinuxPlayer, false}, Case{platform::RuntimePlatform::Android, true}}) {
        StartOver();
        // Set between StartOver and StartShop, so the shop already starts on the case's platform.
        engine->GetDevice().platform = c.platform;
        StartShop();
        EXPECT_EQ(Sub().view->securedWithGooglePlayObj->ActiveSelf(), c.googlePlay) << static_cast<int>(c.platform);
        // The other store's mark stays hidden on both platforms.
        EXPECT_FALSE(Sub().view->securedWithAppStoreObj->ActiveSelf());
    }
}

TEST(SubscriptionPrice, TheWeeklyPriceIsWrittenFromTheStoresNumberAndCurrency) {
    struct Case {
        double price;
        const char* currency;
        const char* text;
    };
    // The amount has two decimals, so 3 becomes 3.00 and 1299.5 becomes 1299.50. For 1e300 and
    // infinity the amount is dropped and the currency sign kept; written out, 1e300 would take 301
    // digits.
    const Case cases[] = {
        // Written as the shop's tiles write a price.
        {4.99, "USD", "$ 4.99/week"},
        {12.99, "EUR", "€ 12.99/week"},
        {1299.5, "EUR", "€ 1299.50/week"}, // no grouping that could be read as a decimal mark
        {3, "XYZ", "XYZ 3.00/week"},       // a code without a symbol
        {0, "", "/week"},                  // no price from the store: nothing made up
        {1e300, "EUR", "€/week"},          // a price no store charges is never "inf" or a wall of digits
        {std::numeric_limits<double>::infinity(), "EUR", "€/week"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubscriptionViewLogic::WeeklyPriceText({c.price, c.currency}, "week"), c.text) << c.text;
}

} // namespace
