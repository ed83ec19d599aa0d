// The story engine: each condition kind and each result kind from a table, the nested trigger chain
// (an event's time change completes a pack whose completion starts the next pack and its dialog), the bubble
// and minute triggers, and the start-up repair of a later session.
#include "meta/StoryTestSupport.h"

#include "meta/events/EventsConditionsLogic.h"

#include "core/worlds/WorldsCaretaker.h"
#include "game/save/StoredDataRecords.h"
#include "meta/quests/QuestsFeature.h"
#include "resources/experience/ExperienceFeature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Events::Settings::EventSettings;
using Events::Settings::EventsPackSettings;
using Events::Settings::EventsSettings;
using Quests::Data::EnumQuestState;
using Room::Data::EnumCharacter;
using Room::Data::EnumRoomObject;
using Room::Data::EnumTime;

// An event with nothing but an id has no condition to wait for and can be completed at once, as
// the "inactive packs" case shows. Give it a condition if it must stay open.
std::shared_ptr<EventSettings> Event(const std::string& id) {
    auto event = std::make_shared<EventSettings>();
    event->id = id;
    return event;
}

// "start" begins a new game (no results); "p" holds the event under test; "done" and "other" are packs the
// conditions look at.
EventsSettings Script(const std::shared_ptr<EventSettings>& tested) {
    // The order of the packs is part of the fixture: "start" comes first so that a new game begins
    // with it, and tests reach the pack under test as packs[1]. The tested event is stored by the
    // caller's own pointer, so changes made to it after this call still reach the script.
    EventsSettings script;
    auto start = std::make_shared<EventsPackSettings>("start");
    start->events = {Event("s1"), Event("s2")};
    start->events[1]->conditions.dialogs = {"never"};
    auto p = std::make_shared<EventsPackSettings>("p");
    p->events = {Event("p1"), tested};
    p->events[0]->conditions.dialogs = {"never"};
    auto done = std::make_shared<EventsPackSettings>("done");
    done->events = {Event("d1")};
    // The code condition keeps "d1" from being completed by the ordinary condition check, so
    // "done" stays as the test leaves it.
    done->events[0]->conditions.code = true;
    auto other = std::make_shared<EventsPackSettings>("other");
    other->events = {Event("o1")};
    other->events[0]->conditions.code = true;
    script.packs = {start, p, done, other};
    return script;
}

class StoryEngineTest : public storytest::StoryTest {
public:
    // The case tables below reach the scene through these.
    using StoryTest::DialogsF;
    using StoryTest::RoomF;
    using StoryTest::Story;

protected:
    // Leaving the dialogs out, or passing an empty list, gives the one-row dialogs "talk" and
    // "next"; a test that passes its own list gets only that list. The quest and experience
    // features are added here because the condition and result tests read and change their state.
    void StartWith(EventsSettings script, std::vector<Dialogs::Settings::DialogPartSettings> dialogs = {}) {
        if (dialogs.empty())
            dialogs = {storytest::Row("talk", {EnumCharacter::Girl}, "Hi"),
                       storytest::Row("next", {EnumCharacter::Girl}, "Again")};
        Start([script, dialogs](platform::Scene& scene) {
            scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings = script;
            scene.Find("Dialogs")->GetComponent<Dialogs::DialogsFeature>()->settings.dialogs = dialogs;
            scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
            scene.CreateRoot("Experience")->AddComponent<Experience::ExperienceFeature>();
        });
    }

public:
    Events::Logic::EventsConditionsLogic& Conditions() const { return *Story().conditions; }
    Events::Logic::PacksActivationAndCompletionLogic& Packs() const { return *Story().packsActivation; }
    Quests::QuestsFeature& QuestsF() const { return Get<Quests::QuestsFeature>(); }
    Experience::ExperienceFeature& Exp() const { return Get<Experience::ExperienceFeature>(); }
};

} // namespace

TEST_F(StoryEngineTest, EachConditionKindHoldsOnlyWhenItsStateIsThere) {
    using Setup = std::function<void(StoryEngineTest&)>;
    // In each row, condition edits the tested event before the story starts, while holds and fails
    // change the running story after "p" is active. A null setup skips that half of the row, but
    // an empty lambda still runs it: the second half of "code" checks that an untouched story does
    // not meet the condition.
    const struct Case {
        const char* name;
        std::function<void(EventSettings&)> condition;
        Setup holds;
        Setup fails;
    } cases[] = {
        {"code", [](EventSettings& e) { e.conditions.code = true; }, nullptr, [](StoryEngineTest&) {}},
        {"tasks", [](EventSettings& e) { e.conditions.tasks = {"q1"}; },
         [](StoryEngineTest& t) {
             t.QuestsF().quests = {{"q1", EnumQuestState::Complete}};
             t.QuestsF().QuestIdToData["q1"] = t.QuestsF().quests.front();
         },
         [](StoryEngineTest& t) {
             t.QuestsF().quests = {{"q1", EnumQuestState::InProgress}};
             t.QuestsF().QuestIdToData["q1"] = t.QuestsF().quests.front();
         }},
        {"dialogs", [](EventSettings& e) { e.conditions.dialogs = {"talk"}; },
         [](StoryEngineTest& t) { t.DialogsF().completeDialogs = {"talk"}; }, [](StoryEngineTest&) {}},
        {"level", [](EventSettings& e) { e.conditions.level = 3; }, [](StoryEngineTest& t) { t.Exp().playerLevel = 3; },
         [](StoryEngineTest& t) { t.Exp().playerLevel = 2; }},
        {"time", [](EventSettings& e) { e.conditions.time = EnumTime::Evening; },
         [](StoryEngineTest& t) { t.RoomF().currentTime = EnumTime::Evening; },
         [](StoryEngineTest& t) { t.RoomF().currentTime = EnumTime::Night; }},
        {"a time result while time changes are held back", [](EventSettings& e) { e.results.time = EnumTime::Night; },
         [](StoryEngineTest&) {}, [](StoryEngineTest& t) { t.RoomF().isTimeChangeDisabled = true; }},
        {"bubble", [](EventSettings& e) { e.conditions.bubble = EnumCharacter::Meg; }, nullptr,
         [](StoryEngineTest&) {}},
        {"packs: the latest completion counts",
         [](EventSettings& e) {
             e.conditions.packs = {{{"done", "other"}, 30}};
         },
         [](StoryEngineTest& t) {
             t.Packs().CompletePack("done", true);
             t.Packs().CompletePack("other", true);
             // Moving completeTicks back stands in for waiting. The latest completion is now 31
             // minutes old and the other one 40, so the required 30 minutes have passed.
             t.Story().search->GetPackData("other")->completeTicks -= 31 * platform::TicksPerMinute;
             t.Story().search->GetPackData("done")->completeTicks -= 40 * platform::TicksPerMinute;
         },
         [](StoryEngineTest& t) {
             t.Packs().CompletePack("done", true);
             t.Packs().CompletePack("other", true);
             t.Story().search->GetPackData("done")->completeTicks -= 40 * platform::TicksPerMinute;
             // "done" completed 40 minutes ago, but "other" only 10 minutes ago, and the latest
             // completion decides: 10 is less than 30, so the condition fails.
             t.Story().search->GetPackData("other")->completeTicks -= 10 * platform::TicksPerMinute;
         }},
        {"inactive packs", [](EventSettings&) {}, [](StoryEngineTest&) {},
         [](StoryEngineTest& t) { t.Packs().ActivatePack("done", true); }},
    };
    for (const Case& c : cases) {
        for (const bool wanted : {true, false}) {
            const Setup& setup = wanted ? c.holds : c.fails;
            if (!setup)
                continue;
            SCOPED_TRACE(std::string(c.name) + (wanted ? " holds" : " fails"));
            auto tested = Event("p2");
            c.condition(*tested);
            EventsSettings script = Script(tested);
            // inactivePacks belongs to the pack, and the row's condition callback sees only the
            // event, so it has to be set here. The row is found by its name, so the two strings
            // must stay the same.
            if (std::string(c.name) == "inactive packs")
                script.packs[1]->inactivePacks = {"done"};
            StartWith(script);
            // "p" is activated before the setup runs, so the state under test appears while the
            // event is already waiting.
            Packs().ActivatePack("p", true);
            setup(*this);
            EXPECT_EQ(Conditions().IsEventCanBeCompleted("p", *tested, false), wanted);
            // Each pass needs a new game. The story is stopped first, then its saved data is
            // deleted and a new engine is mounted on the same folder. With the old data in place
            // the next start would be a later session that carries over packs from the previous
            // pass.
            Stop();
            std::filesystem::remove_all(folder.Path() / "data");
            engine = std::make_unique<platform::Engine>(testsupport::HeadlessEngineOptions());
            engine->MountDataFolder(folder.Path() / "data");
            framework::GameFrameworkHandler::Initialize(*engine);
        }
    }
}

TEST_F(StoryEngineTest, CompletingAnEventAppliesItsResultsInOrder) {
    auto tested = Event("p2");
    tested->results.dialog = "talk";
    tested->results.conversation = "chat";
    tested->results.tasks = {"q1"};
    tested->results.tasksToComplete = {"q0"};
    tested->results.time = EnumTime::Day;
    tested->results.appearCharacters = {EnumCharacter::Girl};
    tested->results.disappearCharacters = {EnumCharacter::Man};
    tested->results.appearObjects = {EnumRoomObject::NewTable};
    tested->results.disappearObjects = {EnumRoomObject::OldTable};
    tested->results.bubbles = {EnumCharacter::Meg};
    tested->results.bubblesDialogs = {"next", "talk-done"};
    tested->results.finishPack = true;
    StartWith(Script(tested));
    Room::RoomFeature& room = RoomF();
    // The room starts out as the opposite of the results: Night before Day, and the man and the
    // old table present before they are taken away. Each result then makes a real change that can
    // be announced.
    room.currentTime = EnumTime::Night;
    room.characters = {EnumCharacter::Man};
    room.objects = {EnumRoomObject::OldTable};
    DialogsF().completeDialogs = {"talk-done"};
    // The subscriptions are made after the game has started, so the list holds only what
    // completing "p2" announces, in the order it is announced.
    std::vector<std::string> told;
    auto onObject = room.OnObjectSetActive.Subscribe(
        [&](EnumRoomObject o, bool a) { told.push_back("object " + std::to_string(int(o)) + (a ? "+" : "-")); });
    auto onTime = room.OnTimeChanged.Subscribe([&] { told.push_back("time"); });
    auto onCharacter = room.OnCharacterSetActive.Subscribe(
        [&](EnumCharacter c, bool a) { told.push_back("character " + std::to_string(int(c)) + (a ? "+" : "-")); });
    auto onBubble = room.OnBubbleSetActive.Subscribe(
        [&](EnumCharacter c, bool a) { told.push_back("bubble " + std::to_string(int(c)) + (a ? "+" : "-")); });
    auto onDialogBubble = room.OnBubbleDialogSetActive.Subscribe(
        [&](const std::string& id, bool a) { told.push_back("dialog bubble " + id + (a ? "+" : "-")); });
    auto onComplete = Packs().OnPackComplete.Subscribe([&](const auto& record) {
        told.push_back("pack " + record->id + " complete with " + std::to_string(record->events.size()) + " events");
    });
    // The test does not activate "p" itself; completing its event with finishPack still leaves a
    // completed record for it.
    Story().results->CompleteEvent("p", "p2");
    // Meg is named only in bubbles, yet "character 12+" comes before "bubble 12+": a talk bubble
    // first brings its character into the room. The pack comes last, and its listeners still see
    // both events, although the record's list is empty once CompleteEvent has returned. A listener
    // of OnPackComplete that needs the events must therefore read them during the call.
    EXPECT_EQ(told, (std::vector<std::string>{"object 19+", "time", "character 1+", "character 6-", "object 4+",
                                              "object 3-", "character 12+", "bubble 12+", "dialog bubble next+",
                                              "pack p complete with 2 events"}))
        << "the door opens before a change to Day; skipped: a completed dialog's bubble";
    EXPECT_EQ(DialogsF().dialogsIdsToShow, (std::vector<std::string>{"talk"}));
    EXPECT_EQ(DialogsF().conversationIdToShow, "chat");
    // Stops the test if the queue is short, since the lines below index into it. "q1" is handed
    // out before "q0" is completed, and the queue keeps that order.
    ASSERT_EQ(QuestsF().QueuedQuestChanges().size(), 2u);
    EXPECT_EQ(QuestsF().QueuedQuestChanges()[0].id, "q1");
    EXPECT_EQ(QuestsF().QueuedQuestChanges()[0].state, EnumQuestState::InProgress);
    EXPECT_EQ(QuestsF().QueuedQuestChanges()[1].state, EnumQuestState::Complete);
    EXPECT_TRUE(Story().IsPackComplete("p"));
    EXPECT_TRUE(Story().search->GetPackData("p")->events.empty());
}

TEST_F(StoryEngineTest, ATimeChangeCompletesAPackWhoseCompletionStartsTheNextPackAndItsDialog) {
    EventsSettings script;
    auto start = std::make_shared<EventsPackSettings>("start");
    start->events = {Event("s1"), Event("dusk"), Event("night-falls")};
    // Completing "talk" meets the condition of "dusk", whose result sets Evening; Evening meets
    // "night-falls", whose finishPack completes "start"; that starts "d002-after", whose first
    // event queues "next". A single CompleteDialog call runs all of this, so a scan over a pack's
    // events has to cope with the pack being completed, and its list emptied, midway.
    start->events[1]->conditions.dialogs = {"talk"};
    start->events[1]->results.time = EnumTime::Evening;
    start->events[2]->conditions.time = EnumTime::Evening;
    start->events[2]->results.finishPack = true;
    auto after = std::make_shared<EventsPackSettings>("d002-after");
    after->events = {Event("a1")};
    // The wait is 0 minutes, so the condition holds from the moment "start" completes and the
    // clock does not have to move.
    after->events[0]->conditions.packs = {{{"start"}, 0}};
    after->events[0]->results.dialog = "next";
    after->parameters = {"parallel-world"};
    script.packs = {start, after};
    StartWith(script);
    // Set to something other than Evening, so that the result of "dusk" is a real change of time.
    RoomF().currentTime = EnumTime::Day;
    // Leaves the Main world so that the return to it at the end can be seen.
    RoomF().WorldsCaretaker()->ChangeWorld(Worlds::Data::EnumWorld::DarkForest);
    // The dialog's completion completes "dusk", whose time change completes the pack from inside the scan.
    DialogsF().CompleteDialog("talk");
    EXPECT_TRUE(Story().IsPackComplete("start"));
    EXPECT_TRUE(Story().IsPackActive("d002-after"));
    EXPECT_EQ(RoomF().day, 2);
    EXPECT_EQ(DialogsF().dialogsIdsToShow, (std::vector<std::string>{"next"}));
    Packs().CompletePack("d002-after", false);
    EXPECT_EQ(RoomF().WorldsCaretaker()->Current()->Type(), Worlds::Data::EnumWorld::Main)
        << "a parallel-world pack's completion returns the player to the Main world";
}

TEST_F(StoryEngineTest, AClickOnATalkBubbleCompletesOnlyTheFirstWaitingEvent) {
    auto tested = Event("p2");
    tested->conditions.bubble = EnumCharacter::Meg;
    EventsSettings script = Script(tested);
    auto third = Event("p3");
    third->conditions.bubble = EnumCharacter::Meg;
    third->results.dialog = "next";
    script.packs[1]->events.push_back(third);
    tested->results.dialog = "talk";
    StartWith(script);
    Packs().ActivatePack("p", true);
    RoomF().SetActiveBubble(EnumCharacter::Meg, true);
    EXPECT_TRUE(DialogsF().dialogsIdsToShow.empty()) << "showing a bubble answers nothing";
    // "p2" and "p3" both wait for Meg's bubble. The later one, "p3", answers and queues "next",
    // and the click is then used up, so "talk" from "p2" is missing. A forward walk would queue
    // "talk" instead, and a walk that did not stop would queue both.
    RoomF().SetActiveBubble(EnumCharacter::Meg, false);
    EXPECT_EQ(DialogsF().dialogsIdsToShow, (std::vector<std::string>{"next"})) << "the last event first, once";
}

TEST_F(StoryEngineTest, ALaterSessionRepairsAnEventWhoseResultsDidNotReachTheSave) {
    EventsSettings script;
    auto start = std::make_shared<EventsPackSettings>("start");
    start->events = {Event("s1"), Event("s2"), Event("s3")};
    start->events[1]->conditions.dialogs = {"talk"};
    start->events[1]->results.dialog = "next";
    start->events[1]->results.bubbles = {EnumCharacter::Meg};
    start->events[2]->conditions.dialogs = {"never"};
    script.packs = {start};
    StartWith(script);
    // The game stopped after "talk" was recorded but before s2's results reached the save.
    DialogsF().completeDialogs = {"talk"};
    // completeDialogs was written directly and not through CompleteDialog, so no trigger ran in
    // the first session and "s2" is still open when the game restarts.
    Restart([script](platform::Scene& scene) {
        scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings = script;
        scene.Find("Dialogs")->GetComponent<Dialogs::DialogsFeature>()->settings.dialogs = {
            storytest::Row("talk", {EnumCharacter::Girl}, "Hi"), storytest::Row("next", {EnumCharacter::Girl}, "A")};
    });
    EXPECT_EQ(DialogsF().completeDialogs, (std::vector<std::string>{"talk", "next"}))
        << "repaired silently: the dialog is marked completed, not shown";
    EXPECT_TRUE(DialogsF().dialogsIdsToShow.empty());
    EXPECT_TRUE(RoomF().bubbles.empty()) << "no talk bubbles while repairing";
    EXPECT_FALSE(Story().isFixingEvents);
    EXPECT_TRUE(Story().IsPackActive("start"));
}

TEST_F(StoryEngineTest, AnActivePackSavedWithoutItsEventListIsRefilledBeforeTheRepairWalksIt) {
    EventsSettings script;
    auto start = std::make_shared<EventsPackSettings>("start");
    start->events = {Event("s1"), Event("s2"), Event("s3")};
    start->events[1]->conditions.dialogs = {"talk"};
    start->events[1]->results.dialog = "next";
    start->events[2]->conditions.dialogs = {"never"};
    auto done = std::make_shared<EventsPackSettings>("done");
    done->events = {Event("d1")};
    done->events[0]->conditions.code = true;
    script.packs = {start, done};
    StartWith(script);
    // Gives the save a completed record next to the damaged active one. Both have an empty list
    // after the clearing below, so the list alone cannot tell which of them needs refilling; the
    // completion moment has to.
    Packs().CompletePack("done", false);
    // An inconsistent save: the active pack lost its event list, and "talk" was recorded but s2's results
    // never reached the save.
    for (const auto& record : Story().packs)
        if (record->id == "start")
            record->events.clear();
    DialogsF().completeDialogs = {"talk"};
    Restart([script](platform::Scene& scene) {
        scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings = script;
        scene.Find("Dialogs")->GetComponent<Dialogs::DialogsFeature>()->settings.dialogs = {
            storytest::Row("talk", {EnumCharacter::Girl}, "Hi"), storytest::Row("next", {EnumCharacter::Girl}, "A")};
    });
    const auto active = Story().GetPackData("start");
    ASSERT_TRUE(active);
    // This compares pointers, and the script still holds the same event objects, so equality shows
    // that the list came from the script. Events read back from a save would be other objects,
    // even with equal contents.
    EXPECT_EQ(active->events, start->events) << "the authored list, before anything else runs";
    EXPECT_EQ(DialogsF().completeDialogs, (std::vector<std::string>{"talk", "next"}))
        << "the refilled list lets the repair find s2";
    const auto complete = Story().GetPackData("done");
    ASSERT_TRUE(complete);
    EXPECT_TRUE(complete->IsComplete());
    EXPECT_TRUE(complete->events.empty()) << "a completed pack keeps no list";
    EXPECT_EQ(Story().packs.size(), 2u) << "one record per pack";
}

TEST_F(StoryEngineTest, TheCharactersALevelBringsAreItsStepsVisitorsInStoryOrderEachOnce) {
    // For level 4, bubbles gives Meg, "talk" gives the girl, "nosuch" gives nobody and "cat_talk"
    // gives the cat, its first speaker. From appearCharacters only the baker is new, as the girl
    // and Meg are already in. The result is Meg, Girl, Cat, Baker: the first mention fixes the
    // place.
    auto step = Event("arrive");
    step->conditions.level = 4;
    step->results.bubbles = {EnumCharacter::Meg};
    step->results.bubblesDialogs = {"talk", "nosuch", "cat_talk"};
    step->results.appearCharacters = {EnumCharacter::Girl, EnumCharacter::Meg, EnumCharacter::Baker};
    auto elsewhere = Event("later");
    elsewhere->conditions.level = 5;
    elsewhere->results.appearCharacters = {EnumCharacter::Santa};
    EventsSettings script = Script(step);
    script.packs[1]->events.push_back(elsewhere);
    StartWith(script, {storytest::Row("talk", {EnumCharacter::Girl}, "Hi"),
                       storytest::Row("cat_talk", {EnumCharacter::Cat, EnumCharacter::Girl}, "Meow")});
    // The test does not activate "p", so the answer has to come from the script and not from the
    // packs in play.
    const Experience::IStoryArrivals& arrivals = Story();
    // The first speaker of each known bubble dialog; an unknown dialog names nobody.
    EXPECT_EQ(arrivals.CharactersArrivingAtLevel(4),
              (std::vector<EnumCharacter>{EnumCharacter::Meg, EnumCharacter::Girl, EnumCharacter::Cat,
                                          EnumCharacter::Baker}));
    // The level has to match exactly: the visitors of level 4 are not repeated at level 5.
    EXPECT_EQ(arrivals.CharactersArrivingAtLevel(5), std::vector<EnumCharacter>{EnumCharacter::Santa});
    EXPECT_TRUE(arrivals.CharactersArrivingAtLevel(3).empty());
}
