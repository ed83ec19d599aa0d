// Screen ids bound to state kept outside the screen manager follow that state every frame.
#include "views/ScreensTestSupport.h"

#include "views/ViewsCustomLogic.h"
#include "views/ViewsFeature.h"

#include <functional>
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

TEST_F(ViewsCustomLogicTest, AStateHeldForFramesIsAskedAgainWhenTheManagerHoldsAnother) {
    // The manager is asked only when its state differs from the reader's; each change below comes after frames
    // in which nothing changed, and the reader's state holds again at the next frame.
    auto& custom = Find<Views::Logic::ViewsCustomLogic>();
    auto& views = Find<Views::ViewsFeature>();
    bool collecting = false;
    custom.Bind(EnumView::CollectingCollectables, [&] { return std::optional(collecting); });
    struct Case {
        const char* what;
        std::function<void()> change;
        bool active;
    };
    const Case cases[] = {
        {"the reader opens it", [&] { collecting = true; }, true},
        {"closed by someone else while the reader holds it open",
         [&] { views.SetActive(EnumView::CollectingCollectables, false); }, true},
        {"the reader closes it", [&] { collecting = false; }, false},
        {"opened by someone else while the reader holds it closed",
         [&] { views.SetActive(EnumView::CollectingCollectables, true); }, false},
        {"nothing", [] {}, false},
    };
    for (const Case& c : cases) {
        Frames(3);
        c.change();
        Frames(1);
        EXPECT_EQ(views.IsActive(EnumView::CollectingCollectables), c.active) << c.what;
    }
}

} // namespace
} // namespace screenstest
