// The energy balloon: when it is shown (after a spend down to 15 or less, no payer, not on the first day,
// once per calendar day), what it shows, the rewarded video it starts, and which balloon a paid video
// pops.
#include "AdsTestSupport.h"

#include "shop/balloons/BalloonsCommonLogic.h"
#include "shop/balloons/BalloonsFeature.h"
#include "shop/balloons/BalloonsWithEnergyLogic.h"
#include "shop/logic/ShopFeature.h"

#include "common/TimeHelper.h"
#include "wallet/energy/EnergyFeature.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace AdsTest;
using Balloons::BalloonRefs;
using Balloons::Data::EnumBalloonType;
using platform::AdShowOutcome;
using platform::AdType;
using platform::TicksPerDay;

namespace {

// Plays the energy balloon through from a spend to its pop, on two bare slots with a button and a
// text. A test lowers the energy and runs a frame, which may put a balloon in a slot; a tap on it,
// or a video started from the energy window, then decides whether it goes. The constructor leaves
// all conditions for a balloon met except the spend itself, so each test changes only what it is
// about. Adverts must be loaded again after each show, which is why some tests let whole seconds
// pass.
class EnergyBalloon : public AdsScene {
public:
    EnergyBalloon() {
        shop = engine.CreateGameObject("Shop")->AddComponent<Shop::Logic::ShopFeature>();
        shop->starterPackShown = true;
        energy = engine.CreateGameObject("Energy")->AddComponent<Energy::EnergyFeature>();
        energy->settings.energyForAd = {12, 20};
        // Well above 15, so the frames that load the adverts below cannot show a balloon before
        // the test spends anything.
        energy->energy = 40;
        platform::GameObject* root = engine.CreateGameObject("Balloons");
        balloons = root->AddComponent<Balloons::BalloonsFeature>();
        root->AddComponent<Balloons::BalloonsCommonLogic>();
        for (int i = 0; i < 2; ++i) {
            platform::GameObject* slot = engine.CreateGameObject("Balloon" + std::to_string(i));
            slot->SetParent(root);
            auto* refs = slot->AddComponent<BalloonRefs>();
            refs->btn = slot->AddComponent<platform::ui::Button>();
            refs->energyText = slot->AddComponent<platform::ui::Text>();
            balloons->balloons.push_back(refs);
        }
        // Added once both slots are in the list, so whenever it first looks at them they are
        // complete.
        root->AddComponent<Balloons::BalloonsWithEnergyLogic>();
        // Three days after the first start.
        time->firstStartGameTicks = StartTicks - 3 * TicksPerDay;
        LoadBoth();
    }
    // Spends energy down to the amount and runs the frame that sees it.
    void SpendTo(int32_t amount) {
        // The drop is seen by comparing with the energy of an earlier frame, so a starting amount
        // needs a call of its own before the amount under test.
        energy->energy = amount;
        Frame();
    }
    int OnShow() const {
        // Counts a slot only if it is active and holds an energy balloon; an item balloon, or an
        // energy balloon kept in an inactive slot, adds nothing.
        int count = 0;
        for (const BalloonRefs* refs : balloons->balloons)
            count += refs->isActive && refs->Holds(EnumBalloonType::Energy);
        return count;
    }
    void WatchFromTheWindow() {
        // Starts the same placement as a tap on the balloon, but without pressing one. Six frames
        // cover the three the show stays on screen.
        ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, true);
        Frames(6);
    }

    Shop::Logic::ShopFeature* shop = nullptr;
    Energy::EnergyFeature* energy = nullptr;
    Balloons::BalloonsFeature* balloons = nullptr;
};

} // namespace

TEST(EnergyBalloonConditions, ABalloonFollowsASpendToFifteenOrLessOnALaterDayForANonPayer) {
    struct Case {
        const char* name;
        int32_t from, to;
        int firstStartDaysAgo;
        bool payer;
        bool starterPackShown;
        bool shown;
    };
    // The first two rows sit on either side of the limit of 15. In the third the energy ends at 9,
    // below the limit, but by rising. The last three make the same drop from 16 to 2 and break one
    // condition each.
    const Case cases[] = {
        {"16 to 15", 16, 15, 3, false, true, true},
        {"17 to 16", 17, 16, 3, false, true, false},
        {"energy rises", 5, 9, 3, false, true, false},
        {"first day of play", 16, 2, 0, false, true, false},
        {"payer", 16, 2, 3, true, true, false},
        {"starter pack not shown yet", 16, 2, 3, false, false, false},
    };
    for (const Case& c : cases) {
        // The fixture is abstract until TestBody is defined. A new object per case gives each its
        // own engine and slots, so a balloon or a purchase of one case cannot reach the next.
        struct Run : EnergyBalloon {
            void TestBody() override {}
        } run;
        // Counted from the clock's present time, which the loading has already moved on. With 0
        // days the first start is this very moment, hence the first day of play.
        run.time->firstStartGameTicks = run.time->now - c.firstStartDaysAgo * TicksPerDay;
        // The energy before the frame of the change, set while no balloon can show.
        run.shop->starterPackShown = false;
        // In the third case this goes from 40 to 5, itself a spend to below 15; with the starter
        // pack flag on it would show a balloon before the change under test.
        run.SpendTo(c.from);
        run.shop->starterPackShown = c.starterPackShown;
        if (c.payer)
            run.Buy(EnumProduct::EmeraldsPack1);
        run.SpendTo(c.to);
        EXPECT_EQ(run.OnShow(), c.shown ? 1 : 0) << c.name;
        if (c.shown) {
            EXPECT_EQ(run.balloons->balloons[0]->energyText->text, "12") << "the video's energy";
            // Shown at the top of the zone; the pool lets it fall from the frame it is shown in.
            EXPECT_GE(run.balloons->balloons[0]->data->heightPercent, 99.0f);
        }
    }
}

TEST_F(EnergyBalloon, OneBalloonADayWhetherItWasPoppedOrNot) {
    SpendTo(10);
    ASSERT_EQ(OnShow(), 1);
    SpendTo(5);
    EXPECT_EQ(OnShow(), 1) << "one at a time";
    WatchFromTheWindow();
    EXPECT_EQ(OnShow(), 0) << "a paid video of the energy window pops it";
    SpendTo(4);
    EXPECT_EQ(OnShow(), 0) << "not again the same day";
    // The clock starts at 08:00, so a shift of exactly one day lands at about the same hour of the
    // next date.
    time->timeShiftTicks += TicksPerDay;
    Frames(2, 1.0); // the next video loads
    SpendTo(3);
    EXPECT_EQ(OnShow(), 1) << "the next day";
}

TEST_F(EnergyBalloon, TappingItStartsTheVideoWhichPopsItOnlyWhenWatched) {
    SpendTo(10);
    BalloonRefs& balloon = *balloons->balloons[0];
    ASSERT_TRUE(balloon.isActive);

    service.SetShowOutcome(AdType::Rewarded, AdShowOutcome::ClosedEarly);
    balloon.btn->onClick.Invoke();
    EXPECT_EQ(AdsFeature::LastAdPlacement, EnumAdPlacementType::GetMoreEnergy);
    EXPECT_EQ(balloons->balloonPressed, &balloon);
    Frames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "closed"}));
    EXPECT_TRUE(balloon.isActive) << "a video closed early leaves it";

    // The first show used up the loaded video and a load takes a second. Without this wait the
    // drag check below would pass merely because there was nothing to show.
    Frames(2, 1.0);
    service.SetShowOutcome(AdType::Rewarded, AdShowOutcome::Watched);
    balloon.isDragging = true;
    balloon.btn->onClick.Invoke();
    EXPECT_FALSE(service.Showing().has_value()) << "no video while it is dragged";
    balloon.isDragging = false;
    balloon.btn->onClick.Invoke();
    Frames(6);
    EXPECT_FALSE(balloon.isActive) << "popped once paid";
}

TEST_F(EnergyBalloon, AnItemBalloonInTheTappedSlotIsNotPopped) {
    SpendTo(10);
    BalloonRefs& tapped = *balloons->balloons[0];
    tapped.btn->onClick.Invoke();
    Frames(6);
    ASSERT_FALSE(tapped.isActive);
    // An item balloon takes the slot; energy spent the next day shows an energy balloon in the other one.
    auto item = std::make_shared<Balloons::Data::BalloonData>();
    item->type = EnumBalloonType::Item;
    item->heightPercent = 100;
    // The item goes straight into the slot that was tapped, without the pool. The video watched
    // below must therefore pick its balloon by what a slot holds, not by which slot was pressed
    // last.
    tapped.data = item;
    tapped.isActive = true;
    time->timeShiftTicks += TicksPerDay;
    Frame();
    Frames(2, 1.0);
    SpendTo(9);
    ASSERT_TRUE(balloons->balloons[1]->isActive);
    WatchFromTheWindow();
    EXPECT_TRUE(tapped.isActive) << "the item balloon stays";
    EXPECT_FALSE(balloons->balloons[1]->isActive) << "the energy balloon pops";
}

TEST_F(EnergyBalloon, ABalloonKeptInItsSlotComesBackWhenAVideoIsLoaded) {
    auto saved = std::make_shared<Balloons::Data::BalloonData>();
    saved->type = EnumBalloonType::Energy;
    balloons->balloons[1]->data = saved;
    balloons->balloons[1]->isActive = false;
    // Raised by hand with no spend and no frame after it, so the handler has to bring the balloon
    // back at once; the clock has not moved either, which makes the exact comparison of ticks
    // possible.
    ads->OnLoaded.Invoke();
    EXPECT_TRUE(balloons->balloons[1]->isActive);
    EXPECT_EQ(balloons->showEnergyBalloonTicks, time->now);
}
