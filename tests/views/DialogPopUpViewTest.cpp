// The dialog pop-up as the game builds it: a request opens it through the screen manager with its texts
// localised through the localisation's interface, and its buttons run the actions of the latest request only.
#include "views/ScreensTestSupport.h"

#include "views/ITextLocalizer.h"
#include "views/ViewsFeature.h"
#include "views/pop-up/PopUpFeature.h"

#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"

#include "framework/DefaultBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Image.h"

#include <memory>

namespace screenstest {
namespace {

// The localisation's answer to the views, over the test's term table.
class TestTexts : public framework::DefaultBehaviour, public Views::ITextLocalizer {
public:
    // Looks the key up at the time of the call and keeps nothing, so it does not matter that the
    // fixture sets the source only after the scene has started.
    std::string Localize(std::string_view key) const override { return Localization::Loc::Localize(key); }
};

// Adds the localiser to the scene while it starts, then installs a table with three terms. The
// source is set through a static call and outlives the fixture unless removed, so the destructor
// resets it to null and the next test does not inherit these terms. That body runs before the base
// class is torn down.
class DialogPopUpViewTest : public GameScreensTest {
protected:
    DialogPopUpViewTest() {
        Start([](platform::Scene& scene) { scene.CreateRoot("Texts")->AddComponent<TestTexts>(); });
        auto source = std::make_shared<Localization::LanguageSource>();
        source->AddTable("English", R"({"close_event": "Close the event?", "yes": "Yes", "no": "No"})", "test");
        Localization::Loc::SetSource(source);
    }
    ~DialogPopUpViewTest() override { Localization::Loc::SetSource(nullptr); }
};

TEST_F(DialogPopUpViewTest, RequestOpensThePopUpWithLocalisedTextsAndTheCharacter) {
    PopUp::Data::DialogPopUpData data;
    data.translateKeyMessage = "close_event";
    data.translateMessageLeftButton = "no";
    data.translateMessageRightButton = "yes";
    data.character = "star";
    Find<PopUp::PopUpFeature>().SetDialogPopUpData(data);
    Frames(1);

    EXPECT_TRUE(Find<Views::ViewsFeature>().IsActive(EnumView::DialogPopUp));
    EXPECT_TRUE(At("Popups/DialogPopUp").ActiveSelf());
    EXPECT_EQ(TextAt("Popups/DialogPopUp/Window/Message"), "Close the event?");
    EXPECT_EQ(TextAt("Popups/DialogPopUp/Window/ButtonLeft/Label"), "No");
    EXPECT_EQ(TextAt("Popups/DialogPopUp/Window/ButtonRight/Label"), "Yes");
    // The character's name is used directly as the sprite name, so "star" in the request must
    // appear unchanged on the image.
    EXPECT_EQ(At("Popups/DialogPopUp/Window/Character").GetComponent<platform::ui::Image>()->sprite, "star");
    EXPECT_TRUE(At("Popups/DialogPopUp/Window/Character").GetComponent<platform::ui::Image>()->IsEnabled());
    // An open pop-up also makes the screen manager report the field as hidden.
    EXPECT_FALSE(Find<Views::ViewsFeature>().IsFieldVisible());
}

TEST_F(DialogPopUpViewTest, ButtonsRunOnlyTheActionsOfTheLatestRequest) {
    // Four separate counters show which request's action ran on each side. The actions capture
    // them by reference, so the clicks have to happen while this test body is still running.
    int firstLeft = 0, firstRight = 0, secondLeft = 0, secondRight = 0;
    PopUp::Data::DialogPopUpData first;
    first.leftButton = [&] { ++firstLeft; };
    first.rightButton = [&] { ++firstRight; };
    PopUp::Data::DialogPopUpData second;
    second.leftButton = [&] { ++secondLeft; };
    second.rightButton = [&] { ++secondRight; };

    auto& popUp = Find<PopUp::PopUpFeature>();
    popUp.SetDialogPopUpData(first);
    // Replaces the first request with no frame in between. The new actions must take the place of
    // the old ones, not be added to them: after one click on each side the first pair still sums
    // to 0 and the second pair is 1 and 1.
    popUp.SetDialogPopUpData(second);
    Click("Popups/DialogPopUp/Window/ButtonLeft");
    Click("Popups/DialogPopUp/Window/ButtonRight");
    EXPECT_EQ(firstLeft + firstRight, 0);
    EXPECT_EQ(secondLeft, 1);
    EXPECT_EQ(secondRight, 1);
}

TEST_F(DialogPopUpViewTest, StaysOpenUntilTheRequestersActionClosesIt) {
    PopUp::Data::DialogPopUpData data;
    auto& views = Find<Views::ViewsFeature>();
    // The close is written into the action itself, since a click on the button only runs what the
    // requester supplied.
    data.rightButton = [&views] { views.SetActive(EnumView::DialogPopUp, false); };
    Find<PopUp::PopUpFeature>().SetDialogPopUpData(data);
    Frames(1);
    // The back key must leave this pop-up open, unlike the message box, which closes on it.
    engine.GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Frames(2);
    EXPECT_TRUE(views.IsActive(EnumView::DialogPopUp));

    Click("Popups/DialogPopUp/Window/ButtonRight");
    Frames(1);
    EXPECT_FALSE(views.IsActive(EnumView::DialogPopUp));
    // Closing has two stages: the manager reports the view as inactive after one frame, while its
    // object stays active until the fade ends. Fifteen frames are enough to cover that fade.
    Frames(15);
    EXPECT_FALSE(At("Popups/DialogPopUp").ActiveSelf()) << "once its fade has ended";
}

TEST_F(DialogPopUpViewTest, KeyWithoutTextShowsTheKey) {
    PopUp::Data::DialogPopUpData data;
    data.translateKeyMessage = "no_such_term";
    Find<PopUp::PopUpFeature>().SetDialogPopUpData(data);
    // Read without running a frame, so the text has to be written during the request itself. The
    // key is not among the fixture's three terms and comes back unchanged.
    EXPECT_EQ(TextAt("Popups/DialogPopUp/Window/Message"), "no_such_term");
}

} // namespace
} // namespace screenstest
