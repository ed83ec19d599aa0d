// The talk buttons over the room's markers: which dialog bubble a character offers, in which world, not while
// the room is busy, and what a click does, from the room and from the quests window's talk cards.
#include "meta/StoryTestSupport.h"

#include "meta/room/QuestsRoomLink.h"
#include "meta/room/RoomBubblesDialogsLogic.h"
#include "meta/room/RoomCharacterRefs.h"
#include "meta/room/views/RoomScreenBuilder.h"

#include "core/worlds/World.h"
#include "core/worlds/WorldsCaretaker.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Dialogs::Data::EnumDialogParameter;
using Dialogs::Data::EnumDialogState;
using Room::Data::EnumCharacter;
using Worlds::Data::EnumWorld;

// StartRoom sets up a story scene with six dialogs of its own and a built room screen, then brings
// three characters in. The tests add dialog ids to the room, let frames pass and look at the talk
// button on each character's marker. A click takes the id off the room's list at once and queues
// the dialog, which reaches the screen some frames later. The quests window's link takes the same
// path, so the tests compare the room's list with the dialogs' queue. The last test measures where
// the figures stand.
class RoomDialogBubblesTest : public storytest::StoryTest {
protected:
    void StartRoom() {
        Start([](platform::Scene& scene) {
            scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings.packs.clear();
            auto& dialogs = *scene.Find("Dialogs")->GetComponent<Dialogs::DialogsFeature>();
            dialogs.settings.dialogs = {storytest::Row("meg-a", {EnumCharacter::Meg}, "A"),
                                        storytest::Row("meg-b", {EnumCharacter::Meg}, "B"),
                                        storytest::Row("meg-dark", {EnumCharacter::Meg}, "Dark"),
                                        storytest::Row("cat-all", {EnumCharacter::Cat}, "Everywhere"),
                                        storytest::Row("cat-hidden", {EnumCharacter::Cat}, "Hidden"),
                                        storytest::Row("girl-a", {EnumCharacter::Girl}, "Girl")};
            // The indexes below follow the order of the rows above: 2 is meg-dark, 3 is cat-all
            // and 4 is cat-hidden. Moving a row without changing them gives its world or flag to
            // another dialog.
            dialogs.settings.dialogs[2].world = EnumWorld::DarkForest;
            dialogs.settings.dialogs[3].world = EnumWorld::DarkForest;
            // The dialog belongs to the other world, so when it is offered in the current one,
            // only this parameter can be the reason.
            dialogs.settings.dialogs[3].parameters = {EnumDialogParameter::ShowInAllWorlds};
            dialogs.settings.dialogs[4].states = {EnumDialogState::NotShowAtRoom};
            Room::Views::BuildRoomScreen(scene);
        });
        Frames(2);
        for (EnumCharacter c : {EnumCharacter::Meg, EnumCharacter::Cat, EnumCharacter::Girl})
            RoomF().SetActiveCharacter(c, true);
        Frames(2);
    }

    Room::Refs::RoomQuestRefs& Marker(const std::string& place, const std::string& character) {
        // The marker is found by its full path under the room screen, so the names of the place
        // and of the character must match those of the built room.
        platform::GameObject* object =
            engine->FindByPath("RoomScreen/Scene/Room/Places/" + place + "/" + character + "/Quest");
        // Throwing ends the test with the name of the place instead of going on with a null
        // object.
        if (!object)
            throw std::runtime_error("no marker at " + place);
        return *object->GetComponent<Room::Refs::RoomQuestRefs>();
    }
    // Reads the button's own active flag; a hidden parent doesn't change the answer.
    static bool Offered(const Room::Refs::RoomQuestRefs& marker) {
        return marker.bubbleDialogBtn->GetGameObject().ActiveSelf();
    }
};

TEST_F(RoomDialogBubblesTest, ACharacterOffersItsLastDialogBubbleOfTheCurrentWorld) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    Room::Refs::RoomQuestRefs& meg = Marker("GuestPlace", "Meg");
    Room::Refs::RoomQuestRefs& cat = Marker("CatPlace", "Cat");
    EXPECT_FALSE(Offered(meg));
    for (const char* id : {"meg-a", "meg-b", "meg-dark", "cat-hidden"})
        room.SetActiveBubbleDialog(id, true);
    // The buttons are checked after a frame has passed, because the markers follow the room's list
    // in a frame and not inside SetActiveBubbleDialog.
    Frame();
    // Meg has three ids in the list. The one added last, meg-dark, is of the other world and is
    // passed over, which leaves meg-a and meg-b, and the later of these wins.
    EXPECT_TRUE(Offered(meg));
    EXPECT_EQ(meg.dialogId, "meg-b") << "the later one of the world; the other world's one is not offered";
    EXPECT_FALSE(Offered(cat)) << "a dialog kept out of the room";
    room.SetActiveBubbleDialog("cat-all", true);
    Frame();
    EXPECT_TRUE(Offered(cat));
    EXPECT_EQ(cat.dialogId, "cat-all") << "shown in every world";

    // Added while the room is busy: drawn once the busy period ends.
    Room::Refs::RoomQuestRefs& girl = Marker("GirlPlace", "Girl");
    // The busy flag holds back only the drawing. The id still enters the room's list, so the
    // button appears after the flag is cleared without a second request.
    room.isBusy = true;
    room.SetActiveBubbleDialog("girl-a", true);
    Frames(2);
    EXPECT_FALSE(Offered(girl));
    room.isBusy = false;
    Frame();
    EXPECT_TRUE(Offered(girl));
}

TEST_F(RoomDialogBubblesTest, AClickPlaysTheOfferedDialogAndATalkCardClicksTheSameWay) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    Dialogs::DialogsFeature& dialogs = DialogsF();
    room.SetActiveBubbleDialog("meg-a", true);
    room.SetActiveBubbleDialog("girl-a", true);
    Frame();
    Room::Refs::RoomQuestRefs& meg = Marker("GuestPlace", "Meg");
    meg.bubbleDialogBtn->onClick.Invoke();
    // Checked before any frame runs: the click itself takes the id off the list, while the dialog
    // becomes the current one only in the frames that follow.
    EXPECT_EQ(room.dialogBubbles, std::vector<std::string>{"girl-a"});
    Frames(3);
    EXPECT_EQ(dialogs.currentDialogId, "meg-a");
    Frame();
    EXPECT_FALSE(Offered(meg));

    // While a dialog is on its way to the screen a click is ignored and the bubble stays.
    auto& talk = Get<Room::RoomBubblesDialogsLogic>();
    // Set by hand to stand for a dialog that has been asked for but isn't on the screen yet.
    dialogs.dialogIsTryingToShow = true;
    // Calls the click's handler directly, so the flag alone decides the outcome. The id must stay
    // listed, or the talk would be lost without having been played.
    talk.BubbleClicked(EnumCharacter::Girl, "girl-a");
    EXPECT_EQ(room.dialogBubbles, std::vector<std::string>{"girl-a"});
    dialogs.dialogIsTryingToShow = false;

    // The quests window's talk card goes through the room: the bubble leaves and its dialog is queued.
    Quests::Views::IQuestsRoomLink& link = Get<Room::QuestsRoomLink>();
    EXPECT_EQ(link.DialogBubbles(), std::vector<std::string>{"girl-a"});
    // Passing false through the link counts as a click and not as a plain removal: the id moves
    // from the room's list to the dialogs' queue.
    link.SetActiveBubbleDialog("girl-a", false);
    EXPECT_TRUE(room.dialogBubbles.empty());
    // No frame has run since the call, so the id is still waiting in the queue.
    EXPECT_EQ(dialogs.dialogsIdsToShow, std::vector<std::string>{"girl-a"});
    // A plain talk bubble's click only removes it: the story hears the removal.
    room.SetActiveBubble(EnumCharacter::Cat, true);
    std::vector<EnumCharacter> heard;
    auto onBubble = link.BubbleSetActiveEvent().Subscribe([&](EnumCharacter c, bool active) {
        if (!active)
            heard.push_back(c);
    });
    link.SetActiveBubble(EnumCharacter::Cat, false);
    EXPECT_TRUE(room.bubbles.empty());
    EXPECT_EQ(heard, std::vector<EnumCharacter>{EnumCharacter::Cat});
    // The queue is as it was before: a plain bubble carries no dialog id, so its removal adds
    // nothing to play.
    EXPECT_EQ(dialogs.dialogsIdsToShow, std::vector<std::string>{"girl-a"});
}

TEST_F(RoomDialogBubblesTest, EveryCharacterInTheRoomStandsAtAPlaceOfItsOwn) {
    StartRoom();
    // Woman1 joins the three characters that StartRoom brought in, which makes the four figures
    // counted below.
    RoomF().SetActiveCharacter(EnumCharacter::Woman1, true);
    Frames(2);
    std::vector<std::pair<std::string, platform::Rect>> shown;
    platform::GameObject* places = engine->FindByPath("RoomScreen/Scene/Room/Places");
    ASSERT_NE(places, nullptr);
    for (int i = 0; i < places->ChildCount(); ++i)
        for (int k = 0; k < places->Child(i)->ChildCount(); ++k) {
            // Figures are the grandchildren of Places. Inactive ones and children without a
            // Picture are left out, so empty places don't count.
            platform::GameObject* figure = places->Child(i)->Child(k);
            if (figure->ActiveSelf() && figure->Find("Picture"))
                shown.emplace_back(figure->Name(), platform::ui::RectTransform::WorldRect(*figure));
        }
    ASSERT_EQ(shown.size(), 4u) << "the girl, the cat, Meg and Aunt Marla";
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            const platform::Rect& p = shown[a].second;
            const platform::Rect& q = shown[b].second;
            // Compares the centres of the two rectangles. Figures may overlap a little: two that
            // are 100 wide pass once their centres are more than 50 apart, and being far enough
            // apart on one axis is enough.
            const float dx = std::abs((p.x + p.width / 2) - (q.x + q.width / 2));
            const float dy = std::abs((p.y + p.height / 2) - (q.y + q.height / 2));
            EXPECT_TRUE(dx > (p.width + q.width) / 4 || dy > (p.height + q.height) / 4)
                << shown[a].first << " and " << shown[b].first << " stand on one place";
        }
}

} // namespace
