// The story's script and records: reading the script (broken packs left out), the lookups, the order of the
// active set, the start of a new game, the story day of a pack id, and the save of the pack records with
// its legacy lists.
#include "meta/StoryTestSupport.h"

#include "meta/dialogs/DialogsSettings.h"
#include "meta/events/EventsSaveAndLoadDataLogic.h"
#include "meta/events/EventsSettings.h"
#include "meta/quests/QuestsSettings.h"

#include "game/save/StoredDataRecords.h"
#include "platform/json/Fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Events::Data::EventsPackData;
using Events::Logic::PacksActivationAndCompletionLogic;
using Events::Settings::EventSettings;
using Events::Settings::EventsPackSettings;
using Events::Settings::EventsSettings;
using storytest::StoryTest;

// The events carry nothing but an id, so callers add the conditions and results they need. Each
// call makes new objects, so two scripts built separately share no pack pointers, which matters to
// tests that compare pointers.
std::shared_ptr<EventsPackSettings> Pack(const std::string& id, std::vector<std::string> eventIds) {
    auto pack = std::make_shared<EventsPackSettings>(id);
    for (const std::string& eventId : eventIds) {
        auto event = std::make_shared<EventSettings>();
        event->id = eventId;
        pack->events.push_back(event);
    }
    return pack;
}

// Packs A, B and C; A starts a new game and shows the dialog "intro" with its first event; the other events
// wait for a dialog that never plays.
EventsSettings SmallScript() {
    EventsSettings script;
    // The id prefix matters: "d002-" is what puts the story on day 2 when the new game starts,
    // while "b" and "c" have no day in them.
    script.packs = {Pack("d002-a", {"a1", "a2"}), Pack("b", {"b1"}), Pack("c", {"c1", "c2"})};
    script.packs[0]->events[0]->results.dialog = "intro";
    script.packs[0]->events[0]->results.time = Room::Data::EnumTime::Day;
    script.packs[0]->events[0]->results.appearCharacters = {Room::Data::EnumCharacter::Girl};
    script.packs[0]->parameters = {"parallel-world"};
    // The later events wait for a dialog nobody plays, so the start-up repair leaves the packs as they are.
    for (const auto& pack : script.packs)
        for (const auto& event : pack->events)
            if (event != script.packs[0]->events[0])
                event->conditions.dialogs = {"not-yet"};
    return script;
}

class EventsTest : public StoryTest {
protected:
    // The script is captured by value, but its packs are held by shared pointers, so the running
    // story and the caller's copy point to the same pack objects. The lookup test depends on this
    // when it compares answers with script.packs by pointer.
    void StartWith(EventsSettings script) {
        Start([script](platform::Scene& scene) {
            scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings = script;
            auto& dialogs = *scene.Find("Dialogs")->GetComponent<Dialogs::DialogsFeature>();
            dialogs.settings.dialogs = {storytest::Row("intro", {Room::Data::EnumCharacter::Girl}, "Hello")};
        });
    }
    PacksActivationAndCompletionLogic& Packs() const { return *Story().packsActivation; }
    // The ids come in the order GetActivePacks gives, so a comparison with this list checks the
    // places of the active packs and not only which packs are active.
    std::vector<std::string> ActiveIds() const {
        std::vector<std::string> ids;
        for (const auto& record : Story().search->GetActivePacks())
            ids.push_back(record->id);
        return ids;
    }
};

} // namespace

TEST(EventsSettings, ReadingTheScriptLeavesOutPacksTheStoryCannotPlayAndKeepsTheRest) {
    platform::LogCapture log;
    // Two of these seven entries can be played. Left out are the pack without an id, the second
    // "d001-m", "empty" with no events, "twins" with the same event id twice, and the null entry.
    // "chimney" comes after them, so a reader that stopped at the first broken entry would lose
    // it.
    const EventsSettings script = EventsSettings::FromText(R"({"packs": [
        {"packId": "d001-m", "events": [{"id": "e1"}, {"id": "e2"}]},
        {"events": [{"id": "e1"}]},
        {"packId": "d001-m", "events": [{"id": "other"}]},
        {"packId": "empty"},
        {"packId": "twins", "events": [{"id": "e1"}, {"id": "e1"}]},
        null,
        {"packId": "chimney", "events": [{"id": "lit", "results": {"finishPack": true}}]}
    ]})",
                                                           "test");
    ASSERT_EQ(script.packs.size(), 2u);
    EXPECT_EQ(script.packs[0]->packId, "d001-m");
    EXPECT_EQ(script.packs[0]->events[1]->id, "e2") << "the first pack of an id is the one kept";
    EXPECT_EQ(script.packs[1]->packId, "chimney");
    EXPECT_TRUE(script.packs[1]->events[0]->results.finishPack);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "is left out"), 5);
    // Five entries are left out but three ids are listed, because the nameless pack and the null
    // entry have no id to give. "d001-m" is listed although its first pack is kept, so an id in
    // this list can also be in packs.
    EXPECT_EQ(script.leftOutPackIds, (std::vector<std::string>{"d001-m", "empty", "twins"}));

    // The text breaks off inside the array. The result is an empty script and a logged error, not
    // an exception.
    const EventsSettings unreadable = EventsSettings::FromText("{\"packs\": [", "broken");
    EXPECT_TRUE(unreadable.packs.empty());
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "could not be read"));
}

TEST(EventsSettings, ThePackagedScriptHasThePacksOtherFeaturesName) {
    platform::LogCapture log;
    platform::EngineOptions options = testsupport::HeadlessEngineOptions();
    platform::Engine engine(options);
    const EventsSettings script = EventsSettings::FromPackage(engine.Packaged());
    // A pack that is left out logs an error, so a count of zero also means that no packaged pack
    // was dropped.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    // Gives an iterator into script.packs, with end() for an id that is not there, so check it
    // before dereferencing, as is done for "dungeon1".
    auto find = [&](const std::string& id) {
        return std::find_if(script.packs.begin(), script.packs.end(), [&](const auto& p) { return p->packId == id; });
    };
    ASSERT_FALSE(script.packs.empty());
    EXPECT_EQ(script.packs[0]->events[0]->results.dialog, "000-01") << "a new game opens with the first dialog";
    ASSERT_NE(find("chimney"), script.packs.end());
    const auto dungeon = find("dungeon1");
    ASSERT_NE(dungeon, script.packs.end());
    EXPECT_TRUE(std::any_of((*dungeon)->events.begin(), (*dungeon)->events.end(),
                            [](const auto& e) { return e->id == "dungeon1-finished" && e->conditions.code; }));
}

TEST(EventsSettings, ThePackagedStoryShowsOnlyDialogsAndHandsOutOnlyQuestsThatExist) {
    platform::Engine engine(testsupport::HeadlessEngineOptions());
    const EventsSettings script = EventsSettings::FromPackage(engine.Packaged());
    const auto dialogs = Dialogs::Settings::DialogsSettings::FromPackage(engine.Packaged());
    const auto quests = Quests::Settings::QuestsSettings::FromPackage(engine.Packaged());
    auto isQuest = [&](const std::string& id) {
        return std::any_of(quests.quests.begin(), quests.quests.end(), [&](const auto& q) { return q.questId == id; });
    };
    for (const auto& pack : script.packs) {
        for (const auto& event : pack->events) {
            const std::string where = pack->packId + "/" + event->id;
            std::vector<std::string> shown = event->results.bubblesDialogs;
            // An empty string means that the event shows no dialog, so it must not be looked up.
            if (!event->results.dialog.empty())
                shown.push_back(event->results.dialog);
            for (const std::string& dialog : shown)
                EXPECT_GE(dialogs.FirstRow(dialog), 0)
                    << where << " shows the dialog " << dialog << ", which is not there";
            // The condition list is checked along with the two result lists, since an event that
            // waits for a quest without a row could wait for ever.
            for (const auto* list : {&event->results.tasks, &event->results.tasksToComplete, &event->conditions.tasks})
                for (const std::string& quest : *list)
                    EXPECT_TRUE(isQuest(quest)) << where << " names the quest " << quest << ", which has no row";
        }
    }
    // The story goes on past the first day: more than five story quests are handed out.
    size_t handedOut = 0;
    for (const auto& pack : script.packs)
        for (const auto& event : pack->events)
            handedOut += event->results.tasks.size();
    EXPECT_GT(handedOut, 5u);
}

TEST_F(EventsTest, LookupsAnswerTheScriptsPacksAndEventsAndNullForUnknownIds) {
    EventsSettings script = SmallScript();
    // A script put together in code may hold a second pack of an id; the packs after it stay findable.
    script.packs.insert(script.packs.begin() + 1, Pack("d002-a", {"other"}));
    // After the insertion the script reads d002-a, d002-a, b, c, so "b" is at index 2 and "c" at
    // index 3. A lookup that skipped the duplicate while counting positions would answer with the
    // wrong pack.
    StartWith(script);
    Events::Logic::EventsSearchLogic& search = *Story().search;
    EXPECT_EQ(search.GetPackSettings("b"), script.packs[2]);
    EXPECT_EQ(search.GetPackSettings("d002-a"), script.packs[0]);
    EXPECT_EQ(search.GetPackSettings("missing"), nullptr);
    EXPECT_EQ(search.GetPackSettings(""), nullptr);
    EXPECT_EQ(search.GetEventSettings("c", "c2"), script.packs[3]->events[1]);
    // An event is looked up only inside the named pack: "a1" exists, but in "d002-a".
    EXPECT_EQ(search.GetEventSettings("c", "a1"), nullptr);
    EXPECT_EQ(search.GetEventSettings("d002-a", "other"), nullptr);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "second pack \"d002-a\""));
    EXPECT_EQ(search.GetPackData("c"), nullptr) << "a pack never started has no record";
}

TEST_F(EventsTest, ANewGameStartsTheFirstPackWithItsFirstEventsResults) {
    StartWith(SmallScript());
    ASSERT_EQ(Story().packs.size(), 1u);
    const EventsPackData& record = *Story().packs[0];
    EXPECT_EQ(record.id, "d002-a");
    // The start moment has only a lower bound because the clock may have moved on since the test
    // began. A completeTicks of 0 marks a pack that is not complete.
    EXPECT_GE(record.activeTicks, testsupport::TestStartTicks());
    EXPECT_EQ(record.completeTicks, 0);
    // "a1" has already given its results here and is still in the list, so the size of the list
    // says nothing about progress.
    EXPECT_EQ(record.events.size(), 2u) << "the record plays the list it was started with";
    EXPECT_EQ(record.parameters, (std::vector<std::string>{"parallel-world"}));
    EXPECT_TRUE(Story().IsPackActive("d002-a"));
    EXPECT_FALSE(Story().IsPackComplete("d002-a"));
    EXPECT_EQ(RoomF().day, 2) << "a d<day>- pack sets the story day";
    EXPECT_EQ(RoomF().currentTime, Room::Data::EnumTime::Day);
    EXPECT_EQ(RoomF().characters, (std::vector<Room::Data::EnumCharacter>{Room::Data::EnumCharacter::Girl}));
    EXPECT_EQ(DialogsF().currentDialogId, "intro");
}

TEST_F(EventsTest, AnActivatedPackTakesThePlaceTheLastCompletedPackLeft) {
    StartWith(SmallScript());
    // The active set goes from [d002-a, b] to [b] when "d002-a" completes, and then to [c, b]. The
    // new pack goes to index 0, the place that was freed, and not to the end.
    Packs().ActivatePack("b", false);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"d002-a", "b"}));
    Packs().CompletePack("d002-a", false);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"b"}));
    Packs().ActivatePack("c", false);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"c", "b"}));
    Packs().ActivatePack("d", false);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"c", "b"})) << "an id the script lacks starts nothing";

    const EventsPackData& done = *Story().search->GetPackData("d002-a");
    EXPECT_NE(done.activeTicks, 0);
    EXPECT_NE(done.completeTicks, 0);
    EXPECT_TRUE(done.events.empty()) << "a completed pack keeps its moments, not its list";
    // Activating a completed pack hands back its record with the completion moment untouched, so
    // ActivatePack cannot be used to replay a pack.
    EXPECT_EQ(Packs().ActivatePack("d002-a", false)->completeTicks, done.completeTicks) << "complete is final";
}

TEST(PacksActivation, TheStoryDayIsTheNumberBeforeTheFirstDashWithoutItsLeadingDs) {
    // The leading d's are dropped, the text up to the first dash is taken, and what is left must
    // be a number. "d012-evening-2" gives "012" and so 12, not the 10 of an octal reading; "dd7-x"
    // loses both d's; "d5" has no dash and is read whole; "dungeon1" leaves "ungeon1" and "d-x"
    // leaves nothing, so neither has a day. Spaces around the number are accepted.
    const struct {
        const char* id;
        std::optional<int> day;
    } cases[] = {
        {"d001-m", 1},
        {"d012-evening-2", 12},
        {"dd7-x", 7},
        {"d5", 5},
        {"chimney", std::nullopt},
        {"dungeon1", std::nullopt},
        {"d-x", std::nullopt},
        {"", std::nullopt},
        {"d 3 -x", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PacksActivationAndCompletionLogic::DayOfPackId(c.id), c.day) << c.id;
}

TEST_F(EventsTest, PackRecordsSurviveARestartAndTheLegacyListsAreEmptiedAtLoad) {
    StartWith(SmallScript());
    // Leaves one active and one completed record, so the comparison after the restart covers both
    // shapes: one with an event list, the other with a completion moment and no list.
    Packs().ActivatePack("b", false);
    Packs().CompletePack("d002-a", false);
    // A record of a pack the script dropped, and the legacy lists of an old save.
    Story().packs.push_back(std::make_shared<EventsPackData>("retired", std::vector<std::string>{}));
    Story().packs.back()->activeTicks = 5;
    const std::vector<std::shared_ptr<EventsPackData>> before(Story().packs.begin(), Story().packs.end() - 1);
    // Taken as text before the restart, so that the loaded records are compared by content and not
    // by pointer.
    std::vector<std::string> expected;
    for (const auto& record : before)
        expected.push_back(platform::json::ToPlainJson(*record));
    Frame();
    Save().SaveData(true);
    Frames(3);
    // The old fields arrive with the stored text, as an old save would carry them.
    Save().data->events->completeEvents = {"old-event"};
    Save().data->events->completeEventsDatas = {{"older-event", 7}};
    Restart([](platform::Scene& scene) {
        scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings = SmallScript();
    });

    ASSERT_EQ(Story().packs.size(), before.size()) << "the retired pack's record is dropped";
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(platform::json::ToPlainJson(*Story().packs[i]), expected[i]);
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "\"retired\""));
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"b"}));
    const Events::Data::EventsStoredData& stored = *Save().data->events;
    EXPECT_TRUE(stored.completeEvents.empty());
    EXPECT_TRUE(stored.completeEventsDatas.empty());
}

TEST_F(EventsTest, ARecordOfAPackLeftOutAsBrokenIsKeptNotDropped) {
    StartWith(SmallScript());
    Packs().ActivatePack("b", false);
    Restart([](platform::Scene& scene) {
        EventsSettings script = SmallScript();
        script.packs.erase(script.packs.begin() + 1);
        // This id is what sets the case apart from the "retired" record of the previous test. Both
        // packs are absent from the script, but a pack listed here is known to be broken, not
        // removed, and so its record stays.
        script.leftOutPackIds = {"b"};
        scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings = script;
    });
    ASSERT_NE(Story().search->GetPackData("b"), nullptr);
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "saved record is kept"));
    // The next save must carry the record too. If only the loaded story kept it, the progress in
    // "b" would be lost one session later.
    Save().SaveData(true);
    Frames(3);
    const auto& packs = Save().data->events->packs;
    EXPECT_TRUE(std::any_of(packs.begin(), packs.end(), [](const auto& p) { return p->id == "b"; }));
}

TEST(EventsStoredData, BothJsonFormsReadBackTheSameRecords) {
    Events::Data::EventsStoredData record;
    auto pack = std::make_shared<EventsPackData>("d001-m", std::vector<std::string>{"parallel-world"});
    pack->activeTicks = 639338688000000000;
    // The temporary script is gone at the end of this statement, but the copied list holds shared
    // pointers that keep its events alive.
    pack->events = SmallScript().packs[0]->events;
    auto done = std::make_shared<EventsPackData>("chimney", std::vector<std::string>{});
    done->activeTicks = 1;
    done->completeTicks = 2;
    record.packs = {pack, done};
    record.completeEvents = {"legacy"};
    record.completeEventsDatas = {{"legacy", 3}};
    const std::string save = platform::json::ToSaveJson(record);
    // The "chimney" record has no parameters, so this text would appear if empty lists were
    // written.
    EXPECT_EQ(save.find("\"parameters\":[]"), std::string::npos) << "empty lists are left out";
    for (const std::string& text : {save, platform::json::ToPlainJson(record)}) {
        Events::Data::EventsStoredData read;
        ASSERT_TRUE(platform::json::FromJson(text, read));
        // Both inputs are written again in the save form and compared with the same text, so the
        // plain form has to carry whatever the save form does. The record types need no comparison
        // operator for this.
        EXPECT_EQ(platform::json::ToSaveJson(read), save);
        ASSERT_EQ(read.packs.size(), 2u);
        EXPECT_EQ(read.packs[0]->events[0]->results.dialog, "intro");
        EXPECT_EQ(read.completeEventsDatas[0].completeTicks, 3);
    }
}
