// The hints on the board: the cover follows the step type and takes every touch but the hinted cells', the
// match hint's two items, the use hint's generator, the hint after a merge refused for a locked twin, the
// pop-up of a merge refused for the player level, and the pairs the idle shake picks.
#include "tutorial/TutorialTestSupport.h"

#include "items/data/MatchResult.h"
#include "tutorial/ItemsShakeHintLogic.h"
#include "tutorial/TutorialItemsRule.h"
#include "views/ViewRefs.h"

#include "core/localization/Loc.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/Text.h"

#include <string>

namespace tutorialtest {
namespace {

using Items::Data::MatchResult;
using Views::Data::EnumView;

// A pair of Elixirs one above the other, the second one locked, and a Herb that takes part in no
// merge. The Herb serves as the cell that must stay covered, and the pair as the merge to be
// hinted.
const std::vector<Placed> TwinsLayout = {{EnumItemType::Elixir, 1, {1, 3}},
                                         {EnumItemType::Elixir, 1, {1, 4}, EnumItemAccessState::Locked},
                                         {EnumItemType::Herb, 1, {3, 3}}};

// Gives (-1, -1), a position off the board, for a null item or one without data. A comparison with
// an expected cell then fails as an ordinary mismatch and does not crash the test.
Common::Vec2Int CellOf(const ItemRefs* item) {
    return item && item->record->data ? item->record->data->position : Common::Vec2Int{-1, -1};
}

// `from` and `to` are the types of two steps set one after the other, and `coverAfter` is the
// state of the cover once the second has run for a frame.
struct CoverCase {
    const char* name;
    EnumTutorialStepType from;
    EnumTutorialStepType to;
    bool coverAfter;
};

class Cover : public TutorialTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Cover, FollowsTheRunningStepTypeAndACustomTypeKeepsWhatTheTypeBeforeLeft) {
    const CoverCase& c = GetParam();
    TutorialSettings settings;
    // Types without a hint logic of their own, so that no hint ends the step it is handed.
    settings.tutorialsWithFieldCover = {EnumTutorialStepType::Match, EnumTutorialStepType::MatchWithLockedFirst};
    // A custom type leaves the cover to its own hint, so switching to it must neither show nor
    // hide the cover.
    settings.tutorialsWithCustomFieldCover = {EnumTutorialStepType::OpenStorage};
    Start({}, settings);
    Tutorial().SetStep(EnumTutorialStep::MatchElixirs1, c.from);
    // This frame lets the cover settle for the first type. Without it the second type would be set
    // before the first had any effect, and the custom cases would have nothing to inherit.
    Frame();
    Tutorial().SetStep(EnumTutorialStep::MatchElixirs2, c.to);
    Frame();
    EXPECT_EQ(Views().IsActive(EnumView::FieldCover), c.coverAfter);
}

// The two custom cases have the same target type and opposite outcomes: after Match the cover
// stays up, after Dialog it stays down. Together they show that the earlier state is kept and no
// fixed value is set.
INSTANTIATE_TEST_SUITE_P(
    Types, Cover,
    ::testing::Values(
        CoverCase{"CoveredToCovered", EnumTutorialStepType::Match, EnumTutorialStepType::MatchWithLockedFirst, true},
        CoverCase{"CoveredToUncovered", EnumTutorialStepType::Match, EnumTutorialStepType::Dialog, false},
        CoverCase{"CoveredToNone", EnumTutorialStepType::MatchWithLockedFirst, EnumTutorialStepType::None, false},
        CoverCase{"UncoveredToCovered", EnumTutorialStepType::Dialog, EnumTutorialStepType::Match, true},
        CoverCase{"CoveredToCustom", EnumTutorialStepType::Match, EnumTutorialStepType::OpenStorage, true},
        CoverCase{"UncoveredToCustom", EnumTutorialStepType::Dialog, EnumTutorialStepType::OpenStorage, false}),
    [](const auto& info) { return std::string(info.param.name); });

class BoardCover : public TutorialTest {};

TEST_F(BoardCover, WhileTheFirstMergeRunsOnlyTheTwoHintedCellsTakeTouches) {
    // The real screens are needed because the test sends rays through the interface and looks at
    // the object that is hit.
    StartWithScreens(TwinsLayout);
    Frames(20);
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::MatchCaldron1);
    platform::input::PointerRouter& router = platform::input::PointerRouter::Of(engine);
    for (Common::Vec2Int hinted : {Common::Vec2Int{1, 3}, Common::Vec2Int{1, 4}}) {
        Items::Refs::CellRefs* cell = Items().GetCell(*At(hinted)->record);
        // The ray must reach the cell's own tap catcher, so nothing of the cover may lie over the
        // centre of a hinted cell.
        EXPECT_EQ(router.Raycast(Tutorial::Logic::CellCentre(*cell)), cell->tapCatcher.Get());
    }
    // The Herb's cell takes no part in the merge, so a touch there must end at the cover.
    Items::Refs::CellRefs* other = Items().GetCell(*At({3, 3})->record);
    platform::GameObject* hit = router.Raycast(Tutorial::Logic::CellCentre(*other));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Shade");
    // Once the step is over the cover is gone and the board takes touches again.
    Tutorial().CompleteStep(EnumTutorialStep::MatchCaldron1);
    Frames(3);
    EXPECT_EQ(router.Raycast(Tutorial::Logic::CellCentre(*other)), other->tapCatcher.Get());
}

// `source` and `destination` are read just when `starts` is true; the cases that do not start
// leave them empty.
struct MatchCase {
    const char* name;
    std::vector<Placed> layout;
    bool starts;
    Common::Vec2Int source;
    Common::Vec2Int destination;
};

class MatchHint : public TutorialTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchHint, TheFirstMergePointsFromAnOpenedItemToTheFirstTwinLockedFirstThenFromTheLeft) {
    const MatchCase& c = GetParam();
    Start(c.layout);
    // Start runs with its default settings here, whose first merge step is the one that the layout
    // allows or prevents.
    ASSERT_EQ(Tutorial().currentStep == EnumTutorialStep::MatchCaldron1, c.starts);
    if (!c.starts)
        return;
    ASSERT_EQ(Tutorial().itemsForHint.size(), 2u);
    // The order of the two items carries meaning: the first is the one to drag, the second the one
    // to drop it on.
    EXPECT_EQ(CellOf(Tutorial().itemsForHint[0]), c.source);
    EXPECT_EQ(CellOf(Tutorial().itemsForHint[1]), c.destination);
    // Both ends have to be lifted over the cover, or the player could not pick up the one or drop
    // on the other.
    EXPECT_TRUE(At(c.source)->record->isOverCover);
    EXPECT_TRUE(At(c.destination)->record->isOverCover);
    EXPECT_TRUE(Views().IsActive(EnumView::MatchItemsOnFieldHint));
}

// In the first layout the locked (6, 4) becomes the target although it lies furthest right, and of
// the opened (4, 0) and (1, 3) the left one is the source. In the second, (2, 6) comes before (5,
// 0): column 2 beats column 5, whatever the rows and the order of placing.
INSTANTIATE_TEST_SUITE_P(Layouts, MatchHint,
                         ::testing::Values(MatchCase{"LockedTwinBeforeOpenedOnes",
                                                     {{EnumItemType::Elixir, 1, {4, 0}},
                                                      {EnumItemType::Elixir, 1, {1, 3}},
                                                      {EnumItemType::Elixir, 1, {6, 4}, EnumItemAccessState::Locked}},
                                                     true,
                                                     {1, 3},
                                                     {6, 4}},
                                           MatchCase{
                                               "TwoOpenedFromTheLeft",
                                               {{EnumItemType::Elixir, 1, {5, 0}}, {EnumItemType::Elixir, 1, {2, 6}}},
                                               true,
                                               {2, 6},
                                               {5, 0}},
                                           MatchCase{"OnlyLockedSourcesDoNotStart",
                                                     {{EnumItemType::Elixir, 1, {1, 3}, EnumItemAccessState::Locked},
                                                      {EnumItemType::Elixir, 1, {2, 3}, EnumItemAccessState::Locked}},
                                                     false,
                                                     {},
                                                     {}},
                                           MatchCase{"ClosedTwinDoesNotCount",
                                                     {{EnumItemType::Elixir, 1, {1, 3}},
                                                      {EnumItemType::Elixir, 1, {2, 3}, EnumItemAccessState::Closed}},
                                                     false,
                                                     {},
                                                     {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// `itemToUse` is a kind and a level, where level 0 accepts any level. `generator` is the cell that
// the hint must choose and counts just when `starts` is true.
struct UseCase {
    const char* name;
    std::vector<Placed> layout;
    ItemTypeAndLevel itemToUse;
    bool starts;
    Common::Vec2Int generator;
};

class UseHint : public TutorialTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(UseHint, PointsAtTheFirstReadyOpenedGeneratorOfTheKindAndLiftsItsCell) {
    const UseCase& c = GetParam();
    TutorialSettings settings;
    // The Use type is listed as covered, since the test also checks that the cover is up and that
    // the generator's cell is lifted above it.
    settings.tutorialsWithFieldCover = {EnumTutorialStepType::Use};
    TutorialStepSettings step = Step(EnumTutorialStep::UseCaldron1, EnumTutorialStepType::Use);
    step.itemToUse = c.itemToUse;
    settings.steps = {step};
    Start(c.layout, settings);
    ASSERT_EQ(Tutorial().currentStep == EnumTutorialStep::UseCaldron1, c.starts);
    if (!c.starts)
        return;
    // A use hint holds one item, where the match hint holds two.
    ASSERT_EQ(Tutorial().itemsForHint.size(), 1u);
    EXPECT_EQ(CellOf(Tutorial().itemsForHint[0]), c.generator);
    EXPECT_TRUE(At(c.generator)->record->isOverCover);
    EXPECT_TRUE(Views().IsActive(EnumView::UseItemOnFieldHint));
    EXPECT_TRUE(Views().IsActive(EnumView::FieldCover));
}

// A Caldron of level 2 answers a request for level 0 but not one for level 1. In the last case (6,
// 6) is chosen over (0, 0) because it was placed first, so the order here is that of the layout
// and not of the cells, unlike the match hint's choice from the left.
INSTANTIATE_TEST_SUITE_P(
    Generators, UseHint,
    ::testing::Values(
        UseCase{"AnyLevelForLevelZero", {{EnumItemType::Caldron, 2, {2, 2}}}, {EnumItemType::Caldron, 0}, true, {2, 2}},
        UseCase{"OnlyThatLevelOtherwise", {{EnumItemType::Caldron, 2, {2, 2}}}, {EnumItemType::Caldron, 1}, false, {}},
        UseCase{"LockedNeverChosen",
                {{EnumItemType::Caldron, 1, {2, 2}, EnumItemAccessState::Locked}, {EnumItemType::Caldron, 1, {5, 5}}},
                {EnumItemType::Caldron, 0},
                true,
                {5, 5}},
        UseCase{"FirstOfSeveralInBoardOrder",
                {{EnumItemType::Caldron, 1, {6, 6}}, {EnumItemType::Caldron, 1, {0, 0}}},
                {EnumItemType::Caldron, 0},
                true,
                {6, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

// A drop of the opened Elixir at (2, 0) on the opened one at (1, 3), refused for the locked twin at (1, 4).
std::shared_ptr<MatchResult> Refused(TutorialTest& test) {
    // Builds the refusal by hand from the data of the items on the board, so both cells must be
    // occupied: StartRefusing has to run first. `item1` is the dragged item and `item2` the one it
    // was dropped on.
    auto result = std::make_shared<MatchResult>();
    result->item1 = test.At({2, 0})->record->data;
    result->item2 = test.At({1, 3})->record->data;
    result->matchWithLockedItemFirst = true;
    return result;
}

class LockedFirst : public TutorialTest {
protected:
    // Adds a third Elixir at (2, 0) to the twins, which gives two opened ones and a locked one.
    // The settings are empty, so no configured merge step competes with the step that the refusal
    // starts.
    void StartRefusing() {
        std::vector<Placed> layout = TwinsLayout;
        layout.push_back({EnumItemType::Elixir, 1, {2, 0}});
        Start(layout, TutorialSettings{});
    }
    // Reads the view's own flag, which a test below also clears to play the part of the close
    // button.
    bool PopupUp() { return Tutorial().matchWithLockedItemFirstPopup->view->isActive; }
};

TEST_F(LockedFirst, ARefusedMergeRunsItsStepOpensThePopupAndLiftsTheDraggedItemAndItsLockedTwin) {
    StartRefusing();
    Items().matchResult = Refused(*this);
    Frame();
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::MatchWithLockedFirst);
    EXPECT_EQ(Tutorial().currentStepType, EnumTutorialStepType::MatchWithLockedFirst);
    EXPECT_TRUE(PopupUp());
    EXPECT_TRUE(At({2, 0})->record->isOverCover);
    // The result names (2, 0) and (1, 3), but the cell lifted next to the dragged item is (1, 4).
    // The logic has to search the board for the locked twin, as the result does not carry it.
    EXPECT_TRUE(At({1, 4})->record->isOverCover);
    EXPECT_FALSE(At({1, 3})->record->isOverCover);
}

TEST_F(LockedFirst, TheNextSuccessfulMergeEndsTheStepWithoutCompletingItEvenAfterThePopupWasClosed) {
    StartRefusing();
    Items().matchResult = Refused(*this);
    Frame();
    // The player closes the pop-up with its button; the cover and the step stay until the merge.
    Tutorial().matchWithLockedItemFirstPopup->view->isActive = false;
    // A new result object takes the place of the refused one, and its success flag is what ends
    // the step this time.
    auto merged = std::make_shared<MatchResult>();
    merged->success = true;
    Items().matchResult = merged;
    Frame();
    // The pop-up was already closed at this point, so the end of the step must not depend on the
    // pop-up still being open.
    EXPECT_FALSE(Tutorial().IsStepRunning());
    // The step is left incomplete, so that a later refusal can show the hint again.
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::MatchWithLockedFirst));
    EXPECT_FALSE(At({2, 0})->record->isOverCover);
    EXPECT_FALSE(At({1, 4})->record->isOverCover);
}

TEST_F(LockedFirst, WithoutALockedTwinOnTheBoardNothingIsShownAndTheMissingTwinIsLogged) {
    // Two opened Herbs and nothing locked: a refusal that claims a locked twin finds none on this
    // board. The flag is therefore set by hand further down.
    Start({{EnumItemType::Herb, 1, {1, 3}}, {EnumItemType::Herb, 1, {2, 0}}}, TutorialSettings{});
    auto result = std::make_shared<MatchResult>();
    result->item1 = At({2, 0})->record->data;
    result->item2 = At({1, 3})->record->data;
    result->matchWithLockedItemFirst = true;
    Items().matchResult = result;
    Frame();
    EXPECT_FALSE(Tutorial().IsStepRunning());
    EXPECT_FALSE(PopupUp());
    // The log entry is checked because the missing twin would otherwise leave no trace, as neither
    // a step nor a pop-up appears.
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "no locked twin"));
}

TEST_F(LockedFirst, DuringTheDragToStorageStepARefusedMergeShowsNothing) {
    StartRefusing();
    // The storage step runs before the refusal arrives, so it has to be kept and not replaced by
    // the step of the refused merge.
    Tutorial().SetStep(EnumTutorialStep::DragToStorage, EnumTutorialStepType::DragToStorage);
    Items().matchResult = Refused(*this);
    Frame();
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::DragToStorage);
    EXPECT_FALSE(PopupUp());
}

class Popups : public TutorialTest {};

TEST_F(Popups, AMergeRefusedForThePlayerLevelSaysWhichLevelAndTheBackKeyClosesIt) {
    Start({}, TutorialSettings{});
    auto& popup = *Tutorial().playerLevelRequiredPopup;
    // The second refusal arrives while the pop-up from the first is still open. The text must
    // change from level 5 to level 7, so filling it in just on opening would not be enough.
    for (int level : {5, 7}) {
        auto result = std::make_shared<MatchResult>();
        result->requiredPlayerLevel = level;
        Items().matchResult = result;
        Frame();
        EXPECT_TRUE(popup.isActive);
        EXPECT_TRUE(popup.view->isActive);
        EXPECT_EQ(popup.text->text, Localization::Loc::Localize("reach_level", std::to_string(level)));
    }
    // The key press is queued and takes effect in the next frame, hence the frame before the
    // checks.
    engine.GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Frame();
    // The flag and the view are both checked: were the flag to stay set, the pop-up's state would
    // no longer match what is on the screen.
    EXPECT_FALSE(popup.isActive);
    EXPECT_FALSE(popup.view->isActive);
}

TEST_F(Popups, AGeneratorTapShortOfEnergyOpensTheEnergyPopupAndAnotherFailureDoesNot) {
    Start({}, TutorialSettings{});
    // Puts one generator result in place, runs a frame and returns whether the energy pop-up is
    // up. Nothing closes the pop-up between calls, so an earlier true would carry over into the
    // next answer.
    auto tap = [this](bool notEnoughEnergy) {
        auto result = std::make_shared<Items::Data::ItemGenerationResult>();
        result->notEnoughtEnergy = notEnoughEnergy;
        Items().itemGenerationResult = result;
        Frame();
        return Tutorial().energyRequiredPopup->view->isActive;
    };
    // The failure for another reason has to be tried first, because once the pop-up is open this
    // check could no longer tell the two apart.
    EXPECT_FALSE(tap(false));
    EXPECT_TRUE(tap(true));
}

// An empty `pair` means that no two items are expected to be found; otherwise it holds two cells
// in the order in which they are returned.
struct ShakeCase {
    const char* name;
    std::vector<Placed> layout;
    std::vector<Common::Vec2Int> pair;
};

class ShakeHint : public TutorialTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeHint, PrefersAnOpenedItemWithALockedTwinThenTheFirstOpenedPairInBoardOrder) {
    const ShakeCase& c = GetParam();
    Start(c.layout, TutorialSettings{});
    auto* shake = engine.FindObjectOfType<Tutorial::Logic::ItemsShakeHintLogic>(true);
    // The search is called directly, so the test does not have to wait for the player to be idle.
    const auto pair = shake->FindItemsToShake({});
    // Stops on a mismatch, so below it a pair is present exactly when the case lists one.
    ASSERT_EQ(pair.has_value(), !c.pair.empty());
    if (pair) {
        EXPECT_EQ((std::vector<Common::Vec2Int>{CellOf((*pair)[0]), CellOf((*pair)[1])}), c.pair);
    }
}

// In the first board the two Herbs are placed before the Elixirs, yet (1, 3) and its locked twin
// (1, 4) win. In the second the Elixirs have levels 1 and 2 and so do not pair, which leaves the
// Herbs at (3, 3) and (4, 0), in the order in which they were placed.
INSTANTIATE_TEST_SUITE_P(
    Boards, ShakeHint,
    ::testing::Values(ShakeCase{"OpenedWithLockedTwin",
                                {{EnumItemType::Herb, 1, {3, 3}},
                                 {EnumItemType::Herb, 1, {4, 0}},
                                 {EnumItemType::Elixir, 1, {1, 3}},
                                 {EnumItemType::Elixir, 1, {1, 4}, EnumItemAccessState::Locked}},
                                {{1, 3}, {1, 4}}},
                      ShakeCase{"FirstOpenedPair",
                                {{EnumItemType::Elixir, 1, {0, 0}},
                                 {EnumItemType::Herb, 1, {3, 3}},
                                 {EnumItemType::Herb, 1, {4, 0}},
                                 {EnumItemType::Elixir, 2, {5, 5}}},
                                {{3, 3}, {4, 0}}},
                      ShakeCase{"NoPair", {{EnumItemType::Elixir, 1, {0, 0}}, {EnumItemType::Herb, 1, {3, 3}}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tutorialtest
