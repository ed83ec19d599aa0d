// The event widgets: the ladder bar's arithmetic over tables (slots, which step each slot draws, the stars
// fill, the scroll target), the bar as drawn for a ladder part paid, wholly paid and scrolled to, the task
// card's rows, and RewardBarsLogic drawing the bars of the event set up last and opening its tasks window.
#include "events/game-events/GameEventsTestSupport.h"

#include "events/bakery/views/BakeryTaskRewardViewRefs.h"
#include "events/game-events/RewardBarsLogic.h"
#include "events/game-events/views/EventRewardsBarBuilder.h"
#include "events/game-events/views/EventRewardsBarLayout.h"
#include "events/game-events/views/EventRewardsBarRefs.h"
#include "events/game-events/views/EventTaskViewRefs.h"
#include "events/game-events/views/HeapRefs.h"

#include "views/ViewsTestSupport.h"
#include "views/components/MyButton.h"
#include "views/components/MyScrollRect.h"

#include "items/data/EnumItemType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using GameEvents::Data::EventRewardData;
using GameEvents::Data::EventRewardPtr;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using namespace GameEvents::Views;

// Makes a new object on each call, which matters because the tests compare steps by pointer: two
// calls with equal values give two different steps. The items are apples of level 1 upwards, so
// items = 3 gives levels 1, 2 and 3. Cost comes second here but last in the EventRewardData
// constructor.
EventRewardPtr Step(float id, int32_t cost, int items = 1, int32_t count = 1) {
    std::vector<ItemTypeAndLevel> rewards;
    for (int i = 0; i < items; ++i)
        rewards.push_back({EnumItemType::Apple, i + 1});
    return std::make_shared<EventRewardData>(id, rewards, count, cost);
}

// A ladder of five steps costing 10, 20, 30, 40 and 50 stars.
std::vector<EventRewardPtr> FiveSteps(int lastItems = 1) {
    // The ids run from 1 in ladder order, so a step's index is its id minus one; the slots test
    // relies on this to find the original of a copied step. lastItems above 1 gives the last step
    // several items, which the bar draws as a heap.
    return {Step(1, 10), Step(2, 20), Step(3, 30), Step(4, 40), Step(5, 50, lastItems)};
}

// --- Slots -------------------------------------------------------------------------------------------------

struct SlotsCase {
    std::string name;
    // Number of steps paid from the front of the ladder; it must not exceed the ladder's five, as
    // it is added to the begin iterator.
    size_t paid;
    // Index of the ladder step worked towards; -1 for none, -2 for a step without items.
    int next;
    // Expected both from RewardSlotsNeeded and as the size of the plan, so the two can't drift
    // apart.
    size_t slots;
};

class RewardSlotsTest : public ::testing::TestWithParam<SlotsCase> {};

// With two steps paid and the third next, the slots are 2 paid + 1 next + 2 later = 5. A next step
// without items counts as none, and then the later steps get no slots either: three paid leave 3
// slots, not 5.
TEST_P(RewardSlotsTest, NeedsOneSlotPerPaidStepTheNextStepAndEachLaterStep) {
    const SlotsCase& c = GetParam();
    const auto ladder = FiveSteps();
    // Copies the pointers, not the steps, so paid shares its objects with the ladder, while next
    // below is a separate object with the same values.
    std::vector<EventRewardPtr> paid(ladder.begin(), ladder.begin() + static_cast<long>(c.paid));
    EventRewardPtr next;
    if (c.next >= 0)
        next = std::make_shared<EventRewardData>(*ladder[static_cast<size_t>(c.next)]);
    else if (c.next == -2)
        next = std::make_shared<EventRewardData>(9.0f, std::vector<ItemTypeAndLevel>{}, 1, 10);
    EXPECT_EQ(RewardSlotsNeeded(ladder, paid.size(), next), c.slots);
    const auto plan = PlanRewardSlots(ladder, paid, next);
    // Has to be an ASSERT: the checks below index paid and plan by these counts, and a plan of the
    // wrong size could send them past the end.
    ASSERT_EQ(plan.size(), c.slots);
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].isComplete, i < c.paid) << "slot " << i;
        if (i < c.paid) {
            EXPECT_EQ(plan[i].step, paid[i]) << "a paid slot draws the paid step itself";
        }
    }
    // With all five paid there is no next step and plan[5] would lie past the end, so this block
    // runs only when a next step is drawn.
    if (HasNextStep(next)) {
        EXPECT_EQ(plan[c.paid].step, next) << "the next step is drawn as the same object";
        for (size_t i = c.paid + 1; i < plan.size(); ++i) {
            EXPECT_GT(plan[i].step->id, next->id);
            // Turns the id back into a ladder index, for example id 4 into ladder[3], to show that
            // the slot holds another object than the ladder does.
            EXPECT_NE(plan[i].step, ladder[static_cast<size_t>(plan[i].step->id) - 1]) << "later steps are copies";
        }
    }
}

// The last argument makes each case's name part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ladders, RewardSlotsTest,
                         ::testing::Values(SlotsCase{"NothingPaid", 0, 0, 5}, SlotsCase{"TwoPaid", 2, 2, 5},
                                           SlotsCase{"LastStepNext", 4, 4, 5}, SlotsCase{"AllPaid", 5, -1, 5},
                                           SlotsCase{"NextWithoutItems", 3, -2, 3}),
                         [](const auto& info) { return info.param.name; });

// --- Stars fill --------------------------------------------------------------------------------------------

struct FillCase {
    std::string name;
    size_t paid;
    // May be larger than required; the share of the next slot is then above one.
    int32_t visible;
    int32_t required; // 0: no next step
    float width;
};

class StarsFillTest : public ::testing::TestWithParam<FillCase> {};

// The width is offset + slot * paid + slot * visible / required, held between the minimum and the
// background width. The metrics are, in order, slot 200, offset 30, minimum 50 and background
// 1030. One paid step with 45 of 30 stars gives 30 + 200 + 300 = 530, so the share isn't cut at
// one slot; four paid with 90 of 30 would give 1430 and stops at 1030.
TEST_P(StarsFillTest, CoversThePaidSlotsAndTheVisibleShareOfTheNextWithinItsLimits) {
    const FillCase& c = GetParam();
    const StarsFillMetrics metrics{200, 30, 50, 1030};
    // A cost of 0 in the table stands for a null next step, for which the full background width is
    // expected whatever the star count.
    const EventRewardPtr next = c.required ? Step(1, c.required) : nullptr;
    EXPECT_FLOAT_EQ(StarsFillWidth(metrics, c.paid, c.visible, next), c.width);
}

INSTANTIATE_TEST_SUITE_P(Fills, StarsFillTest,
                         ::testing::Values(FillCase{"NoStarsKeepsTheMinimum", 0, 0, 10, 50},
                                           FillCase{"HalfOfTheFirstSlot", 0, 5, 10, 130},
                                           FillCase{"TwoPaidAndAThird", 2, 10, 30, 30 + 400 + 200.0f / 3},
                                           FillCase{"MoreStarsThanNeededPassTheSlot", 1, 45, 30, 530},
                                           FillCase{"NeverPastTheBackground", 4, 90, 30, 1030},
                                           FillCase{"NoNextStepIsFull", 5, 3, 0, 1030}),
                         [](const auto& info) { return info.param.name; });

// The minimum is a floor and is not added to the offset: with nothing paid and no stars the width
// is the offset of 80, already above the minimum of 50.
TEST(StarsFill, KeepsTheOffsetWhenItIsAboveTheMinimum) {
    EXPECT_FLOAT_EQ(StarsFillWidth({200, 80, 50, 1000}, 0, 0, Step(1, 10)), 80);
}

// --- Scroll target -----------------------------------------------------------------------------------------

TEST(ScrollTarget, IsTheSlotAfterTheNextStepOrTheLastSlot) {
    // The ladder stands in for the steps the slots draw. The next step is looked up by pointer, so
    // Step(3, 30) is not found although ladder[2] has the same id and cost.
    const auto ladder = FiveSteps();
    const auto next = ladder[2];
    EXPECT_EQ(ScrollTargetSlot(ladder, next), 3u) << "the slot after the one drawing the next step";
    EXPECT_EQ(ScrollTargetSlot(ladder, ladder[4]), 4u) << "the next step in the last slot is itself the target";
    EXPECT_EQ(ScrollTargetSlot(ladder, nullptr), 4u) << "without a next step, the last slot";
    EXPECT_EQ(ScrollTargetSlot(ladder, Step(3, 30)), std::nullopt) << "an equal step that no slot draws";
    // With no slots there is no last slot to fall back on, so the result is empty rather than
    // index 0.
    EXPECT_EQ(ScrollTargetSlot({}, nullptr), std::nullopt);
}

// --- The bar as drawn --------------------------------------------------------------------------------------

class EventRewardsBarTest : public viewstest::ViewsTest {
protected:
    EventRewardsBarTest() { bar = BuildEventRewardsBar(*canvas, "Bar", {800, 230}); }

    // Takes the bar through its calls in order: Initialize with the whole ladder, then the slots,
    // then the stars. Both drawing calls get the same paid and next, so that the slots and the
    // fill describe the same progress.
    void Draw(const std::vector<EventRewardPtr>& ladder, const std::vector<EventRewardPtr>& paid,
              const EventRewardPtr& next, int32_t visible) {
        bar->Initialize(nullptr, ladder, paid, next);
        bar->DrawRewards(paid, next);
        bar->DrawStarsProgress(paid, next, visible);
    }
    // A null reference counts as hidden, so an EXPECT_FALSE on it also passes when the object is
    // absent. Only the object's own flag is read; a hidden parent goes unnoticed.
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveSelf(); }
    float Width(const platform::Ref<platform::GameObject>& object) const {
        return platform::ui::RectTransform::RectSize(*object).x;
    }

    EventRewardsBarRefs* bar = nullptr;
};

TEST_F(EventRewardsBarTest, DrawsPaidStepsTickedAndGrayTheNextColouredAndTheHeapOfTheLastStep) {
    const auto ladder = FiveSteps(3);
    const std::vector<EventRewardPtr> paid{ladder[0], ladder[1]};
    // A copy, so that the pointer check on slot 2 tells the step passed as next from the ladder's
    // own third step.
    const auto next = std::make_shared<EventRewardData>(*ladder[2]);
    Draw(ladder, paid, next, 12);
    // The sizes are asserted before the fixed indexes below are used.
    ASSERT_EQ(bar->rewards.size(), 5u);
    ASSERT_EQ(bar->sections.size(), 5u);
    EXPECT_EQ(bar->SlotsDrawn(), 5u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Shown(bar->rewards[i]->checkMarkObj)) << i;
        EXPECT_TRUE(Shown(bar->rewards[i]->itemGrayObj)) << i;
        EXPECT_FALSE(Shown(bar->rewards[i]->itemColoredObj)) << i;
    }
    EXPECT_EQ(bar->rewards[2]->reward, next);
    EXPECT_FALSE(Shown(bar->rewards[2]->checkMarkObj));
    EXPECT_TRUE(Shown(bar->rewards[2]->itemColoredObj));
    // The fifth step pays three items: its slot shows no single item, the heap shows in colour.
    EXPECT_FALSE(Shown(bar->rewards[4]->itemColoredObj));
    EXPECT_TRUE(bar->heapRefs->GetGameObject().ActiveSelf());
    // IsActive goes with the coloured look rather than with being shown: it is false in the wholly
    // paid test, where the images carry the gray material, and true here, where they have none.
    EXPECT_TRUE(bar->heapRefs->IsActive());
    for (const auto& image : bar->heapRefs->images)
        EXPECT_EQ(image->material, nullptr);
    // Sections: the ones added are full, the last added closes the row.
    EXPECT_FLOAT_EQ(bar->sections[3]->GetComponent<SectionRefs>()->fillImage->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(bar->sections[4]->GetComponent<SectionRefs>()->fillImage->fillAmount, 0.2f);
    EXPECT_TRUE(Shown(bar->progressTextGroupParent));
    // The visible stars over the cost of the third step; the 10 and 20 of the paid steps are not
    // counted in.
    EXPECT_EQ(bar->progressText->text, "12/30");
    // Taken from the bar itself, so the expected widths below hold for any slot width the bar
    // works out.
    const float slot = bar->rectWidthPerReward;
    EXPECT_FLOAT_EQ(Width(bar->scrollContentRect), bar->scrollContentRectRightOffset + 5 * slot);
    EXPECT_FLOAT_EQ(Width(bar->starsProgressBarBackRect), bar->starsProgressBarBackRectRightOffset + 5 * slot);
    // Two paid slots and 12/30 = 0.4 of the third make 2.4 slots after the offset. slot is a float
    // and stands first, so the division is not an integer one, which would give 0.
    EXPECT_FLOAT_EQ(Width(bar->starsFillImageRect), bar->starsFillImageRectOffset + slot * 12 / 30 + 2 * slot);
}

TEST_F(EventRewardsBarTest, AWhollyPaidLadderHidesTheTextFillsTheBarAndGraysTheHeap) {
    const auto ladder = FiveSteps(3);
    // The ladder is passed as the paid steps too, and a null next step marks that nothing is left
    // to work towards.
    Draw(ladder, ladder, nullptr, 0);
    EXPECT_EQ(bar->SlotsDrawn(), 5u);
    EXPECT_FALSE(Shown(bar->progressTextGroupParent));
    // Without a next step the fill takes the whole background width, the same rule the
    // NoNextStepIsFull case checks in the arithmetic.
    EXPECT_FLOAT_EQ(Width(bar->starsFillImageRect), Width(bar->starsProgressBarBackRect));
    EXPECT_FALSE(bar->heapRefs->IsActive());
    for (const auto& image : bar->heapRefs->images)
        EXPECT_EQ(image->material, bar->heapRefs->grayMaterial);
    // Drawn again for a shorter part of the ladder, the bar keeps its slots.
    Draw(ladder, {}, std::make_shared<EventRewardData>(*ladder[3]), 0);
    EXPECT_EQ(bar->rewards.size(), 5u);
    // With nothing paid and the fourth step next, only steps four and five get slots: 0 + 1 + 1 =
    // 2. rewards still holds the five slots made before, so its size is not the number in use;
    // SlotsDrawn is.
    EXPECT_EQ(bar->SlotsDrawn(), 2u);
}

// The two steps differ in their count, 1 and 3; each has a single item and the same cost, so only
// the count can bring up the text.
TEST_F(EventRewardsBarTest, ShowsTheMultiplierOnlyAboveOne) {
    const std::vector<EventRewardPtr> ladder{Step(1, 10, 1, 1), Step(2, 10, 1, 3)};
    Draw(ladder, {}, std::make_shared<EventRewardData>(*ladder[0]), 0);
    EXPECT_FALSE(bar->rewards[0]->multiplierText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar->rewards[1]->multiplierText->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->rewards[1]->multiplierText->text, "x3");
}

TEST_F(EventRewardsBarTest, ScrollsToTheSlotAfterTheNextStepAndIgnoresAStepItDoesNotDraw) {
    const auto ladder = FiveSteps();
    // The pointer is kept because the scroll call must be given the very object that slot 0 draws.
    const auto next = std::make_shared<EventRewardData>(*ladder[0]);
    Draw(ladder, {}, next, 0);
    Frames(2);
    const float before = bar->scroll->HorizontalNormalizedPosition();
    // Same id and cost as the step in slot 0, but a new object, so the position must not move.
    bar->SetScrollToNextReward(Step(1, 10), 0);
    EXPECT_FLOAT_EQ(bar->scroll->HorizontalNormalizedPosition(), before) << "not the drawn object: nothing";
    bar->SetScrollToNextReward(next, 0);
    // The next step is in slot 0, so the target is the slot after it, index 1. With a delay of 0
    // the position is compared at once, with no frame in between.
    const float target = Common::MyScrollRect::ScrollToCenter(*bar->scroll, *bar->rewards[1]->rectToScrollTo,
                                                              platform::ui::Axis::Horizontal);
    EXPECT_NEAR(bar->scroll->HorizontalNormalizedPosition(), target, 1e-4);
    // The one-argument form jumps after 0.05 s of real time.
    Draw(ladder, {ladder[0], ladder[1], ladder[2]}, std::make_shared<EventRewardData>(*ladder[3]), 0);
    // The next step was made inside the Draw call and no pointer to it was kept, so it is taken
    // back from slot 3, which draws it after the three paid ones. The target is slot 4, the last.
    bar->SetScrollToNextReward(bar->rewards[3]->reward);
    // Read right after the call and before time passes, so it is the position from before the
    // delayed jump.
    const float waited = bar->scroll->HorizontalNormalizedPosition();
    // Twice the 0.05 s delay, so the jump has happened by the check. That check asks only for a
    // move to the right, not for an exact place.
    Wait(0.1);
    EXPECT_GT(bar->scroll->HorizontalNormalizedPosition(), waited);
}

// --- Task card ---------------------------------------------------------------------------------------------

class EventTaskCardTest : public viewstest::ViewsTest {
protected:
    EventTaskCardTest() { card = BuildEventTaskCard(*canvas, "Card", {900, 200}); }
    // Looks at the first row only and needs at least one, as front() on an empty container is
    // undefined.
    static bool RowShown(const EventTaskViewRefs::RewardRows& rows) {
        return rows.front()->GetGameObject().ActiveSelf();
    }
    EventTaskViewRefs* card = nullptr;
};

// One card is drawn twice and then emptied, so each step also checks that nothing of the draw
// before it remains.
TEST_F(EventTaskCardTest, ShowsTheRowsOfRewardsAboveZeroAndKeepsOneTask) {
    // The coins are left at their default, and the coins row is expected to be hidden.
    Bakery::Data::MenuTaskData order;
    order.stars = 5;
    order.experience = 3;
    // Both flags are false here and true in the second draw, so the test ties the complete marks
    // and the debug button to the pair, not to one flag each.
    card->Draw(order, false, "character_baker", "item", false);
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    EXPECT_TRUE(RowShown(card->starsRewards));
    EXPECT_EQ(card->starsRewards.front()->amountText->text, "+5");
    EXPECT_EQ(card->expRewards.front()->amountText->text, "+3");
    EXPECT_FALSE(RowShown(card->coinsRewards));
    EXPECT_FALSE(card->subCharacterImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->canBeCompleteObj->ActiveSelf());
    EXPECT_TRUE(card->cannotBeCompleteObj->ActiveSelf());
    EXPECT_FALSE(card->completeDebugBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card->taskData.has_value());

    // Only the coins are set, so the stars row shown by the first draw must be hidden again.
    Astronomy::Data::AstronomyTaskData task;
    task.coins = 7;
    card->Draw(task, true, "character_meg", "generator", "item", true);
    // The card holds the data of one task at a time: drawing the astronomy task drops the bakery
    // one.
    EXPECT_FALSE(card->taskData.has_value());
    EXPECT_TRUE(card->astronomyTaskData.has_value());
    EXPECT_TRUE(card->subCharacterImage->GetGameObject().ActiveSelf());
    // This overload takes three names where the bakery one takes two; the middle one becomes the
    // second picture, which the bakery draw keeps hidden.
    EXPECT_EQ(card->subCharacterImage->sprite, "generator");
    EXPECT_TRUE(RowShown(card->coinsRewards));
    EXPECT_FALSE(RowShown(card->starsRewards));
    EXPECT_TRUE(card->canBeCompleteObj->ActiveSelf());
    EXPECT_TRUE(card->completeDebugBtn->GetGameObject().ActiveSelf());

    // Hides the whole card and drops the task still held, here the astronomy one, as the bakery
    // data went with the second draw.
    card->DrawWithoutData();
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->astronomyTaskData.has_value());
}

// --- RewardBarsLogic ---------------------------------------------------------------------------------------

class RewardBarsLogicTest : public gameeventstest::GameEventsTest {
protected:
    // Call this before Setup, which needs the running event and both bars. The ladder is filled in
    // before the events start.
    void StartWithBars() {
        ladder = gameeventstest::MakeLadder({{1, 10}, {2, 20}, {3, 30}});
        StartEvents();
        platform::GameObject* root = engine->ActiveScene().CreateRoot("Bars");
        boardBar = BuildEventRewardsBar(*root, "Board", {800, 230});
        tasksBar = BuildEventRewardsBar(*root, "Tasks", {800, 230});
        Frames(2);
    }
    // Only the board bar can be chosen; the tasks bar is the same each time. Setup(tasksBar)
    // therefore passes one bar in both places, which leaves boardBar out altogether.
    void Setup(EventRewardsBarRefs* board) {
        Get<GameEvents::RewardBarsLogic>().Setup(&Event(), ::Views::Data::EnumView::BakeryTasks, board, tasksBar,
                                                 nullptr, Event().ladder);
    }
    testsupport::FakeViews& Screens() { return Get<testsupport::FakeViews>(); }

    EventRewardsBarRefs* boardBar = nullptr;
    EventRewardsBarRefs* tasksBar = nullptr;
};

TEST_F(RewardBarsLogicTest, DrawsBothBarsWhenTheStepOrTheVisibleStarsChange) {
    StartWithBars();
    // The field is switched to the bakery before the bars are set up and the first frame runs.
    Board().ChangeField(Items::Data::EnumField::Bakery);
    Setup(boardBar);
    Frame();
    // Stops the test on a null step; the loop below compares it by pointer with what each bar's
    // first slot draws.
    ASSERT_TRUE(Event().NextReward());
    for (EventRewardsBarRefs* bar : {boardBar, tasksBar}) {
        // Nothing is paid, so the three slots are the next step and the two after it.
        EXPECT_EQ(bar->SlotsDrawn(), 3u);
        EXPECT_EQ(bar->rewards[0]->reward, Event().NextReward());
        EXPECT_EQ(bar->progressText->text, "0/10");
    }
    // Only the visible stars change; the next step stays the first one, so the text goes from 0/10
    // to 4/10 after a frame with no new Setup.
    Event().SetStarsVisible(4);
    Frame();
    EXPECT_EQ(boardBar->progressText->text, "4/10");
    EXPECT_EQ(tasksBar->progressText->text, "4/10");
}

// The clicks are invoked directly and checked at once, so the window has to open within the click
// itself, without a frame.
TEST_F(RewardBarsLogicTest, TheBoardBarOpensTheTasksWindowOfTheEventSetUpLast) {
    StartWithBars();
    Setup(boardBar);
    boardBar->scrollBtn->onClick.Invoke();
    EXPECT_TRUE(Screens().IsActive(::Views::Data::EnumView::BakeryTasks));
    // Closes the window by hand; left open from the first click, it would make the check on the
    // old bar fail whatever that bar did.
    Screens().SetActive(::Views::Data::EnumView::BakeryTasks, false);
    Setup(tasksBar);
    boardBar->scrollBtn->onClick.Invoke();
    EXPECT_FALSE(Screens().IsActive(::Views::Data::EnumView::BakeryTasks)) << "the first bar is let go";
    tasksBar->scrollBtn->onClick.Invoke();
    // Shows that the silence of the old bar comes from the second Setup and not from the window
    // being unable to open again.
    EXPECT_TRUE(Screens().IsActive(::Views::Data::EnumView::BakeryTasks));
}

} // namespace
