// The room's state: the rules that answer each change (lists, the baker, dialog bubbles) and a room without
// them, the time of day and the busy flag, and the save of the room with its clean-up of a retired dialog
// bubble.
#include "meta/StoryTestSupport.h"

#include "meta/room/RoomSaveAndLoadDataLogic.h"

#include "core/worlds/WorldsCaretaker.h"
#include "events/bakery/BakeryFeature.h"
#include "framework/GameFrameworkHandler.h"
#include "game/save/StoredDataRecords.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bakery::Data::EnumBakeryState;
using Room::Data::EnumCharacter;
using Room::Data::EnumRoomObject;
using Room::Data::EnumTime;

// Each test starts a story scene with two dialogs and a bakery, changes the room through its
// feature and compares the announcements with the lists that remain. The feature's rules decide
// whether a request changes a list, and a refused or needless request isn't announced. The save is
// tested by restarting with the same scene set-up and reading the room back, and its JSON is
// tested on a bare record. One last test builds an engine with the room feature alone, where no
// rules answer, and checks what the feature does by itself.
class RoomTest : public storytest::StoryTest {
protected:
    static SceneTweak Tweak() {
        return [](platform::Scene& scene) {
            scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings.packs.clear();
            auto& dialogs = *scene.Find("Dialogs")->GetComponent<Dialogs::DialogsFeature>();
            dialogs.settings.dialogs = {storytest::Row("meg-01", {EnumCharacter::Meg}, "Hi"),
                                        storytest::Row("quiet-01", {EnumCharacter::Cat}, "...")};
            // Index 1 is quiet-01, the cat's dialog; the flag is what keeps its speaker from being
            // brought into the room.
            dialogs.settings.dialogs[1].states = {Dialogs::Data::EnumDialogState::NotShowAtRoom};
            // The baker test looks this feature up and sets its state by hand.
            scene.CreateRoot("Bakery")->AddComponent<Bakery::BakeryFeature>();
        };
    }
    void StartRoom() { Start(Tweak()); }
};

} // namespace

TEST_F(RoomTest, AChangeIsAnnouncedOnlyWhenItChangesTheList) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    std::vector<std::string> told;
    auto onObject = room.OnObjectSetActive.Subscribe(
        [&](EnumRoomObject o, bool a) { told.push_back("object " + std::to_string(int(o)) + (a ? "+" : "-")); });
    auto onBubble = room.OnBubbleSetActive.Subscribe(
        [&](EnumCharacter c, bool a) { told.push_back("bubble " + std::to_string(int(c)) + (a ? "+" : "-")); });
    auto onCharacter = room.OnCharacterSetActive.Subscribe(
        [&](EnumCharacter c, bool a) { told.push_back("character " + std::to_string(int(c)) + (a ? "+" : "-")); });
    room.SetActiveObject(EnumRoomObject::Dust, true);
    room.SetActiveObject(EnumRoomObject::Web, true);
    // Dust is already in the list, so this adds no second entry and raises nothing; removing
    // Plant, which was never added, is just as silent.
    room.SetActiveObject(EnumRoomObject::Dust, true);
    room.SetActiveObject(EnumRoomObject::Plant, false);
    room.SetActiveObject(EnumRoomObject::Dust, false);
    room.SetActiveBubble(EnumCharacter::Cat, true);
    room.SetActiveBubble(EnumCharacter::Cat, true);
    room.SetActiveBubble(EnumCharacter::Cat, false);
    room.SetActiveCharacter(EnumCharacter::Girl, true);
    room.SetActiveCharacter(EnumCharacter::Girl, true);
    room.SetActiveCharacter(EnumCharacter::Man, false);
    // Eleven requests give six announcements. The numbers are the enum values, with + for added
    // and - for removed: Dust is 10, Web 23, the cat 2 and the girl 1.
    EXPECT_EQ(told, (std::vector<std::string>{"object 10+", "object 23+", "object 10-", "bubble 2+", "bubble 2-",
                                              "character 1+"}));
    EXPECT_EQ(room.objects, (std::vector<EnumRoomObject>{EnumRoomObject::Web}));
    EXPECT_TRUE(room.bubbles.empty());
    EXPECT_EQ(room.characters, (std::vector<EnumCharacter>{EnumCharacter::Girl}));
}

TEST_F(RoomTest, TheBakerStaysWhileTheBakeryEventStarts) {
    // The leaves column tells whether a request to remove the baker takes effect in that state;
    // only the two starting states refuse it.
    const struct {
        EnumBakeryState state;
        bool leaves;
    } cases[] = {
        {EnumBakeryState::None, true},
        {EnumBakeryState::StartDialog, false},
        {EnumBakeryState::StartingQuestInProgress, false},
        {EnumBakeryState::TryingToSpawnBakeryDoor, true},
        {EnumBakeryState::InProgress, true},
        {EnumBakeryState::Finished, true},
    };
    StartRoom();
    Room::RoomFeature& room = RoomF();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Has an effect only when the case before let the baker go. After a refused removal he is
        // still in the list, so every case begins with him present.
        room.SetActiveCharacter(EnumCharacter::Baker, true);
        Get<Bakery::BakeryFeature>().state = c.state;
        int left = 0;
        // Subscribed after the baker was brought in, and with a counter of its own for each case.
        // Only removals count, so a refused one must leave it at 0.
        auto onCharacter = room.OnCharacterSetActive.Subscribe([&](EnumCharacter, bool a) { left += a ? 0 : 1; });
        room.SetActiveCharacter(EnumCharacter::Baker, false);
        EXPECT_EQ(left, c.leaves ? 1 : 0);
        EXPECT_EQ(room.characters.empty(), c.leaves);
    }
    // The starting event holds the baker alone.
    room.SetActiveCharacter(EnumCharacter::Baker, true);
    Get<Bakery::BakeryFeature>().state = EnumBakeryState::StartDialog;
    // The girl comes and goes in the same state that holds the baker, so the refusal depends on
    // the character as well as on the state.
    room.SetActiveCharacter(EnumCharacter::Girl, true);
    room.SetActiveCharacter(EnumCharacter::Girl, false);
    EXPECT_EQ(room.characters, (std::vector<EnumCharacter>{EnumCharacter::Baker}));
}

TEST_F(RoomTest, OfferingADialogBubbleBringsItsSpeakerInFirst) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    std::vector<std::string> told;
    auto onCharacter = room.OnCharacterSetActive.Subscribe(
        [&](EnumCharacter c, bool a) { told.push_back("character " + std::to_string(int(c)) + (a ? "+" : "-")); });
    auto onDialog = room.OnBubbleDialogSetActive.Subscribe(
        [&](const std::string& id, bool a) { told.push_back("dialog " + id + (a ? "+" : "-")); });
    // The id isn't in the list, so the removal itself raises nothing; the only announcement is
    // that Meg, character 12, has come in.
    room.SetActiveBubbleDialog("meg-01", false);
    EXPECT_EQ(told, (std::vector<std::string>{"character 12+"})) << "the speaker comes even for a removal";
    // Meg is in the room already, so this time only the dialog is announced.
    room.SetActiveBubbleDialog("meg-01", true);
    room.SetActiveBubbleDialog("quiet-01", true);
    EXPECT_EQ(told, (std::vector<std::string>{"character 12+", "dialog meg-01+", "dialog quiet-01+"}))
        << "a speaker marked not to be shown in the room stays away";
    // No row has this id, so the request is logged and the list keeps the two ids it had.
    room.SetActiveBubbleDialog("missing", true);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Can't display dialog missing"));
    EXPECT_EQ(room.dialogBubbles, (std::vector<std::string>{"meg-01", "quiet-01"}));
}

TEST_F(RoomTest, ATimeChangeFromASetTimeMakesTheRoomBusyAndTheFirstTimeDoesNot) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    int told = 0;
    auto onTime = room.OnTimeChanged.Subscribe([&] { ++told; });
    // The room has no time yet, so there is nothing to change from: the change is announced but
    // the busy flag stays off.
    room.ChangeTime(EnumTime::Day);
    EXPECT_FALSE(room.isBusy);
    room.ChangeTime(EnumTime::Day);
    EXPECT_EQ(told, 1) << "the same time raises nothing";
    // Going from Day to Night starts from a set time, so this change raises the flag as well as
    // the second announcement.
    room.ChangeTime(EnumTime::Night);
    EXPECT_TRUE(room.isBusy);
    EXPECT_EQ(told, 2);
    room.isBusy = false; // the room view clears it when its effect ends
    room.TryChangeDay(3);
    room.TryChangeDay(3);
    EXPECT_EQ(room.day, 3);
}

TEST_F(RoomTest, TheRoomSurvivesARestartWithoutTheRetiredDungeonBubble) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    room.ChangeTime(EnumTime::Evening);
    room.SetActiveCharacter(EnumCharacter::Meg, true);
    room.SetActiveObject(EnumRoomObject::OldTable, true);
    room.SetActiveBubble(EnumCharacter::Meg, true);
    // Written straight into the list, past the rules, so that the save holds the retired id next
    // to a live one. After the restart only meg-01 may be left.
    room.dialogBubbles = {"meg-01", Room::RoomSaveAndLoadDataLogic::RetiredDungeonDialogBubble};
    room.SetTimeChangeDisabled(true);
    room.WorldsCaretaker()->ChangeWorld(Worlds::Data::EnumWorld::DarkForest);
    // The same tweak is passed again because the restarted story needs the same dialogs and bakery
    // as the first one.
    Restart(Tweak());
    // The feature is looked up again, since the earlier reference belongs to the story before the
    // restart.
    Room::RoomFeature& back = RoomF();
    EXPECT_EQ(back.currentTime, EnumTime::Evening);
    EXPECT_EQ(back.characters, (std::vector<EnumCharacter>{EnumCharacter::Meg}));
    EXPECT_EQ(back.objects, (std::vector<EnumRoomObject>{EnumRoomObject::OldTable}));
    EXPECT_EQ(back.bubbles, (std::vector<EnumCharacter>{EnumCharacter::Meg}));
    EXPECT_EQ(back.dialogBubbles, (std::vector<std::string>{"meg-01"}));
    EXPECT_TRUE(back.isTimeChangeDisabled);
    EXPECT_FALSE(back.isBusy) << "a loaded room is never busy";
    EXPECT_EQ(back.day, 0) << "the day is not saved";
    EXPECT_EQ(back.WorldsCaretaker()->Current()->Type(), Worlds::Data::EnumWorld::DarkForest);
    back.WorldsCaretaker()->ResetToDefault();
}

TEST(RoomStoredData, EmptyListsAreLeftOutAndBothJsonFormsReadBackTheSameRecord) {
    Room::Data::RoomStoredData record;
    record.currentTime = EnumTime::Night;
    record.activeObjects = {EnumRoomObject::Main, EnumRoomObject::OpenedDoor};
    record.dialogBubbles = {"001-02"};
    record.worldsStoreData.currentWorld = Worlds::Data::EnumWorld::Main;
    const std::string save = platform::json::ToSaveJson(record);
    // Pins the exact text of the save: the order of the fields, enums written as numbers (Night is
    // 4, Main 43, OpenedDoor 19) and no key for a list that is empty. Changing any of these
    // changes what is stored.
    EXPECT_EQ(save, R"({"currentTime":4,"activeObjects":[43,19],"dialogBubbles":["001-02"],)"
                    R"("worldsStoreData":{"currentWorld":1}})");
    // Reads the compact save and the plain form with the same parser, so a record written either
    // way has to load.
    for (const std::string& text : {save, platform::json::ToPlainJson(record)}) {
        Room::Data::RoomStoredData read;
        ASSERT_TRUE(platform::json::FromJson(text, read));
        // Compares the records by their plain JSON text, so a field that is lost or altered in
        // reading shows up as a difference.
        EXPECT_EQ(platform::json::ToPlainJson(read), platform::json::ToPlainJson(record));
    }
}

TEST(RoomWithoutRules, AnnouncesEveryRequestAsAskedLeavesTheListsAndLogsEachOperationOnce) {
    platform::LogCapture log;
    platform::Engine engine;
    framework::GameFrameworkHandler::Initialize(engine);
    auto* room = engine.CreateGameObject("Room")->AddComponent<Room::RoomFeature>();
    // Lets the feature start with nothing on the scene to answer for the rules. Waiting for the
    // pool after each tick makes sure that no background work is still running when the requests
    // begin.
    for (int frame = 0; frame < 3; ++frame) {
        engine.Tick(1.0 / 60);
        engine.Pool().WaitIdle();
    }
    int announced = 0;
    auto onObject = room->OnObjectSetActive.Subscribe([&](EnumRoomObject, bool) { ++announced; });
    auto onBubble = room->OnBubbleSetActive.Subscribe([&](EnumCharacter, bool) { ++announced; });
    auto onDialog = room->OnBubbleDialogSetActive.Subscribe([&](const std::string&, bool) { ++announced; });
    auto onCharacter = room->OnCharacterSetActive.Subscribe([&](EnumCharacter, bool) { ++announced; });
    // Asks everything twice: the second round shows that a repeated request is announced again
    // while its error isn't logged again.
    for (int ask = 0; ask < 2; ++ask) {
        room->SetActiveObject(EnumRoomObject::Dust, true);
        room->SetActiveBubble(EnumCharacter::Cat, true);
        room->SetActiveBubbleDialog("meg-01", true);
        // The girl was never in the room. With the rules this request would be silent; without
        // them it is announced as asked.
        room->SetActiveCharacter(EnumCharacter::Girl, false);
    }
    // Four operations, asked twice each, give 2 * 4 = 8.
    EXPECT_EQ(announced, 8);
    EXPECT_TRUE(room->objects.empty() && room->bubbles.empty() && room->dialogBubbles.empty());
    // Each operation has a message of its own and was asked twice, so a count of 1 shows that the
    // error is logged once per operation and not once per request.
    for (const char* operation : {"SetActiveObject", "SetActiveBubble", "SetActiveBubbleDialog", "SetActiveCharacter"})
        EXPECT_EQ(log.Count(platform::LogLevel::Error,
                            std::string("RoomFeature.") + operation + ": nothing on the scene implements IRoomRules"),
                  1)
            << operation;
}
