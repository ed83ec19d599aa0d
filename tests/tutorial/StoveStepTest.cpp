// The shop hint's stove step over the bakery's facade: it ends when the stove's level changes on the bakery
// board while the step runs; a change on another board, or one made before the step started, ends nothing.
// The stove's levels come from a stand-in of the bakery's levels, as the bakery game itself is not built.
#include "events/bakery/BakeryFeature.h"
#include "events/bakery/IBakeryItemLevels.h"
#include "items/logic/ItemsFeature.h"
#include "support/FakeViews.h"
#include "tutorial/ShopTutorialLogic.h"
#include "tutorial/TutorialFeature.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/SingleBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Tutorial::Data::EnumTutorialStep;
using Tutorial::Data::EnumTutorialStepType;
using Views::Data::EnumView;

// Answers for the stove alone. The step under test learns of an upgrade by way of these answers,
// so changing the number is all it takes to upgrade the stove.
class StoveLevels : public framework::SingleBehaviour, public Bakery::IBakeryItemLevels {
public:
    // Public so that a case can raise the level directly, with no call or event to announce the
    // change.
    int32_t stoveLevel = 1;

    int32_t GetEventItemLevel(EnumItemType type) const override {
        // Any other kind gets -1, which cannot be mistaken for a level of the stove, as that
        // starts at 1 and rises in these cases.
        return type == EnumItemType::Stove ? stoveLevel : -1;
    }
    int32_t GetEventItemMaxLevel(EnumItemType type) const override { return type == EnumItemType::Stove ? 5 : 0; }
    bool ValidateLevel(EnumItemType) const override { return true; }
};

// The step engine's completion, as it answers the facade: the step joins the completed set and ends.
class StepEngine : public framework::SingleBehaviour, public Tutorial::ITutorialSteps {
public:
    Tutorial::TutorialFeature* tutorial = nullptr;

    void CompleteStep(EnumTutorialStep step) override {
        tutorial->completeSteps.insert(step);
        // Completing a step that is not the running one records it but leaves the running one
        // alone. Step and type are cleared together so that they never contradict each other.
        if (tutorial->currentStep == step) {
            tutorial->currentStep = EnumTutorialStep::None;
            tutorial->currentStepType = EnumTutorialStepType::None;
        }
    }
    void CancelStep() override {}
};

// The two flags say when the level rises, before the step starts or while it runs; `completes` is
// the outcome expected for the step, and the hint's screen must show the opposite.
struct StoveCase {
    const char* name;
    EnumField board;
    bool upgradedBeforeTheStep;
    bool upgradedWhileItRuns;
    bool completes;
};

TEST(StoveStep, EndsOnAStoveUpgradeOnTheBakeryBoardWhileItRunsOnly) {
    const StoveCase cases[] = {
        {"an upgrade on the bakery board while the step runs", EnumField::Bakery, false, true, true},
        {"an upgrade while the main board is shown", EnumField::Main, false, true, false},
        {"an upgrade made before the step started", EnumField::Bakery, true, false, false},
        {"no upgrade", EnumField::Bakery, false, false, false},
    };
    for (const StoveCase& c : cases) {
        // The cases share one test body, so the trace puts the case's description into a failure
        // message.
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps the stove's level, the completed steps and the open
        // screens of one case out of the next.
        platform::Engine engine;
        framework::GameFrameworkHandler::Initialize(engine);
        platform::GameObject* tutorialObject = engine.CreateGameObject("Tutorial");
        auto* tutorial = tutorialObject->AddComponent<Tutorial::TutorialFeature>();
        // The pointer is set before the first tick, because CompleteStep uses it without a check.
        tutorialObject->AddComponent<StepEngine>()->tutorial = tutorial;
        auto* items = engine.CreateGameObject("Items")->AddComponent<Items::Logic::ItemsFeature>();
        auto* views = engine.CreateGameObject("Views")->AddComponent<testsupport::FakeViews>();
        platform::GameObject* bakery = engine.CreateGameObject("Bakery");
        bakery->AddComponent<Bakery::BakeryFeature>();
        auto* levels = bakery->AddComponent<StoveLevels>();
        engine.CreateGameObject("Hints")->AddComponent<Tutorial::Logic::ShopTutorialLogic>();
        // After each tick the lambda waits until the engine's pool is idle, so work handed to it
        // is finished before the next frame or check and the outcome does not depend on thread
        // timing.
        const auto frames = [&engine](int count) {
            for (int frame = 0; frame < count; ++frame) {
                engine.Tick(1.0 / 60);
                engine.Pool().WaitIdle();
            }
        };
        frames(3);
        items->field = c.board;
        // The level goes from 1 to 2 and two frames pass before the step starts, so the step has
        // to take 2 as its starting level and not count it as an upgrade.
        if (c.upgradedBeforeTheStep)
            levels->stoveLevel = 2;
        frames(2);
        tutorial->SetStep(EnumTutorialStep::BuyBakeryStove, EnumTutorialStepType::BuyBakeryStove);
        frames(2);
        // The screen is expected in every case, also with the main board shown: the board decides
        // whether an upgrade counts, not whether the hint appears.
        EXPECT_TRUE(views->IsActive(EnumView::BuyBakeryStove));
        if (c.upgradedWhileItRuns)
            levels->stoveLevel += 1;
        frames(2);
        // In the main board case the level also rises from 1 to 2 during the step, yet the step
        // must stay open and its screen with it.
        EXPECT_EQ(tutorial->IsComplete(EnumTutorialStep::BuyBakeryStove), c.completes);
        EXPECT_EQ(views->IsActive(EnumView::BuyBakeryStove), !c.completes) << "the hint ends with its step";
    }
}

} // namespace
