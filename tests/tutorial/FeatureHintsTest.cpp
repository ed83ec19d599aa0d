// The hints that start their own steps: the apple and bean hints with their start conditions, their
// completion by anything eaten and the cover they leave behind; the energy-lottery steps around the
// energy-required pop-up and the lottery window; the chest hint of a DropFromChest step.
#include "tutorial/TutorialTestSupport.h"

#include "items/data/ItemSpawnData.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/View.h"
#include "views/ViewRefs.h"

#include <string>

namespace tutorialtest {
namespace {

using Views::Data::EnumView;

// Cases fill these fields by position, so a new field belongs at the end. The defaults describe an
// unhindered board whose hint is expected not to start.
struct ConsumeCase {
    const char* name;
    std::vector<Placed> layout;
    // A step running before the hint looks.
    EnumTutorialStep running = EnumTutorialStep::None;
    bool storageOpen = false;
    bool complete = false;
    // A case that omits this expects no start, so each positive case has to spell out every field
    // before it.
    bool starts = false;
};

// The lottery and chest tests build on this fixture too, for its feature accessors; they call
// Start themselves instead of Arrange.
class ConsumeHints : public TutorialTest {
public:
    // Brings the board to the moment the hint decides. The step passed in is the one under test,
    // and it is restored as already complete when the case asks for that.
    void Arrange(const ConsumeCase& c, EnumTutorialStep step) {
        Restored restored;
        if (c.complete)
            restored.completeSteps = {step};
        // The authored list stays empty: only the hints under test start steps.
        Start({}, TutorialSettings{}, restored);
        // The open storage and the running step are in place before the items spawn, so no frame
        // can show the hint an item without the thing meant to hold it back.
        if (c.storageOpen)
            Views().active.insert(EnumView::Storage);
        if (c.running != EnumTutorialStep::None)
            Tutorial().SetStep(c.running, EnumTutorialStepType::Dialog);
        for (const Placed& item : c.layout)
            Spawn(item, EnumItemSpawnReason::Generator);
        Frames(2);
    }
    // The result is dereferenced directly, so the scene must already hold the feature when this is
    // called.
    Energy::EnergyFeature& Energy() const { return *engine.FindObjectOfType<Energy::EnergyFeature>(true); }
    Experience::ExperienceFeature& Experience() const {
        return *engine.FindObjectOfType<Experience::ExperienceFeature>(true);
    }
};

class AppleStart : public ConsumeHints, public ::testing::WithParamInterface<ConsumeCase> {};

TEST_P(AppleStart, StartsOnlyForAnOpenedAppleOfTheTopLevelWhileNothingRuns) {
    const ConsumeCase& c = GetParam();
    Arrange(c, EnumTutorialStep::ConsumeApple);
    // Comparing two booleans checks both directions: with starts false, any other current step
    // passes, such as the dialog that keeps running in AnotherStepRuns.
    EXPECT_EQ(Tutorial().currentStep == EnumTutorialStep::ConsumeApple, c.starts);
    EXPECT_EQ(Tutorial().applesCover->isActive, c.starts);
    if (c.starts) {
        ItemRefs* apple = At({2, 2});
        // The step must hold the very item on the board, because the cover flag and the move lock
        // below are set on that item's record.
        EXPECT_EQ(Tutorial().apple, apple);
        EXPECT_TRUE(apple->record->isOverCover);
        EXPECT_TRUE(apple->record->movingDisabled);
    }
}

// Every refused case differs from TopLevelOpened in one respect. LowerLevel, for example, has the
// same opened apple in the same cell, but at level 2 instead of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppleStart,
    ::testing::Values(ConsumeCase{"TopLevelOpened", {{EnumItemType::Apple, 3, {2, 2}}}, {}, false, false, true},
                      ConsumeCase{"LowerLevel", {{EnumItemType::Apple, 2, {2, 2}}}},
                      ConsumeCase{"Locked", {{EnumItemType::Apple, 3, {2, 2}, EnumItemAccessState::Locked}}},
                      ConsumeCase{
                          "AnotherStepRuns", {{EnumItemType::Apple, 3, {2, 2}}}, EnumTutorialStep::DialogAboutDragons},
                      ConsumeCase{"StorageOpen", {{EnumItemType::Apple, 3, {2, 2}}}, {}, true},
                      ConsumeCase{"AlreadyComplete", {{EnumItemType::Apple, 3, {2, 2}}}, {}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

class BeanStart : public ConsumeHints, public ::testing::WithParamInterface<ConsumeCase> {};

TEST_P(BeanStart, StartsForAnOpenedLevelFiveBeanWhateverStepRuns) {
    const ConsumeCase& c = GetParam();
    Arrange(c, EnumTutorialStep::ConsumeBean);
    // Unlike the apple, a bean takes over from a running step: in ReplacesARunningStep the dialog
    // is current before the bean spawns, and ConsumeBean is current two frames later.
    EXPECT_EQ(Tutorial().currentStep == EnumTutorialStep::ConsumeBean, c.starts);
    EXPECT_EQ(Tutorial().beansCover->isActive, c.starts);
    if (c.starts)
        EXPECT_EQ(Tutorial().bean, At({2, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeanStart,
    ::testing::Values(ConsumeCase{"LevelFiveOpened", {{EnumItemType::Bean, 5, {2, 2}}}, {}, false, false, true},
                      ConsumeCase{"ReplacesARunningStep",
                                  {{EnumItemType::Bean, 5, {2, 2}}},
                                  EnumTutorialStep::DialogAboutDragons,
                                  false,
                                  false,
                                  true},
                      ConsumeCase{"LevelFour", {{EnumItemType::Bean, 4, {2, 2}}}},
                      ConsumeCase{"Locked", {{EnumItemType::Bean, 5, {2, 2}, EnumItemAccessState::Locked}}},
                      ConsumeCase{"StorageOpen", {{EnumItemType::Bean, 5, {2, 2}}}, {}, true},
                      ConsumeCase{"AlreadyComplete", {{EnumItemType::Bean, 5, {2, 2}}}, {}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsumeHints, AnythingEatenForExperienceCompletesTheAppleStepAndTheCoverLetsTheCellGo) {
    Arrange({"", {{EnumItemType::Apple, 3, {2, 2}}}}, EnumTutorialStep::ConsumeApple);
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::ConsumeApple);
    // Experience from a quest must leave the step running; the category of the change decides, not
    // the gain itself.
    Experience().OnExperienceChanged.Invoke(
        {"quest", Experience::Data::EnumExperienceChangeCategory::Quest, 5, std::nullopt});
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::ConsumeApple));
    // The item named here is a Herb, not the apple on the board, so the completion cannot depend
    // on which item was eaten.
    Experience().OnExperienceChanged.Invoke(
        {"Herb", Experience::Data::EnumExperienceChangeCategory::ConsumeItem, 1, std::nullopt});
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::ConsumeApple));
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
    // Completion clears the current step at once, but the item's flags are checked after one more
    // frame, while the cover itself is still active.
    Frame();
    ItemRefs* apple = At({2, 2});
    EXPECT_FALSE(apple->record->isOverCover);
    EXPECT_FALSE(apple->record->movingDisabled);
    // The cover counts as shown a little longer, then the hint is over for good.
    EXPECT_TRUE(Tutorial().applesCover->isActive);
    Frames(30);
    EXPECT_FALSE(Tutorial().applesCover->isActive);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
}

TEST_F(ConsumeHints, AnythingEatenForEnergyCompletesTheBeanStepEvenBeforeItRan) {
    // The empty case has a null name, which Arrange never reads. With no bean on the board the
    // step has not run when the events arrive.
    Arrange({}, EnumTutorialStep::ConsumeBean);
    Energy().OnEnergyChanged.Invoke(std::make_shared<Energy::Data::EnergyTransaction>(
        "lottery", Energy::Data::EnumEnergyChangeCategory::Lottery, 5, true));
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::ConsumeBean));
    Energy().OnEnergyChanged.Invoke(std::make_shared<Energy::Data::EnergyTransaction>(
        "Bean", Energy::Data::EnumEnergyChangeCategory::ConsumeItem, 5, true));
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::ConsumeBean));
    // This bean would start the step in LevelFiveOpened; here the earlier completion keeps it from
    // starting.
    Spawn({EnumItemType::Bean, 5, {2, 2}}, EnumItemSpawnReason::Generator);
    Frames(2);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
}

// The delay of the bean's destruction: at once, or with its view still going for a second.
class BeanLeaves : public ConsumeHints, public ::testing::WithParamInterface<float> {};

TEST_P(BeanLeaves, ABeanThatLeavesTheBoardEndsItsStepInsteadOfHoldingIt) {
    Arrange({"", {{EnumItemType::Bean, 5, {2, 2}}}}, EnumTutorialStep::ConsumeBean);
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::ConsumeBean);
    Items().DestroyItem(At({2, 2}), GetParam());
    Frames(3);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
    // The step's pointer has to go with the item, or it would keep pointing at a bean that has
    // left the board.
    EXPECT_EQ(Tutorial().bean, nullptr);
    // Losing the bean is not eating it. A completed step never starts again, so counting this as
    // complete would cost the player the hint for later beans.
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::ConsumeBean));
}

INSTANTIATE_TEST_SUITE_P(Delays, BeanLeaves, ::testing::Values(0.0f, 1.0f));

// --- the energy lottery ---

struct LotteryCase {
    const char* name;
    int32_t lotteryPlayedCount = 0;
    bool starterPackInstead = false;
    // The gift step, not the claim step, is the one restored as complete: having finished the
    // later step also blocks the earlier one.
    bool giftComplete = false;
    bool starts = false;
};

class LotteryStart : public ConsumeHints, public ::testing::WithParamInterface<LotteryCase> {};

TEST_P(LotteryStart, ClosingTheEnergyRequiredPopupStartsTheClaimStepOnlyBeforeTheFirstLottery) {
    const LotteryCase& c = GetParam();
    Restored restored;
    if (c.giftComplete)
        restored.completeSteps = {EnumTutorialStep::TakeEnergyLotteryGift};
    Start({}, TutorialSettings{}, restored);
    Energy().lotteryPlayedCount = c.lotteryPlayedCount;
    engine.FindObjectOfType<Shop::Logic::ShopFeature>(true)->settings.showStarterPackInsteadOfLottery =
        c.starterPackInstead;
    Views::ViewRefs& popup = *Tutorial().energyRequiredPopup->view;
    // The popup stays open for one frame first, so the next frame sees it close rather than a
    // popup that was never open.
    popup.isActive = true;
    Frame();
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
    popup.isActive = false;
    Frame();
    // Step, energy screen and hint go together: either all three appear in the frame after the
    // close, or none does.
    EXPECT_EQ(Tutorial().currentStep == EnumTutorialStep::ClaimEnergyLottery, c.starts);
    EXPECT_EQ(Views().IsActive(EnumView::GetMoreEnergy), c.starts);
    EXPECT_EQ(Tutorial().hintClaimLottary->isActive, c.starts);
}

// PlayedOnce shows the limit: a count of 0 starts the step, a count of 1 already does not.
INSTANTIATE_TEST_SUITE_P(Cases, LotteryStart,
                         ::testing::Values(LotteryCase{"NeverPlayed", 0, false, false, true},
                                           LotteryCase{"PlayedOnce", 1}, LotteryCase{"StarterPackInstead", 0, true},
                                           LotteryCase{"GiftStepComplete", 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsumeHints, TheLotteryWindowLeadsToTheGiftStepWhichEndsOncePlayed) {
    Start({}, TutorialSettings{});
    // The claim step is set directly, so this test does not depend on the popup's path into it.
    Tutorial().SetStep(EnumTutorialStep::ClaimEnergyLottery, EnumTutorialStepType::ClaimEnergyLottery);
    Frame();
    Views().SetActive(EnumView::Lottery, true);
    Frame();
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::TakeEnergyLotteryGift);
    // A further frame with the lottery still unplayed shows that the gift step waits, rather than
    // ending by itself after one frame.
    Frame();
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::TakeEnergyLotteryGift);
    EXPECT_FALSE(Tutorial().hintClaimLottary->isActive);
    // Setting the flag by hand stands for a played lottery; the next frame both records the gift
    // step as complete and clears it.
    Energy().lotteryWasPlayedAtLastViewOpen = true;
    Frame();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::TakeEnergyLotteryGift));
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
}

TEST_F(ConsumeHints, ASavedLotteryStepIsClearedWithItsTypeAtStart) {
    // The restored values are the completed steps, the interrupted step and its type. Step and
    // type must both be cleared, since a type left behind would still describe a step that is
    // gone.
    Start({}, TutorialSettings{},
          {{}, EnumTutorialStep::TakeEnergyLotteryGift, EnumTutorialStepType::TakeEnergyLotteryGift});
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
    EXPECT_EQ(Tutorial().currentStepType, EnumTutorialStepType::None);
}

// --- the chest ---

TEST_F(ConsumeHints, ADropFromChestStepShowsTheChestHintOnlyWhenTheBoardHasRoom) {
    Start({}, TutorialSettings{});
    Tutorial().SetStep(EnumTutorialStep::DropFromChest, EnumTutorialStepType::DropFromChest);
    Frame();
    EXPECT_TRUE(Views().IsActive(EnumView::DropFromChestHint));
    // Clearing the step takes the hint down within a frame, so the last check below starts from a
    // hidden hint.
    Tutorial().SetStep(EnumTutorialStep::None, EnumTutorialStepType::None);
    Frame();
    EXPECT_FALSE(Views().IsActive(EnumView::DropFromChestHint));

    // One herb for each cell of the main board, 7 columns by 9 rows, makes 63 items and leaves no
    // room for a drop.
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 9; ++y)
            Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
                std::make_shared<Items::Data::ItemData>(ItemTypeAndLevel(EnumItemType::Herb, 1),
                                                        Items::Data::EnumField::Main, Common::Vec2Int{x, y},
                                                        EnumItemAccessState::Opened),
                EnumItemSpawnReason::Generator, 0.0f));
    Frames(3);
    // Without a board proven full, the missing hint below would say nothing about room.
    ASSERT_EQ(Items().GetFreeCellsCount(Items::Data::EnumField::Main), 0);
    // A different step of the same type is used here; with free cells that type brought up the
    // hint above.
    Tutorial().SetStep(EnumTutorialStep::SubscriptionDropFromChest, EnumTutorialStepType::DropFromChest);
    Frame();
    EXPECT_FALSE(Views().IsActive(EnumView::DropFromChestHint));
}

} // namespace
} // namespace tutorialtest
