// Screen ids bound to state kept outside the screen manager follow that state every frame.
#include "views/ScreensTestSupport.h"

#include "views/ViewsCustomLogic.h"
#include "views/ViewsFeature.h"

#include <functional>
#include <optional>
#include <vector>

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

TEST_F(ViewsCustomLogicTest, EachChangeIsAskedOnceAndTheManagersStateIsTheOnlyOneCompared) {
    // Every step is followed by frames in which nothing changes: the screen id shows the reader's state and
    // the manager announces each real change once, and nothing in the frames after it.
    auto& custom = Find<Views::Logic::ViewsCustomLogic>();
    auto& views = Find<Views::ViewsFeature>();
    std::vector<bool> announced;
    const framework::Connection listening = views.OnSetActive.Subscribe([&](EnumView view, bool active) {
        if (view == EnumView::CollectingCollectables)
            announced.push_back(active);
    });
    bool collecting = false;
    custom.Bind(EnumView::CollectingCollectables, [&] { return std::optional(collecting); });
    struct Step {
        const char* what;
        std::function<void()> change;
        bool active;
        std::vector<bool> announced; // what the manager announced for the id during the step and after it
    };
    const Step steps[] = {
        {"held closed from the first frame", [] {}, false, {}},
        {"opened", [&] { collecting = true; }, true, {true}},
        {"closed", [&] { collecting = false; }, false, {false}},
        {"opened again", [&] { collecting = true; }, true, {true}},
        {"closed behind its back, put right",
         [&] { views.SetActive(EnumView::CollectingCollectables, false); },
         true,
         {false, true}},
        {"closed again", [&] { collecting = false; }, false, {false}},
        {"opened behind its back, put right",
         [&] { views.SetActive(EnumView::CollectingCollectables, true); },
         false,
         {true, false}},
        {"reopened after it was put right", [&] { collecting = true; }, true, {true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        announced.clear();
        step.change();
        Frames(4);
        EXPECT_EQ(views.IsActive(EnumView::CollectingCollectables), step.active);
        EXPECT_EQ(announced, step.announced);
    }
}

} // namespace
} // namespace screenstest
