// The two shared windows as the game builds them: the dialog pop-up and the message box, opened through the
// screen manager and localised through Loc.
#include "views/ViewsBuilder.h"
#include "views/ViewsFeature.h"
#include "views/message-box/MessageBoxFeature.h"
#include "views/pop-up/DialogPopUpView.h"
#include "views/pop-up/PopUpFeature.h"

#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Views::Data::EnumView;

// Each test gets an engine and scene of its own, but the language source is set through a static
// call on Loc and so outlives the engine. That is why the fixture sets it when it starts and
// clears it when it ends.
class PopUpsTest : public ::testing::Test {
protected:
    // The framework goes onto the engine before the scene is registered and loaded. The table is
    // set last, after two frames, so the tests rely on keys being looked up when a request is
    // made, not when the scene is built.
    PopUpsTest() {
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Game", [](platform::Scene& scene) { Views::BuildViews(scene); });
        engine.LoadScene("Game");
        Frames(2);
        auto source = std::make_shared<Localization::LanguageSource>();
        source->AddTable("English",
                         R"({"close_event": "Close the event?", "yes": "Yes", "no": "No", "item_x": "Item {0}"})",
                         "test");
        Localization::Loc::SetSource(source);
    }
    ~PopUpsTest() override { Localization::Loc::SetSource(nullptr); }

    // A frame is a tick of a sixtieth of a second, so 15 frames are a quarter of a second. Waiting
    // for the pool lets work handed to it in one frame finish before the next frame starts.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(1.0 / 60);
            engine.Pool().WaitIdle();
        }
    }
    // The type must be in the loaded scene, because the result is dereferenced as it comes.
    template <class T> T& Find() { return *engine.FindObjectOfType<T>(true); }
    platform::GameObject& At(const char* path) { return *engine.FindByPath(path); }
    std::string TextAt(const char* path) { return At(path).GetComponent<platform::ui::Text>()->text; }
    // Fires the button's event directly, with no pointer involved, so a test can press a button
    // right after a request, before any frame has run.
    void Click(const char* path) { At(path).GetComponent<platform::ui::Button>()->onClick.Invoke(); }

    // Declared before the engine, so it is constructed first and destroyed last and spans the
    // engine's whole life.
    platform::LogCapture log;
    platform::Engine engine;
};

TEST_F(PopUpsTest, DialogRequestOpensThePopUpWithLocalisedTextsAndTheCharacter) {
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
    EXPECT_EQ(At("Popups/DialogPopUp/Window/Character").GetComponent<platform::ui::Image>()->sprite, "star");
    EXPECT_TRUE(At("Popups/DialogPopUp/Window/Character").GetComponent<platform::ui::Image>()->IsEnabled());
    // An open dialog also makes the manager report the field as not visible.
    EXPECT_FALSE(Find<Views::ViewsFeature>().IsFieldVisible());
}

// No frame runs between the two requests. If the second request added its actions to the first
// one's instead of replacing them, a click would raise both counters of that side.
TEST_F(PopUpsTest, ButtonsRunOnlyTheActionsOfTheLatestRequest) {
    int firstLeft = 0, firstRight = 0, secondLeft = 0, secondRight = 0;
    PopUp::Data::DialogPopUpData first;
    first.leftButton = [&] { ++firstLeft; };
    first.rightButton = [&] { ++firstRight; };
    PopUp::Data::DialogPopUpData second;
    second.leftButton = [&] { ++secondLeft; };
    second.rightButton = [&] { ++secondRight; };

    auto& popUp = Find<PopUp::PopUpFeature>();
    popUp.SetDialogPopUpData(first);
    popUp.SetDialogPopUpData(second);
    Click("Popups/DialogPopUp/Window/ButtonLeft");
    Click("Popups/DialogPopUp/Window/ButtonRight");
    EXPECT_EQ(firstLeft + firstRight, 0);
    EXPECT_EQ(secondLeft, 1);
    EXPECT_EQ(secondRight, 1);
}

// The requester decides when the dialog closes: Escape leaves it open, unlike the message box, and
// the right button closes it because this request's action says so.
TEST_F(PopUpsTest, DialogStaysOpenUntilTheRequestersActionClosesIt) {
    PopUp::Data::DialogPopUpData data;
    auto& views = Find<Views::ViewsFeature>();
    data.rightButton = [&views] { views.SetActive(EnumView::DialogPopUp, false); };
    Find<PopUp::PopUpFeature>().SetDialogPopUpData(data);
    Frames(1);
    engine.GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Frames(2);
    EXPECT_TRUE(views.IsActive(EnumView::DialogPopUp));

    Click("Popups/DialogPopUp/Window/ButtonRight");
    // One frame is enough for the manager to count the view as closed, while its object stays
    // active until the fade is over. The two are therefore checked at different times.
    Frames(1);
    EXPECT_FALSE(views.IsActive(EnumView::DialogPopUp));
    Frames(15);
    EXPECT_FALSE(At("Popups/DialogPopUp").ActiveSelf()) << "once its fade has ended";
}

// The text is read without running a frame, so it must be written during the request itself.
TEST_F(PopUpsTest, KeyWithoutTextShowsTheKey) {
    PopUp::Data::DialogPopUpData data;
    data.translateKeyMessage = "no_such_term";
    Find<PopUp::PopUpFeature>().SetDialogPopUpData(data);
    EXPECT_EQ(TextAt("Popups/DialogPopUp/Window/Message"), "no_such_term");
}

TEST_F(PopUpsTest, MessageOfAClosedBoxIsWrittenWhenTheBoxOpens) {
    Find<MessageBox::MessageBoxFeature>().ShowInfoBox("Finish the first tasks");
    // The box is still closed here: the request has been made, but the label keeps its old text
    // until the frames below open the box.
    EXPECT_NE(TextAt("Popups/InfoBox/Window/Message"), "Finish the first tasks");
    Frames(2);
    EXPECT_TRUE(At("Popups/InfoBox").ActiveSelf());
    EXPECT_EQ(TextAt("Popups/InfoBox/Window/Message"), "Finish the first tasks");
}

TEST_F(PopUpsTest, MessageOfAnOpenBoxChangesAtOnce) {
    auto& messageBox = Find<MessageBox::MessageBoxFeature>();
    messageBox.ShowInfoBox("First");
    Frames(2);
    // With the box already open there is no opening left to write the text, so the label must
    // change inside the call; no frame runs before the check.
    messageBox.ShowInfoBox("Second");
    EXPECT_EQ(TextAt("Popups/InfoBox/Window/Message"), "Second");
}

TEST_F(PopUpsTest, MessageBoxClosesByItsCloseButtonOrTheBackKey) {
    auto& messageBox = Find<MessageBox::MessageBoxFeature>();
    auto& views = Find<Views::ViewsFeature>();
    messageBox.ShowInfoBox("Hello");
    Frames(1);
    ASSERT_TRUE(views.IsActive(EnumView::InfoBox));
    Click("Popups/InfoBox/Window/Close");
    Frames(1);
    EXPECT_FALSE(views.IsActive(EnumView::InfoBox));
    Frames(15);
    EXPECT_FALSE(At("Popups/InfoBox").ActiveSelf());

    // The second round shows that a box closed by its button can be opened again, and then tries
    // the other way to close it.
    messageBox.ShowInfoBox("Hello again");
    Frames(1);
    ASSERT_TRUE(views.IsActive(EnumView::InfoBox));
    engine.GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(views.IsActive(EnumView::InfoBox));
}

} // namespace
