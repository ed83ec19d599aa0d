/*
 * Drops a gnome on a waiting caldron and checks how the gnome's boost minutes are spent on the
 * target's cooldown or cooking. Time is taken off by moving the target's stamps back, so each test
 * first stamps a known moment and compares against it. What remains of the boost stays with the
 * gnome for its next drop, and at zero the gnome leaves the board.
 */
#include "items/SpecialsTestSupport.h"

#include "items/logic/GnomesLogic.h"
#include "items/logic/SpecialItemsBuilder.h"
#include "items/refs/CellRefs.h"

#include <gtest/gtest.h>

namespace {

using namespace specialstest;
using Audio::Data::EnumSound;
using Items::Logic::GnomesLogic;

constexpr int64_t Minute = GnomesLogic::TicksPerMinute;
constexpr int64_t Used = 638'000'000'000'000'000;

class GnomesLogicTest : public SpecialsTest {
protected:
    void SetUp() override {
        StartWith(SpecialSettings(), [](platform::Scene& scene) { Items::BuildSpecialItems(scene); });
        gnome = Queue(EnumItemType::Gnome, 1, {0, 0});
        target = Queue(EnumItemType::Caldron, 1, {1, 0});
        Frames(2);
        // Taking the sounds queued so far leaves each test with those of its own drops.
        TakeSounds();
    }

    // The target waits this long; its clocks were stamped at Used.
    void Waiting(float cooldownMinutes, float cookSeconds = 0.0f) {
        // The cooldown is set in the item's data but the remaining cooking seconds in the record
        // of its view, so the target must already have a view when this runs.
        target->cooldownTimeLeftInMinutes = cooldownMinutes;
        target->lastUseTicks = Used;
        target->startCookRecipeTicks = cookSeconds > 0.0f ? Used : 0;
        ViewAt({1, 0})->record->cookRecipeSecondsLeft = cookSeconds;
    }

    std::shared_ptr<ItemData> gnome;
    std::shared_ptr<ItemData> target;
};

TEST_F(GnomesLogicTest, AGnomeGetsItsLevelsBoostAndAHigherLevelTakesTheLastEntry) {
    EXPECT_FLOAT_EQ(gnome->cooldownBoostTimeLeft, 30.0f);
    EXPECT_FLOAT_EQ(gnome->maxCooldownBoostTime, 30.0f);
    auto high = Queue(EnumItemType::Gnome, 3, {2, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(high->maxCooldownBoostTime, 60.0f);
    EXPECT_FLOAT_EQ(high->cooldownBoostTimeLeft, 60.0f);
}

TEST_F(GnomesLogicTest, EndsACooldownKeepsTheRestAndDisappearsWhenTheBoostIsSpent) {
    // 30 minutes of boost against 20 of cooldown: 20 go off the stamp and 10 stay in the gnome.
    Waiting(20.0f);
    auto first = Drop(gnome, target);
    Frame();
    EXPECT_TRUE(first->noNeedToSwap);
    EXPECT_FLOAT_EQ(gnome->cooldownBoostTimeLeft, 10.0f);
    EXPECT_EQ(target->lastUseTicks, Used - 20 * Minute);
    EXPECT_EQ(target->startCookRecipeTicks, 0) << "an item that does not cook keeps its unset cooking stamp";
    EXPECT_EQ(TakeSounds(), std::vector<EnumSound>{EnumSound::GnomeUse});
    ASSERT_NE(ViewAt({0, 0}), nullptr);

    // The target is stamped afresh, so this drop is measured from Used again: the 10 minutes left
    // all go off a 45-minute wait and the boost ends at zero.
    Waiting(45.0f);
    Drop(gnome, target);
    Frames(2);
    EXPECT_LE(gnome->cooldownBoostTimeLeft, 0.0f);
    EXPECT_EQ(target->lastUseTicks, Used - 10 * Minute);
    EXPECT_EQ(TakeSounds(), std::vector<EnumSound>{EnumSound::GnomeDisappear});
    EXPECT_EQ(ViewAt({0, 0}), nullptr);
}

TEST_F(GnomesLogicTest, ShortensCookingWhenTheItemDoesNotCoolDown) {
    // 600 seconds are 10 minutes, so 30 minus 10 leaves 20. Both stamps move back, not the cooking
    // one alone.
    Waiting(0.0f, 600.0f);
    Drop(gnome, target);
    Frame();
    EXPECT_FLOAT_EQ(gnome->cooldownBoostTimeLeft, 20.0f);
    EXPECT_EQ(target->startCookRecipeTicks, Used - 10 * Minute);
    EXPECT_EQ(target->lastUseTicks, Used - 10 * Minute);
}

TEST_F(GnomesLogicTest, LeavesDropsItDoesNotServeToTheOrdinaryHandling) {
    struct Case {
        const char* name;
        bool gnomeDragged;
        float cooldown;
    };
    // Neither case spends any boost, so the second can still expect the full 30 minutes.
    for (const Case& c :
         {Case{"a target that waits for nothing", true, 0.0f}, Case{"the gnome as the target", false, 20.0f}}) {
        SCOPED_TRACE(c.name);
        Waiting(c.cooldown);
        auto result = c.gnomeDragged ? Drop(gnome, target) : Drop(target, gnome);
        Frames(3);
        EXPECT_FALSE(result->noNeedToSwap);
        EXPECT_FLOAT_EQ(gnome->cooldownBoostTimeLeft, 30.0f);
        EXPECT_EQ(target->lastUseTicks, Used);
        EXPECT_TRUE(TakeSounds().empty());
    }
}

TEST_F(GnomesLogicTest, DrawsTheBoostBarAndTheSelectedGnomesTimer) {
    // 20 of 30 minutes are spent, so a third is left: the fill is 1/3, the timer reads 10:00 and
    // its bar is a third of 130 wide.
    Waiting(20.0f);
    Drop(gnome, target);
    Frame();
    Items::Refs::ItemRefs* view = ViewAt({0, 0});
    ASSERT_TRUE(view->boostObj);
    EXPECT_TRUE(view->boostObj->ActiveSelf());
    EXPECT_NEAR(view->boostFillImage->fillAmount, 1.0f / 3.0f, 1e-5);

    Items::Refs::CellRefs* cell = Items().GetCell(EnumField::Main, {0, 0});
    EXPECT_FALSE(cell->timerObj->ActiveSelf());
    Items().selectedCell = cell;
    Frame();
    EXPECT_TRUE(cell->timerObj->ActiveSelf());
    EXPECT_EQ(cell->timerLeft->text, "10:00");
    EXPECT_NEAR(cell->timerFillImage->GetTransform().size.x, 130.0f / 3.0f, 1e-3);
}

TEST(GnomesTimerText, ShowsHoursOnlyFromOneHourOn) {
    struct Case {
        float minutes;
        const char* text;
    };
    // 59.99 minutes are 59 minutes and 59.4 seconds; the fraction is cut, not rounded up to the
    // hour. 125.25 minutes are 2 hours, 5 minutes and 15 seconds.
    for (const Case& c : {Case{0.0f, "00:00"}, Case{10.5f, "10:30"}, Case{59.99f, "59:59"}, Case{60.0f, "01:00:00"},
                          Case{125.25f, "02:05:15"}}) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(GnomesLogic::TimerText(c.minutes), c.text);
    }
}

} // namespace
