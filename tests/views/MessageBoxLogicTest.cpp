// The message box as the game builds it: its message is written once its label shows, and it closes by its
// close button or the back key.
#include "views/ScreensTestSupport.h"

#include "views/ViewsFeature.h"
#include "views/message-box/MessageBoxFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"

namespace screenstest {
namespace {

// Uses the default start with nothing added to the scene. The tests send plain text to the message
// box feature, then run frames and read the label, the object's active state and the manager's
// view state.
class MessageBoxLogicTest : public GameScreensTest {
protected:
    MessageBoxLogicTest() { Start(); }
};

TEST_F(MessageBoxLogicTest, MessageForAClosedBoxIsWrittenWhenTheBoxOpens) {
    Find<MessageBox::MessageBoxFeature>().ShowInfoBox("Finish the first tasks");
    // The label must still hold its earlier text here: the message waits until the box opens in a
    // following frame.
    EXPECT_NE(TextAt("Popups/InfoBox/Window/Message"), "Finish the first tasks");
    Frames(2);
    EXPECT_TRUE(At("Popups/InfoBox").ActiveSelf());
    EXPECT_EQ(TextAt("Popups/InfoBox/Window/Message"), "Finish the first tasks");
}

TEST_F(MessageBoxLogicTest, MessageForAnOpenBoxIsWrittenAtOnce) {
    auto& messageBox = Find<MessageBox::MessageBoxFeature>();
    messageBox.ShowInfoBox("First");
    Frames(2);
    messageBox.ShowInfoBox("Second");
    // No frame runs after the second call, so the label of an open box must change inside the
    // call.
    EXPECT_EQ(TextAt("Popups/InfoBox/Window/Message"), "Second");
}

TEST_F(MessageBoxLogicTest, ClosesByItsCloseButtonOrTheBackKey) {
    auto& messageBox = Find<MessageBox::MessageBoxFeature>();
    auto& views = Find<Views::ViewsFeature>();
    messageBox.ShowInfoBox("Hello");
    Frames(1);
    ASSERT_TRUE(views.IsActive(EnumView::InfoBox));
    Click("Popups/InfoBox/Window/Close");
    Frames(1);
    EXPECT_FALSE(views.IsActive(EnumView::InfoBox));
    // Lets the closing finish, so the second half reopens a box whose object is fully inactive.
    Frames(15);
    EXPECT_FALSE(At("Popups/InfoBox").ActiveSelf());

    messageBox.ShowInfoBox("Hello again");
    Frames(1);
    // Stops the test if the box did not reopen; otherwise the last check would pass without the
    // key having closed anything.
    ASSERT_TRUE(views.IsActive(EnumView::InfoBox));
    engine.GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(views.IsActive(EnumView::InfoBox));
}

} // namespace
} // namespace screenstest
