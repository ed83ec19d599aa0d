// The screens' debug-console commands and the screen ids bound to outside state, in the game's scene.
#include "views/ViewsBuilder.h"
#include "views/ViewsCustomLogic.h"
#include "views/ViewsFeature.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Views::Data::EnumView;

class ViewsConsoleLogicTest : public ::testing::Test {
protected:
    ViewsConsoleLogicTest() {
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Game", [](platform::Scene& scene) {
            Views::BuildViews(scene);
            scene.CreateRoot("Main Canvas");
        });
        engine.LoadScene("Game");
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(1.0 / 60);
            engine.Pool().WaitIdle();
        }
    }
    std::string Run(const std::string& line) {
        std::string reply;
        engine.Console().Run(line, reply);
        return reply;
    }

    platform::LogCapture log;
    platform::Engine engine;
};

TEST_F(ViewsConsoleLogicTest, DeactivatesAndActivatesObjectsByNameWithUnderscoresForBlanks) {
    EXPECT_EQ(Run("deactivate Main_Canvas"), "Object Main Canvas set active false");
    EXPECT_FALSE(engine.FindByPath("Main Canvas")->ActiveSelf());
    EXPECT_EQ(Run("activate Main_Canvas"), "Object Main Canvas set active true");
    EXPECT_TRUE(engine.FindByPath("Main Canvas")->ActiveSelf());
}

TEST_F(ViewsConsoleLogicTest, ActivateKnowsOnlyObjectsItsCommandSwitchedOff) {
    EXPECT_EQ(Run("activate Views"), "Object Views not found");
    EXPECT_EQ(Run("deactivate Nothing_Here"), "Object Nothing Here not found");
}

TEST_F(ViewsConsoleLogicTest, DeactivateAgainKeepsTheObjectRememberedFirst) {
    platform::GameObject* first = engine.FindByPath("Main Canvas");
    Run("deactivate Main_Canvas");
    first->SetName("Old Canvas");
    platform::GameObject* second = engine.CreateGameObject("Main Canvas");
    EXPECT_EQ(Run("deactivate Main_Canvas"), "Object Main Canvas set active false");
    EXPECT_FALSE(second->ActiveSelf());
    Run("activate Main_Canvas");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(ViewsConsoleLogicTest, OpensAScreenByTheNameOfItsId) {
    EXPECT_EQ(Run("open_view infobox"), "View InfoBox opened");
    EXPECT_TRUE(engine.FindObjectOfType<Views::ViewsFeature>(true)->IsActive(EnumView::InfoBox));
    EXPECT_EQ(Run("open_view Nowhere"), "View Nowhere not found");
}

TEST_F(ViewsConsoleLogicTest, BoundOutsideStateOpensAndClosesItsScreenIdEveryFrame) {
    auto* custom = engine.FindObjectOfType<Views::Logic::ViewsCustomLogic>(true);
    auto* views = engine.FindObjectOfType<Views::ViewsFeature>(true);
    bool collecting = true;
    bool popUpInScene = false;
    custom->Bind(EnumView::CollectingCollectables, [&] { return std::optional(collecting); });
    custom->Bind(EnumView::ItemWasOpenedTutorial,
                 [&]() -> std::optional<bool> { return popUpInScene ? std::optional(true) : std::nullopt; });
    Frames(1);
    EXPECT_TRUE(views->IsActive(EnumView::CollectingCollectables));
    EXPECT_FALSE(views->IsActive(EnumView::ItemWasOpenedTutorial));
    collecting = false;
    popUpInScene = true;
    Frames(1);
    EXPECT_FALSE(views->IsActive(EnumView::CollectingCollectables));
    EXPECT_TRUE(views->IsActive(EnumView::ItemWasOpenedTutorial));
}

} // namespace
