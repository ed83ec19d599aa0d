// Screen ids bound to state kept outside the screen manager follow that state every frame.
#include "views/ScreensTestSupport.h"

#include "views/ViewsCustomLogic.h"
#include "views/ViewsFeature.h"

#include <optional>

namespace screenstest {
namespace {

class ViewsCustomLogicTest : public GameScreensTest {
protected:
    ViewsCustomLogicTest() { Start(); }
};

TEST_F(ViewsCustomLogicTest, BoundStateOpensAndClosesItsScreenIdAndAnAbsentOneLeavesItAlone) {
    auto& custom = Find<Views::Logic::ViewsCustomLogic>();
    auto& views = Find<Views::ViewsFeature>();
    bool collecting = true;
    bool popUpInScene = false;
    custom.Bind(EnumView::CollectingCollectables, [&] { return std::optional(collecting); });
    custom.Bind(EnumView::ItemWasOpenedTutorial,
                [&]() -> std::optional<bool> { return popUpInScene ? std::optional(true) : std::nullopt; });
    views.SetActive(EnumView::ItemWasOpenedTutorial, true);
    Frames(1);
    EXPECT_TRUE(views.IsActive(EnumView::CollectingCollectables));
    EXPECT_TRUE(views.IsActive(EnumView::ItemWasOpenedTutorial)) << "a reader without a pop-up touches nothing";

    collecting = false;
    popUpInScene = true;
    Frames(1);
    EXPECT_FALSE(views.IsActive(EnumView::CollectingCollectables));
    EXPECT_TRUE(views.IsActive(EnumView::ItemWasOpenedTutorial));
}

} // namespace
} // namespace screenstest
