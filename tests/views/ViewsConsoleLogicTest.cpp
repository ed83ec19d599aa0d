// The screens' debug-console commands in the game's scene.
#include "views/ScreensTestSupport.h"

#include "views/ViewsFeature.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace screenstest {
namespace {

// Types debug-console commands into a running game scene and checks the reply as well as the
// effect on objects or on the screen manager. The fixture adds a canvas to switch off and on and a
// dev feature that is not disabled.
class ViewsConsoleLogicTest : public GameScreensTest {
protected:
    ViewsConsoleLogicTest() {
        Start([](platform::Scene& scene) {
            scene.CreateRoot("Main Canvas");
            scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = false;
        });
    }
};

TEST_F(ViewsConsoleLogicTest, DeactivatesAndActivatesObjectsByNameWithUnderscoresForBlanks) {
    EXPECT_EQ(Console("deactivate Main_Canvas"), "Object Main Canvas set active false");
    EXPECT_FALSE(At("Main Canvas").ActiveSelf());
    EXPECT_EQ(Console("activate Main_Canvas"), "Object Main Canvas set active true");
    EXPECT_TRUE(At("Main Canvas").ActiveSelf());
}

TEST_F(ViewsConsoleLogicTest, ActivateKnowsOnlyObjectsItsCommandSwitchedOff) {
    // Views was not switched off by the command, so activate has no memory of it and does not find
    // it.
    EXPECT_EQ(Console("activate Views"), "Object Views not found");
    EXPECT_EQ(Console("deactivate Nothing_Here"), "Object Nothing Here not found");
}

TEST_F(ViewsConsoleLogicTest, DeactivateAgainKeepsTheObjectRememberedFirst) {
    platform::GameObject& first = At("Main Canvas");
    Console("deactivate Main_Canvas");
    first.SetName("Old Canvas");
    platform::GameObject* second = engine.CreateGameObject("Main Canvas");
    // The name now belongs to the second object, which is switched off, but the entry remembered
    // under that name still means the first, renamed one.
    EXPECT_EQ(Console("deactivate Main_Canvas"), "Object Main Canvas set active false");
    EXPECT_FALSE(second->ActiveSelf());
    Console("activate Main_Canvas");
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(ViewsConsoleLogicTest, OpensAScreenByTheNameOfItsId) {
    // The lookup ignores case; the reply uses the id's own spelling.
    EXPECT_EQ(Console("open_view infobox"), "View InfoBox opened");
    EXPECT_TRUE(Find<Views::ViewsFeature>().IsActive(Views::Data::EnumView::InfoBox));
    EXPECT_EQ(Console("open_view Nowhere"), "View Nowhere not found");
}

} // namespace
} // namespace screenstest
