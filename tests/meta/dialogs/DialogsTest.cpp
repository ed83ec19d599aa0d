// The dialogs: reading the table (broken dialogs left out), the queue and its order, playback in the window
// (speaker, skip rule, answers), the board and world rules, the save and a restart in the middle of a
// dialog, and the developer command.
#include "meta/StoryTestSupport.h"

#include "meta/dialogs/DialogsSettings.h"
#include "meta/dialogs/views/DialogCharacterAnimations.h"

#include "core/worlds/WorldsCaretaker.h"
#include "game/save/StoredDataRecords.h"
#include "platform/animation/Animator.h"
#include "platform/json/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Dialogs::Data::EnumDialogParameter;
using Dialogs::Data::EnumDialogState;
using Dialogs::Settings::DialogPartSettings;
using Items::Data::EnumField;
using Room::Data::EnumCharacter;
using storytest::Row;
using Worlds::Data::EnumWorld;

// A row with an id opens a dialog and the rows without one after it continue it, so 000-01 is rows
// 0 to 2. The entrance rows carry no text. The order matters twice: the assignments at the end
// address rows by index, and the test that plays the whole table expects the dialogs in this
// order.
std::vector<DialogPartSettings> Table() {
    std::vector<DialogPartSettings> rows = {
        Row("000-01", {EnumCharacter::Girl, EnumCharacter::Cat}, "",
            {EnumDialogState::AppearLeft, EnumDialogState::AppearRight}),
        Row("", {EnumCharacter::Girl}, "Hello"),
        Row("", {EnumCharacter::Cat}, "Meow"),
        Row("001-01", {EnumCharacter::Girl}, "", {EnumDialogState::AppearLeft}),
        Row("", {EnumCharacter::Girl}, "Second"),
        Row("q-01", {EnumCharacter::Girl}, "", {EnumDialogState::AppearLeft}),
        Row("", {EnumCharacter::Girl}, "Which way?"),
        Row("q-02", {EnumCharacter::Cat}, "", {EnumDialogState::AppearRight}),
        Row("", {EnumCharacter::Cat}, "This way."),
        Row("bakery-01", {EnumCharacter::Girl}, "", {EnumDialogState::AppearLeft}),
        Row("", {EnumCharacter::Girl}, "Bread!"),
        Row("dark-01", {EnumCharacter::Girl}, "", {EnumDialogState::AppearLeft}),
        Row("", {EnumCharacter::Girl}, "So dark."),
        Row("dark-stay", {EnumCharacter::Girl}, "", {EnumDialogState::AppearLeft}),
        Row("", {EnumCharacter::Girl}, "Still here."),
        Row("bye-01", {EnumCharacter::Girl, EnumCharacter::Cat}, "",
            {EnumDialogState::AppearLeft, EnumDialogState::AppearRight}),
        Row("", {EnumCharacter::Girl}, "Bye"),
        Row("", {EnumCharacter::Girl}, "", {EnumDialogState::Disappear}),
        Row("", {EnumCharacter::Cat}, "Alone now."),
        Row("bye-02", {EnumCharacter::Girl}, "", {EnumDialogState::AppearLeft}),
        Row("", {EnumCharacter::Girl}, "", {EnumDialogState::Disappear}),
        Row("", {EnumCharacter::Girl}, "", {EnumDialogState::AppearLeft}),
        Row("", {EnumCharacter::Girl}, "Back again."),
    };
    // These indexes count from 0 over the list above: row 6 is "Which way?", row 9 opens
    // bakery-01, row 11 dark-01 and row 13 dark-stay. A row inserted higher up shifts them all.
    rows[6].btns = {{"Stay", ""}, {"Go_On", "q-02"}};
    // Board and world are set on the opening row only; the rows that follow keep their defaults.
    rows[9].field = EnumField::Bakery;
    rows[11].world = EnumWorld::DarkForest;
    rows[13].world = EnumWorld::DarkForest;
    // Makes dark-stay the counterpart of dark-01: same world, but it plays without switching to
    // it.
    rows[13].parameters = {EnumDialogParameter::StayInWorld};
    return rows;
}

// Nothing is started in the constructor; each test calls StartDialogs first, because the accessors
// below look into a loaded scene.
class DialogsTest : public storytest::StoryTest {
protected:
    void StartDialogs(bool developerMode = false) { Start(Tweak(), developerMode); }
    // Runs after the scene is built and before anything wakes, so the features start with this
    // table. The story's packs are cleared so that the dialogs played are the ones a test asks
    // for. A restart builds a new scene and needs the tweak again.
    static SceneTweak Tweak() {
        return [](platform::Scene& scene) {
            scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings.packs.clear();
            scene.Find("Dialogs")->GetComponent<Dialogs::DialogsFeature>()->settings.dialogs = Table();
        };
    }
    // The reference belongs to the current scene; after a restart it has to be fetched again.
    Dialogs::Refs::DialogViewRefs& View() const { return *DialogsF().dialogView; }
    // Null counts as not shown, and so does a component whose own object is on but lies under a
    // hidden parent.
    static bool Shown(const platform::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); }
    // Reads the label's content whether or not the label is visible, so tests that care about
    // visibility check Shown as well.
    std::string ShownText() const { return View().text.Get() ? View().text->text : ""; }
    Worlds::WorldsCaretaker& WorldsReg() const { return *RoomF().WorldsCaretaker(); }
    // Plays the dialog's window in and lets its parts run until it waits for the player.
    void Settle() { Seconds(1.0); }
    // Finds the figure whether or not it is in the window, so it can be fetched before a dialog
    // starts. A missing one throws and fails the test at once.
    Dialogs::Refs::CharacterAtDialogRefs& Figure(EnumCharacter character) const {
        for (const auto& figure : View().dialogCharacters)
            if (figure && figure->character == character)
                return *figure;
        throw std::runtime_error("no figure");
    }
};

} // namespace

TEST(DialogsSettings, ReadingTheTableLeavesOutDialogsTheWindowCannotPlay) {
    // In place before the table is read, because the reasons are logged during reading.
    platform::LogCapture log;
    // The first row comes before any id, so it has no dialog to join. Loop-a answers to loop-b and
    // itself, and loop-b only back to loop-a, so neither can end. Choice also leads into the loop,
    // but its other answer goes to ok.
    const auto settings = Dialogs::Settings::DialogsSettings::FromText(R"({"dialogs": [
        {"characters": [1], "texts": [{"language": 1, "text": "belongs to nothing"}]},
        {"id": "ok", "characters": [1], "texts": [{"language": 1, "text": "fine"}]},
        {"characters": [2], "texts": [{"language": 1, "text": "still ok"}]},
        {"id": "stranger", "characters": [99], "texts": [{"language": 1, "text": "who?"}]},
        {"id": "mute", "characters": [1]},
        {"id": "nobody", "texts": [{"language": 1, "text": "..."}]},
        {"id": "loop-a", "characters": [1], "texts": [{"language": 1, "text": "a"}],
         "btns": [{"text": "x", "dialogId": "loop-b"}, {"text": "y", "dialogId": "loop-a"}]},
        {"id": "loop-b", "characters": [1], "texts": [{"language": 1, "text": "b"}],
         "btns": [{"text": "x", "dialogId": "loop-a"}]},
        {"id": "choice", "characters": [1], "texts": [{"language": 1, "text": "c"}],
         "btns": [{"text": "x", "dialogId": "loop-a"}, {"text": "y", "dialogId": "ok"}]}
    ]})",
                                                                       "test");
    std::vector<std::string> ids;
    // Collects one entry per row, not per dialog: ok keeps two rows and choice one, hence three
    // entries.
    for (const auto& row : settings.dialogs)
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ok", "", "choice"})) << "a dialog with a way out of the loop stays";
    // Each dialog left out must be reported for its own reason, so a row dropped on the wrong
    // ground fails here too.
    for (const char* reason : {"belongs to no dialog", "unknown character 99", "no text", "names no character",
                               "loop-a\" is left out: its answers only lead round", "loop-b"})
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, reason)) << reason;
    EXPECT_EQ(settings.Parts("ok").size(), 2u);
}

TEST(DialogsSettings, ThePackagedTableReadsWithoutErrorsAndOpensWithTheFirstDialog) {
    platform::LogCapture log;
    // Needed only for its packaged data; no scene is loaded.
    platform::Engine engine(testsupport::HeadlessEngineOptions());
    const auto settings = Dialogs::Settings::DialogsSettings::FromPackage(engine.Packaged());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    // Any index from 0 up passes: the check is that 000-01 is in the table, wherever its row
    // stands.
    EXPECT_GE(settings.FirstRow("000-01"), 0);
}

TEST_F(DialogsTest, RequestsPlayOneAfterAnotherAndRepeatsOfAWaitingDialogAreIgnored) {
    StartDialogs();
    Dialogs::DialogsFeature& dialogs = DialogsF();
    std::vector<std::string> completed;
    auto onComplete = dialogs.OnDialogComplete.Subscribe([&](const std::string& id) { completed.push_back(id); });
    dialogs.ShowDialog("001-01", false);
    dialogs.ShowDialog("000-01", false);
    dialogs.ShowDialog("001-01", false);
    // No frame has run since the first request, so both dialogs are still queued, in the order
    // asked for; the repeated 001-01 added nothing.
    EXPECT_EQ(dialogs.dialogsIdsToShow, (std::vector<std::string>{"001-01", "000-01"}));
    Settle();
    EXPECT_EQ(dialogs.currentDialogId, "001-01");
    dialogs.ShowDialog("001-01", false);
    EXPECT_EQ(dialogs.dialogsIdsToShow, (std::vector<std::string>{"000-01"})) << "the current one is not queued";
    EXPECT_EQ(ShownText(), "Second");
    // 001-01 has a single spoken row, so one tap ends it. 000-01 has two and takes two taps below.
    TapToContinue();
    Settle();
    EXPECT_EQ(dialogs.currentDialogId, "000-01") << "the second request leaves the queue once the first ended";
    EXPECT_EQ(ShownText(), "Hello");
    TapToContinue();
    EXPECT_EQ(ShownText(), "Meow");
    TapToContinue();
    EXPECT_EQ(completed, (std::vector<std::string>{"001-01", "000-01"}));
    // The event and the stored list must agree, in order as well as in content.
    EXPECT_EQ(dialogs.completeDialogs, completed);
    EXPECT_TRUE(dialogs.currentDialogId.empty());

    // 001-01 is already in the completed list, which does not keep it out of the queue.
    dialogs.ShowDialog("001-01", false);
    EXPECT_EQ(dialogs.dialogsIdsToShow, (std::vector<std::string>{"001-01"})) << "a finished dialog may play again";
    dialogs.ShowDialog("no such dialog", false);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Dialog with ID no such dialog not found! Make sure that dialog "
                                                   "\"no such dialog\" exists in the config"));
    // The unknown id is only logged; the request made before it stays queued.
    EXPECT_EQ(dialogs.dialogsIdsToShow.size(), 1u);
}

TEST_F(DialogsTest, TheSpeakerTalksOnlyOnceInTheWindowAndTheFirstDialogCannotBeSkipped) {
    StartDialogs();
    Dialogs::DialogsFeature& dialogs = DialogsF();
    dialogs.ShowDialog("000-01", false);
    Settle();
    // The entrance part had nobody in the window yet: it went on by itself.
    EXPECT_EQ(dialogs.currentDialogPartId, 1);
    ASSERT_EQ(dialogs.characters.size(), 2u);
    // The characters stand in the order of the entrance row, Girl then Cat, and its second state,
    // AppearRight, puts the Cat on the right.
    EXPECT_EQ(dialogs.characters[1].position, Dialogs::Data::EnumCharacterPosition::Right);
    EXPECT_TRUE(Shown(View().text.Get()));
    EXPECT_TRUE(Shown(View().bubbleBtn.Get()));
    // The bubble is on the speaker's side: "Hello" belongs to the Girl on the left, and the tap
    // further down moves it to the Cat on the right.
    EXPECT_TRUE(View().leftCharacterBubble->ActiveInHierarchy());
    EXPECT_FALSE(View().rightCharacterBubble->ActiveInHierarchy());
    EXPECT_FALSE(Shown(View().skipBtn.Get())) << "000-01 has no skip button";
    Dialogs::Refs::CharacterAtDialogRefs* cat = nullptr;
    for (const auto& figure : View().dialogCharacters)
        if (figure->character == EnumCharacter::Cat)
            cat = figure.Get();
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(Shown(cat));
    EXPECT_EQ(cat->leftOrRightPositionTransform->GetTransform().localScale.x, -1.0f) << "mirrored on the right";
    EXPECT_EQ(cat->state, Dialogs::Data::EnumCharacterState::Inactive);
    TapToContinue();
    EXPECT_EQ(cat->state, Dialogs::Data::EnumCharacterState::Active);
    EXPECT_TRUE(View().rightCharacterBubble->ActiveInHierarchy());
    // Ends 000-01, so that the next request can start at once instead of waiting in the queue.
    TapToContinue();

    dialogs.ShowDialog("001-01", false);
    Settle();
    EXPECT_TRUE(Shown(View().skipBtn.Get())) << "other dialogs can be skipped";
    View().skipBtn->OnClick.Invoke();
    Frame();
    // A skipped dialog counts as completed, just like one played to its end.
    EXPECT_EQ(dialogs.completeDialogs.back(), "001-01");
}

TEST_F(DialogsTest, TheFiguresPlayTheirSpeakingListeningAndLeavingClipsOnTheirPictures) {
    using Dialogs::DialogCharacterAnimations;
    StartDialogs();
    Dialogs::DialogsFeature& dialogs = DialogsF();
    // The same two figures serve every dialog of this test, so what one dialog leaves on them
    // would show in the next.
    Dialogs::Refs::CharacterAtDialogRefs& girl = Figure(EnumCharacter::Girl);
    Dialogs::Refs::CharacterAtDialogRefs& cat = Figure(EnumCharacter::Cat);
    ASSERT_TRUE(girl.animator && cat.animator);
    // Reduces a picture to three numbers: its horizontal scale, its red channel as the measure of
    // shade, and its alpha.
    const auto look = [](const Dialogs::Refs::CharacterAtDialogRefs& figure) {
        const platform::ui::Image& picture = *figure.characterImage;
        return std::vector<float>{picture.GetGameObject().GetTransform().localScale.x, picture.color.r,
                                  picture.color.a};
    };
    const std::vector<float> speaking{1, 1, 1};
    // Taken from the animation class, so retuning the listening look does not break the test.
    const std::vector<float> listening{DialogCharacterAnimations::ListeningScale,
                                       DialogCharacterAnimations::ListeningShade, 1};
    dialogs.ShowDialog("bye-01", false);
    Settle();
    ASSERT_EQ(ShownText(), "Bye");
    EXPECT_EQ(girl.animator->CurrentState(), "Active");
    EXPECT_EQ(cat.animator->CurrentState(), "Inactive");
    EXPECT_EQ(look(girl), speaking);
    EXPECT_EQ(look(cat), listening) << "the listener steps back and dims";
    // The mirroring sits on a different transform from the picture the clips scale; if they shared
    // one, a clip would overwrite the -1.
    EXPECT_EQ(cat.leftOrRightPositionTransform->GetTransform().localScale.x, -1.0f)
        << "the clips leave the figure's side alone";

    TapToContinue();
    EXPECT_EQ(girl.animator->CurrentState(), "Disappear");
    // The tap helper lets half a second pass, which falls inside the second before the figure is
    // hidden: the clip is caught while it is fading.
    EXPECT_LT(look(girl)[2], 0.5f) << "the leaving figure fades";
    // With the tap's half second this makes 1.5 seconds since the figure began to leave, past the
    // point where it is hidden.
    Settle();
    EXPECT_EQ(ShownText(), "Alone now.");
    EXPECT_FALSE(Shown(&girl)) << "hidden a second after it began to leave";
    EXPECT_EQ(cat.animator->CurrentState(), "Active");
    EXPECT_EQ(look(cat), speaking);
    TapToContinue();

    // Brought in again, the figure starts as shown, not faded.
    dialogs.ShowDialog("001-01", false);
    Settle();
    ASSERT_EQ(ShownText(), "Second");
    EXPECT_TRUE(Shown(&girl));
    EXPECT_EQ(girl.animator->CurrentState(), "Active");
    EXPECT_EQ(look(girl), speaking);
    TapToContinue();

    // A figure that leaves and comes back within the second stays in the window.
    dialogs.ShowDialog("bye-02", false);
    Settle();
    // Waits longer than the one second after which a leaving figure is hidden, so a hide still
    // pending from her exit would have struck by now.
    Seconds(0.5);
    ASSERT_EQ(ShownText(), "Back again.");
    EXPECT_TRUE(Shown(&girl));
    EXPECT_EQ(look(girl), speaking);
}

TEST_F(DialogsTest, AnAnswerThatJumpsCompletesOnlyTheDialogItLeadsTo) {
    StartDialogs();
    Dialogs::DialogsFeature& dialogs = DialogsF();
    dialogs.ShowDialog("q-01", false);
    Settle();
    ASSERT_TRUE(Shown(View().btns[1].Get()));
    // While answers are offered, the line moves to the label read below, and neither the usual
    // label nor the skip button is shown.
    EXPECT_FALSE(Shown(View().text.Get()));
    EXPECT_FALSE(Shown(View().skipBtn.Get()));
    EXPECT_EQ(View().textWhenBtnsOn->text, "Which way?");
    EXPECT_EQ(View().btns[1]->text->text, "go_on")
        << "the label is the localised key (here without a text) in lower case";
    View().btns[1]->button->OnClick.Invoke();
    Settle();
    EXPECT_EQ(dialogs.currentDialogId, "q-02");
    EXPECT_EQ(ShownText(), "This way.");
    TapToContinue();
    // q-01 was left through its answer and is not recorded, only the dialog that ran to its end.
    EXPECT_EQ(dialogs.completeDialogs, (std::vector<std::string>{"q-02"}));
}

TEST_F(DialogsTest, ADialogOfAnotherBoardWaitsUntilThatBoardIsShown) {
    StartDialogs();
    Dialogs::DialogsFeature& dialogs = DialogsF();
    dialogs.ShowDialog("bakery-01", false);
    Settle();
    // The main board is on show and bakery-01 belongs to the Bakery board, so the request moves
    // from the queue to the stopped list instead of starting.
    EXPECT_TRUE(dialogs.currentDialogId.empty());
    EXPECT_EQ(dialogs.stoppedDialogsIds, (std::vector<std::string>{"bakery-01"}));
    dialogs.ShowDialog("bakery-01", false);
    EXPECT_TRUE(dialogs.dialogsIdsToShow.empty()) << "a stopped dialog is not asked for twice";
    // Stands in for the player opening the other board; the dialogs notice it in the frames that
    // follow, without a new request.
    Get<Items::Logic::ItemsFeature>().field = EnumField::Bakery;
    Settle();
    EXPECT_EQ(dialogs.currentDialogId, "bakery-01");
    EXPECT_TRUE(dialogs.stoppedDialogsIds.empty());
}

TEST_F(DialogsTest, AForcedRequestReplacesTheQueueAndTheCurrentDialogIsNotCompleted) {
    StartDialogs();
    Dialogs::DialogsFeature& dialogs = DialogsF();
    dialogs.ShowDialog("001-01", false);
    Settle();
    // Queued behind the dialog now playing, so the forced request has both a waiting and a current
    // dialog to displace.
    dialogs.ShowDialog("q-01", false);
    dialogs.ShowDialog("bakery-01", true);
    EXPECT_EQ(dialogs.dialogsIdsToShow, (std::vector<std::string>{"bakery-01"}));
    // No frame has run since the forced call, so the current dialog is dropped within the call
    // itself.
    EXPECT_TRUE(dialogs.currentDialogId.empty());
    Settle();
    EXPECT_EQ(dialogs.currentDialogId, "bakery-01") << "forced: the board test is skipped";
    // 001-01 was cut short by force, which is neither an end nor a skip, so it is not recorded.
    EXPECT_TRUE(dialogs.completeDialogs.empty());
}

TEST_F(DialogsTest, AMainBoardDialogOfAnotherWorldSwitchesTheWorldUnlessItStays) {
    StartDialogs();
    Dialogs::DialogsFeature& dialogs = DialogsF();
    ASSERT_EQ(WorldsReg().Current()->Type(), EnumWorld::Main);
    dialogs.ShowDialog("dark-stay", false);
    EXPECT_EQ(WorldsReg().Current()->Type(), EnumWorld::Main);
    dialogs.ShowDialog("dark-01", false);
    // The world changes within the request itself, as no frame runs in between; dark-stay, asked
    // for first, left it alone.
    EXPECT_EQ(WorldsReg().Current()->Type(), EnumWorld::DarkForest);
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "Change World for dialog dark-01 to world 2"));
    WorldsReg().ResetToDefault();
}

TEST_F(DialogsTest, ARestartInTheMiddleOfADialogPlaysItAgainFromItsFirstPartOrStopsItInAnotherWorld) {
    const struct {
        const char* dialog;
        // 000-01 belongs to the main world and resumes. Dark-stay plays in the main world although
        // its row names another, and after the restart it is put on the stopped list.
        bool playsAgain;
    } cases[] = {{"000-01", true}, {"dark-stay", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        StartDialogs();
        DialogsF().ShowDialog(c.dialog, false);
        Settle();
        ASSERT_EQ(DialogsF().currentDialogId, c.dialog);
        // Moves on to "Meow", part 2, so that finding part 1 after the restart proves a replay and
        // not a resumed position. Dark-stay has one spoken row, and a tap would end it.
        if (c.playsAgain)
            TapToContinue();
        // Put there directly, to see that the completed list also comes through the restart
        // unchanged.
        DialogsF().completeDialogs = {"001-01"};
        // A new engine starts on the same data folder with its clock a minute later. The table is
        // not part of the save, so the tweak is passed again.
        Restart(Tweak());
        Settle();
        EXPECT_EQ(DialogsF().completeDialogs, (std::vector<std::string>{"001-01"}));
        if (c.playsAgain) {
            EXPECT_EQ(DialogsF().currentDialogId, c.dialog);
            EXPECT_EQ(DialogsF().currentDialogPartId, 1) << "from the first part (the entrance goes on by itself)";
            EXPECT_EQ(ShownText(), "Hello");
        } else {
            EXPECT_TRUE(DialogsF().currentDialogId.empty());
            EXPECT_EQ(DialogsF().stoppedDialogsIds, (std::vector<std::string>{c.dialog}));
        }
        // The engine goes before its folder does, so nothing is still running on the files being
        // deleted.
        Stop();
        // Otherwise the next case would load this one's save, with its completed and interrupted
        // dialogs.
        std::filesystem::remove_all(folder.Path() / "data");
        // Start loads the scene into an engine that already exists, so after Stop the loop has to
        // provide one, with its data folder mounted and the framework initialised.
        engine = std::make_unique<platform::Engine>(testsupport::HeadlessEngineOptions());
        engine->MountDataFolder(folder.Path() / "data");
        framework::GameFrameworkHandler::Initialize(*engine);
    }
}

TEST_F(DialogsTest, TheDialogsCommandWorksOnlyInDeveloperMode) {
    StartDialogs(false);
    EXPECT_EQ(Console("dialogs 001-01"), framework::DevFeature::OnlyInDeveloperMode);
    // Gives a dialog that was queued in spite of the refusal the time to show up.
    Settle();
    EXPECT_TRUE(DialogsF().currentDialogId.empty());
    EXPECT_TRUE(DialogsF().dialogsIdsToShow.empty());
}

TEST_F(DialogsTest, TheDialogsCommandPlaysOneDialogOrTheWholeTableWithoutRecordingIt) {
    StartDialogs(true);
    Dialogs::DialogsFeature& dialogs = DialogsF();
    EXPECT_EQ(Console("dialogs all"), "Dialogs started");
    std::vector<std::string> played;
    // The flag covers the gaps between dialogs and the id covers the last one still playing. The
    // limit of 40 rounds ends the loop if playback gets stuck.
    for (int guard = 0; guard < 40 && (dialogs.debugReadAllDialogs || !dialogs.currentDialogId.empty()); ++guard) {
        Settle();
        // A dialog lasts several rounds but is noted once. Only the last entry is compared, so a
        // dialog that came back later would be noted again.
        if (!dialogs.currentDialogId.empty() && (played.empty() || played.back() != dialogs.currentDialogId))
            played.push_back(dialogs.currentDialogId);
        // Answers come first, then the tap area; a round with neither on show just lets time pass.
        // The clicks are invoked directly because the tap helper fails the test when its area is
        // hidden.
        if (Shown(View().btns[0].Get()))
            View().btns[0]->button->OnClick.Invoke();
        else if (Shown(View().bubbleBtn.Get()))
            View().bubbleBtn->OnClick.Invoke();
    }
    // This is the table's order. The first answer of q-01 is the one pressed, not the jump, so
    // q-02 appears once, in its own turn. Bakery-01 plays although its board is not open.
    EXPECT_EQ(played, (std::vector<std::string>{"000-01", "001-01", "q-01", "q-02", "bakery-01", "dark-01", "dark-stay",
                                                "bye-01", "bye-02"}));
    EXPECT_TRUE(dialogs.completeDialogs.empty());
    EXPECT_FALSE(dialogs.debugReadAllDialogs);

    EXPECT_EQ(Console("dialogs 001-01"), "Dialogs started");
    Settle();
    TapToContinue();
    // Unlike the run through the whole table, a single dialog started by the command is recorded
    // as completed.
    EXPECT_EQ(dialogs.completeDialogs, (std::vector<std::string>{"001-01"}));
}

TEST(DialogsStoredData, BothJsonFormsReadBackTheSameRecord) {
    Dialogs::Data::DialogsStoredData record;
    // Each field gets different content, so two fields swapped in reading would not go unnoticed.
    record.dialogsIdsToShow = {"001-01", "001-02"};
    record.currentDialogId = "000-01";
    record.completeDialogs = {"000-00"};
    record.stoppedDialogsIds = {"bakery-01"};
    const std::string save = platform::json::ToSaveJson(record);
    EXPECT_EQ(save.find("currentConversationId"), std::string::npos);
    // One reader has to accept both the save form and the plain form, without being told which it
    // gets.
    for (const std::string& text : {save, platform::json::ToPlainJson(record)}) {
        Dialogs::Data::DialogsStoredData read;
        ASSERT_TRUE(platform::json::FromJson(text, read));
        // Comparing the plain text of both records checks all the fields it writes at once, so the
        // record needs no comparison of its own.
        EXPECT_EQ(platform::json::ToPlainJson(read), platform::json::ToPlainJson(record));
    }
}
