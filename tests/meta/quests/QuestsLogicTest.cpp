// The quest lifecycle: the change queue and its batches, completion that pays once and consumes the
// delivered items from any board, the Stopped rule, the reach-level quests, the quests of a finished story
// pack, rows that are gone, and the save.
#include "meta/quests/QuestsTestSupport.h"

#include "meta/events/PacksActivationAndCompletionLogic.h"

#include "meta/events/EventsPackData.h"

#include "game/save/StoredDataRecords.h"
#include "meta/tasks/ItemsRequiredQuestCompletionListener.h"

#include <gtest/gtest.h>

namespace {

using namespace queststest;

const ItemTypeAndLevel Apple3{EnumItemType::Apple, 3};
const ItemTypeAndLevel Herb2{EnumItemType::Herb, 2};

class QuestsLogicTest : public QuestsTest {
protected:
    std::vector<std::string> Events() const { return events; }
    // Records each change as "id:number", where 1 is in progress, 2 complete and 3 stopped. It is
    // called after StartQuests, so the reach quests added at the start are not in the record.
    void Listen() {
        connection = QuestsFacade().OnQuestChanged.Subscribe(
            [this](const QuestData& q) { events.push_back(q.id + ":" + std::to_string(static_cast<int>(q.state))); });
    }
    // Subscribes a reader of the drained batches; each batch it is told of becomes one line ("" when empty).
    framework::Connection Read(std::vector<std::string>& told) {
        // The vector is captured by reference and must outlive the connection, which is why the
        // tests declare it first. The caller has to keep the returned connection for as long as it
        // wants to be told.
        return QuestsFacade().OnQuestChangesApplied.Subscribe(
            [&told](const Quests::QuestsFeature::QuestDatasArray& batch) {
                // One line per batch shows how the changes were grouped: two changes in one batch
                // give "a:1 b:1", while two batches give two entries.
                std::string line;
                for (const QuestData& q : *batch)
                    line += (line.empty() ? "" : " ") + q.id + ":" + std::to_string(static_cast<int>(q.state));
                told.push_back(line);
            });
    }
    // The save's apply step, as every save runs it before writing.
    void SaveApply() { ASSERT_TRUE(Get<SaveAndLoadData::SaveAndLoadDataFeature>().ApplyPendingChanges()); }
    std::vector<std::string> events;
    framework::Connection connection;
};

TEST_F(QuestsLogicTest, TheQueueIsAppliedInOrderOnceAFrameAndPublishedAsOneBatch) {
    settings.quests = {Task("a"), Task("b")};
    StartQuests();
    Listen();
    // Both requests for "a" take effect in the same frame, one after the other, so the later does
    // not replace the earlier. The last of the four repeats the state "b" already has, so four
    // requests give three changes.
    Request("a", EnumQuestState::InProgress);
    Request("a", EnumQuestState::Complete);
    Request("b", EnumQuestState::InProgress);
    Request("b", EnumQuestState::InProgress);
    EXPECT_TRUE(Events().empty()) << "nothing changes before the next frame";
    Frame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"a:1", "a:2", "b:1"})) << "a repeated state raises nothing";
    // Kept in order to compare the array itself, not its contents: a reader can tell by a
    // different array that something was drained, even when the new one is empty.
    const auto batch = QuestsFacade().LastChangedQuests();
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->size(), 3u);
    EXPECT_EQ(QuestsFacade().completeQuestTypesAmounts[EnumQuestType::Task], 1) << "the second request completed a";
    EXPECT_EQ(State("a"), EnumQuestState::Complete);

    Frame();
    EXPECT_EQ(QuestsFacade().LastChangedQuests(), batch) << "a frame without requests keeps the very same array";

    // Neither request can change anything: "b" is already in progress and the other has no id. The
    // queue was still drained, so a new, empty array must be published.
    Request("b", EnumQuestState::InProgress);
    Request("", EnumQuestState::InProgress);
    Frame();
    ASSERT_NE(QuestsFacade().LastChangedQuests(), batch) << "a drained batch of no-ops is still a new array";
    EXPECT_TRUE(QuestsFacade().LastChangedQuests()->empty()) << "a request without an id is no quest";
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "without a quest id"));
}

TEST_F(QuestsLogicTest, EveryDrainedBatchIsToldOnceWithWhatWasPublishedTwoBeforeOneFrameIncluded) {
    settings.quests = {Task("a"), Task("b")};
    StartQuests();
    std::vector<std::string> told;
    framework::Connection reader = Read(told);
    Quests::QuestsFeature::QuestDatasArray seen;
    framework::Connection publication =
        QuestsFacade().OnQuestChangesApplied.Subscribe([&](const Quests::QuestsFeature::QuestDatasArray& batch) {
            // Inside the handler the facade must already show the same array, so a reader may use
            // the argument or ask the facade and get one answer.
            EXPECT_EQ(batch, QuestsFacade().LastChangedQuests()) << "told after it was published";
            seen = batch;
        });
    Request("a", EnumQuestState::InProgress);
    // The save drains "a" at once and the following frame drains "b", so two batches are published
    // before that frame ends. Someone who only looked at the last array once a frame would miss
    // "a:1"; the event is what delivers both.
    SaveApply();
    Request("b", EnumQuestState::InProgress);
    Frame();
    Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"a:1", "b:1"})) << "a save's batch and the frame's, each once";
    EXPECT_EQ(QuestsFacade().LastChangedQuests(), seen);

    Request("b", EnumQuestState::InProgress);
    Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"a:1", "b:1", ""})) << "a batch of no-ops is told, empty";
    // With nothing queued, neither a save nor a frame may tell anything; only the drained batch of
    // no-ops above counts as a batch.
    SaveApply();
    Frame();
    EXPECT_EQ(told.size(), 3u) << "an empty queue tells nothing";
}

TEST_F(QuestsLogicTest, ARequestPostedWhileABatchIsToldWaitsForTheNextDrainWhichASaveRunsAtOnce) {
    settings.quests = {Task("a"), Task("b"), Task("c"), Task("d")};
    // Raised so that all four tasks fit; a follow-up over the limit would be Stopped and the
    // checks for in progress would fail.
    settings.maxQuestsToShow = 4;
    StartQuests();
    // A reader that asks for a follow-up quest whenever it is told of a start.
    const std::map<std::string, std::string> next = {{"a", "b"}, {"c", "d"}};
    // The handler posts into the queue while the drain is still telling its batch. Only "a" and
    // "c" have a follow-up, so the chain ends after one step.
    framework::Connection follower =
        QuestsFacade().OnQuestChangesApplied.Subscribe([&](const Quests::QuestsFeature::QuestDatasArray& batch) {
            for (const QuestData& q : *batch)
                if (next.count(q.id))
                    Request(next.at(q.id), EnumQuestState::InProgress);
        });
    Request("a", EnumQuestState::InProgress);
    Frame();
    EXPECT_EQ(State("a"), EnumQuestState::InProgress);
    EXPECT_EQ(State("b"), EnumQuestState::None) << "not in the drain that told of a";
    // The follow-up is still in the queue after the frame, so a drain takes only what was posted
    // before it began telling.
    EXPECT_EQ(QuestsFacade().QueuedQuestChanges(), (std::vector<QuestData>{{"b", EnumQuestState::InProgress}}));
    Frame();
    EXPECT_EQ(State("b"), EnumQuestState::InProgress);

    Request("c", EnumQuestState::InProgress);
    // In contrast to a frame, one apply step goes on until the queue is empty: it drains "c",
    // whose reader posts "d", and then drains "d". Without the second round the save would be
    // written with a request still waiting.
    SaveApply();
    EXPECT_EQ(State("d"), EnumQuestState::InProgress) << "the save's next round took the follow-up in";
    EXPECT_TRUE(QuestsFacade().QueuedQuestChanges().empty());
}

TEST_F(QuestsLogicTest, AReaderThatSubscribesLateIsToldOnlyOfTheBatchesDrainedAfterwards) {
    settings.quests = {Task("a"), Task("b")};
    StartQuests();
    Request("a", EnumQuestState::InProgress);
    Frame();
    std::vector<std::string> told;
    framework::Connection reader = Read(told);
    // This frame has no requests, so the late reader must not be handed the batch of "a" that is
    // still the last one published.
    Frame();
    EXPECT_TRUE(told.empty());
    Request("b", EnumQuestState::InProgress);
    Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"b:1"}));
}

TEST_F(QuestsLogicTest, ACompleteQuestReopensOnlyWhenItIsDaily) {
    settings.quests = {Task("story"), Daily("p1", 1)};
    StartQuests();
    for (const char* id : {"story", "daily_p1_1"})
        Request(id, EnumQuestState::Complete);
    Frame();
    // Both quests are asked for in the same way, so only their type decides: the story task stays
    // complete and the daily opens again for a newly drawn pack.
    Request("story", EnumQuestState::InProgress);
    Request("daily_p1_1", EnumQuestState::InProgress);
    Frame();
    EXPECT_EQ(State("story"), EnumQuestState::Complete);
    EXPECT_EQ(State("daily_p1_1"), EnumQuestState::InProgress);
    EXPECT_EQ(QuestsFacade().completeQuestTypesAmounts.count(EnumQuestType::Task), 0u)
        << "a quest handed out as Complete is not counted as a completion";
}

TEST_F(QuestsLogicTest, CompletionPaysOnceAndConsumesTheLongestCooldownFirstFromAnyBoard) {
    // The quest asks for two Apple 3 and one Herb 2, and pays 20 experience and two chest items.
    settings.quests = {Task("q", {Apple3, Apple3, Herb2}, 20, {{EnumItemType::Owl, 1}, {EnumItemType::Apple, 1}})};
    StartQuests();
    // The free apples have cooldowns of 1, 9 and 4 on two boards. The two longest go, 9 and then
    // 4, and 1 stays. The locked apple has 30, so it would be the first to go if its lock were
    // ignored.
    PlaceOn(EnumField::Main, Apple3, 1.0f);
    PlaceOn(EnumField::Bakery, Apple3, 9.0f);
    PlaceOn(EnumField::Main, Apple3, 4.0f);
    PlaceOn(EnumField::Main, Apple3, 30.0f, EnumItemAccessState::Locked);
    // This is the only Herb 2, so the quest completes and pays although one of its items cannot be
    // taken.
    Items::Refs::ItemRefs* broken = PlaceOn(EnumField::Main, Herb2, 50.0f);
    broken->record->data->needRepair = true;
    Request("q", EnumQuestState::InProgress);
    Frame();
    Request("q", EnumQuestState::Complete);
    // More than the one frame that applies the change, so that the payment and the removal of the
    // items are done before the checks.
    Frames(3);

    EXPECT_EQ(Exp().experience, 20);
    EXPECT_EQ(Chest(), (std::vector<ItemTypeAndLevel>{{EnumItemType::Owl, 1}, {EnumItemType::Apple, 1}}))
        << "paid although no quests window exists";
    EXPECT_EQ(Left(Apple3), (std::vector<std::string>{"1:1", "1:30"}))
        << "the bakery's 9 and then the main board's 4 went; the locked one is never taken";
    EXPECT_EQ(Left(Herb2), (std::vector<std::string>{"1:50"})) << "an item that needs repair is never taken";

    // The same request again finds the quest already complete, so experience, chest and board must
    // all stay as they were.
    Request("q", EnumQuestState::Complete);
    Frames(3);
    EXPECT_EQ(Exp().experience, 20) << "paid once";
    EXPECT_EQ(Chest().size(), 2u);
    EXPECT_EQ(Left(Apple3).size(), 2u);
}

TEST_F(QuestsLogicTest, QuestsBeyondTheLimitOfTheirTypeWaitStoppedUntilOneCompletes) {
    // Five quests are requested with a limit of 2 for each type. Tasks fill theirs with t1 and t2,
    // so t3 is stopped; both orders still fit. A shared limit would have stopped the orders as
    // well.
    settings.maxQuestsToShow = 2;
    settings.quests = {Task("t1"), Task("t2"), Task("t3"), Daily("p1", 1), Daily("p1", 2)};
    StartQuests();
    for (const char* id : {"t1", "t2", "t3", "daily_p1_1", "daily_p1_2"})
        Request(id, EnumQuestState::InProgress);
    Frame();
    // The reach quests come first because they were requested at the start, and being complete
    // they take no place from the tasks.
    EXPECT_EQ(List(), (std::vector<std::string>{"Reach0:2", "Reach1:2", "t1:1", "t2:1", "t3:3", "daily_p1_1:1",
                                                "daily_p1_2:1"}))
        << "orders count apart from tasks";
    Request("t1", EnumQuestState::Complete);
    // Completing t1 leaves one task in progress, which frees a place, and t3 needs no request of
    // its own to take it.
    Frame();
    EXPECT_EQ(State("t3"), EnumQuestState::InProgress) << "the waiting task moves up in the same frame";
}

TEST_F(QuestsLogicTest, EachNewPlayerLevelRequestsTheReachQuestsNotYetComplete) {
    settings.quests = {Task("Reach3", {}, 7)};
    StartQuests();
    EXPECT_EQ(List(), (std::vector<std::string>{"Reach0:2", "Reach1:2"}));
    // The level jumps from 1 to 5, so the levels in between must be made up for: Reach2 to Reach5
    // join the two already listed.
    Exp().playerLevel = 5;
    // The first frame notices the level and posts the requests, the second applies them. Only
    // Reach3 has a row, so the experience is exactly its 7.
    Frames(2);
    EXPECT_EQ(List().size(), 6u) << "Reach0 to Reach5";
    EXPECT_EQ(Exp().experience, 7) << "a reach quest with a row is paid";
    // Shows the order within a frame: "x" was queued before it and is drained, while Reach6 is
    // posted after the drain and waits for the next frame. Reach0 to Reach5 are complete and are
    // not requested again.
    Request("x", EnumQuestState::InProgress);
    Exp().playerLevel = 6;
    Frame();
    EXPECT_EQ(QuestsFacade().QueuedQuestChanges(), (std::vector<QuestData>{{"Reach6", EnumQuestState::Complete}}));
}

TEST_F(QuestsLogicTest, AFinishedStoryPackTakesItsQuestsAndTheyCannotBePaidAgain) {
    settings.quests = {Task("open", {}, 5), Task("done"), Task("Reach1"), Task("other")};
    StartQuests();
    Request("open", EnumQuestState::InProgress);
    Request("done", EnumQuestState::Complete);
    Request("other", EnumQuestState::InProgress);
    Frame();
    auto pack = std::make_shared<Events::Data::EventsPackData>();
    pack->id = "d001";
    auto event = std::make_shared<Events::Settings::EventSettings>();
    // The pack names its quests through the results of its events. Reach1 is named too, yet it
    // must stay in the list, as reach quests depend on the player's level and not on a pack.
    event->results.tasks = {"open", "done", "Reach1"};
    pack->events = {event};
    // Called directly and checked without a frame, so the removal does not go through the change
    // queue.
    Logic().RemoveAllQuestsFromPack(pack);
    EXPECT_EQ(List(), (std::vector<std::string>{"Reach0:2", "Reach1:2", "other:1"}));
    EXPECT_EQ(State("done"), EnumQuestState::Complete) << "a complete quest still answers Complete";
    // An open quest is forgotten altogether, while a complete one is remembered; that memory is
    // what refuses the repeated request below.
    EXPECT_EQ(State("open"), EnumQuestState::None);
    EXPECT_TRUE(QuestsFacade().GetQuestDatas(EnumQuestState::InProgress) ==
                (std::vector<QuestData>{{"other", EnumQuestState::InProgress}}))
        << "no card is left for the removed open quest";

    Listen();
    Request("done", EnumQuestState::Complete);
    Frame();
    EXPECT_TRUE(Events().empty());
    // The removed open quest was worth 5, so zero also shows that removal does not pay like a
    // completion.
    EXPECT_EQ(Exp().experience, 0);
}

namespace {

// Builds pack data with a single event that names the given tasks, which is the shape the removal
// reads.
std::shared_ptr<Events::Data::EventsPackData> PackOf(const std::string& id, std::vector<std::string> tasks) {
    auto pack = std::make_shared<Events::Data::EventsPackData>(id, std::vector<std::string>());
    auto event = std::make_shared<Events::Settings::EventSettings>();
    event->results.tasks = std::move(tasks);
    pack->events = {event};
    return pack;
}

} // namespace

TEST_F(QuestsLogicTest, TheStorysPackCompletionTakesThePacksQuestsOutOfTheList) {
    settings.quests = {Task("open"), Task("other")};
    // Has to be set before the start, because the story logic is only part of the scene when the
    // fixture is told to add it.
    withPackLogic = true;
    StartQuests();
    Request("open", EnumQuestState::InProgress);
    Request("other", EnumQuestState::InProgress);
    Frame();
    // Raises the story's own event instead of calling the removal, so this checks that the quests
    // are subscribed to it. No frame follows, so they must react within the call.
    Get<Events::Logic::PacksActivationAndCompletionLogic>().OnPackComplete.Invoke(PackOf("d001", {"open", "Reach1"}));
    EXPECT_EQ(List(), (std::vector<std::string>{"Reach0:2", "Reach1:2", "other:1"}));
}

TEST_F(QuestsLogicTest, AtStartTheStorysCompletePacksTakeTheirQuestsAndOpenPacksKeepThem) {
    settings.quests = {Task("a"), Task("b")};
    StartQuests();
    Request("a", EnumQuestState::InProgress);
    Request("b", EnumQuestState::InProgress);
    Frame();
    PlaceOn(EnumField::Main, Apple3); // as in a played game, the board holds an item when it is saved
    // The story data is set only after the first start, so nothing but the restart can remove "a".
    // Both packs are known to the story and one is complete, so "b" shows that the pack's state
    // decides.
    storyPacks = {"d001", "d002"};
    completePacks = {"d001"};
    packData["d001"] = PackOf("d001", {"a"});
    packData["d002"] = PackOf("d002", {"b"});
    RestartQuests();
    // The loaded quest comes first, because the reach quests are requested again only after
    // loading.
    EXPECT_EQ(List(), (std::vector<std::string>{"b:1", "Reach0:2", "Reach1:2"}));
}

TEST_F(QuestsLogicTest, AtStartACompletePackWithoutAnEventListStillTakesTheQuestsOfItsAuthoredEvents) {
    // The save is inconsistent: the story holds the pack complete (so without its event list, as a completion
    // leaves it), the quests still hold its quests, one of them open.
    settings.quests = {Task("a"), Task("b"), Task("c")};
    StartQuests();
    Request("a", EnumQuestState::Complete);
    Request("b", EnumQuestState::InProgress);
    Request("c", EnumQuestState::InProgress);
    Frame();
    PlaceOn(EnumField::Main, Apple3);
    // The tasks are named only in the authored settings, since both packs' saved data below is
    // created without events. Cleaning up from the saved data alone would find nothing to remove.
    for (auto [id, tasks] : {std::pair<const char*, std::vector<std::string>>{"d001", {"a", "b"}},
                             std::pair<const char*, std::vector<std::string>>{"d002", {"c"}}}) {
        auto pack = std::make_shared<Events::Settings::EventsPackSettings>(id);
        auto event = std::make_shared<Events::Settings::EventSettings>();
        event->results.tasks = tasks;
        pack->events = {event};
        authoredPacks.push_back(pack);
    }
    storyPacks = {"d001", "d002"};
    completePacks = {"d001"};
    packData["d001"] = std::make_shared<Events::Data::EventsPackData>("d001", std::vector<std::string>());
    // The open pack has no events either, so its quest stays because the pack is not complete, not
    // because its tasks could not be found.
    packData["d002"] = std::make_shared<Events::Data::EventsPackData>("d002", std::vector<std::string>());
    RestartQuests();
    EXPECT_EQ(List(), (std::vector<std::string>{"c:1", "Reach0:2", "Reach1:2"})) << "the open pack keeps its quest";
    EXPECT_EQ(State("b"), EnumQuestState::None) << "the open quest of the finished pack can no longer be paid";
    EXPECT_TRUE(packData["d001"]->events.empty()) << "the story's completed record still keeps no list";
}

TEST_F(QuestsLogicTest, TheQuestStatesSurviveARestartAndQuestsWithoutARowAreDropped) {
    settings.quests = {Task("a"), Task("b"), Daily("p1", 1)};
    StartQuests();
    PlaceOn(EnumField::Main, Apple3);
    Request("a", EnumQuestState::Complete);
    Request("b", EnumQuestState::InProgress);
    // This id has no row in the settings. It is accepted while the game runs and dropped only when
    // the save is loaded.
    Request("gone", EnumQuestState::InProgress);
    Request("daily_p1_1", EnumQuestState::Complete);
    Frame();
    EXPECT_EQ(State("gone"), EnumQuestState::InProgress) << "a quest added later without a row stays this run";
    settings.quests = {Task("a"), Task("b"), Daily("p1", 1)};
    RestartQuests();
    EXPECT_EQ(List(), (std::vector<std::string>{"a:2", "b:1", "Reach0:2", "Reach1:2"}))
        << "the row-less quests and the complete daily are gone; the reach quests are requested again";
    // As with finished story packs, leaving the list does not erase the memory that the quest was
    // completed.
    EXPECT_EQ(State("daily_p1_1"), EnumQuestState::Complete) << "the complete daily still answers Complete";
    EXPECT_EQ(QuestsFacade().completeQuestTypesAmounts[EnumQuestType::Task], 0)
        << "quests handed out as Complete were never counted";
}

TEST_F(QuestsLogicTest, SavedCountersOfUnequalLengthAreReadByTheirTypesAndLogged) {
    settings.quests = {Task("a")};
    StartQuests();
    PlaceOn(EnumField::Main, Apple3);
    // Handed out and completed in separate frames, so that the completion is counted; a quest
    // requested directly as Complete would leave the counter without an entry.
    Request("a", EnumQuestState::InProgress);
    Frame();
    Request("a", EnumQuestState::Complete);
    Frame();
    Save().SaveData(true);
    Frames(3);
    auto& record = *Save().data->quests;
    // The counters are saved as two parallel lists, where the value at an index belongs to the
    // type at the same index.
    EXPECT_EQ(record.completeQuestTypesAmountsKeys, (std::vector<EnumQuestType>{EnumQuestType::Task}));
    EXPECT_EQ(record.completeQuestTypesAmountsValues, (std::vector<int32_t>{1}));
    // Now there are two types and one value. Loading must keep the pair that is whole, Task with
    // 1, and read the type without a value as 0, not past the end of the shorter list.
    record.completeQuestTypesAmountsKeys.push_back(EnumQuestType::Order);
    Get<Quests::Logic::QuestsSaveAndLoadDataLogic>().LoadData(true);
    EXPECT_EQ(QuestsFacade().completeQuestTypesAmounts[EnumQuestType::Task], 1);
    EXPECT_EQ(QuestsFacade().completeQuestTypesAmounts[EnumQuestType::Order], 0);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "saved quest counters"));
}

TEST_F(QuestsLogicTest, AHandedOutQuestBringsItsCharacterUnlessTheRoomTimeForbidsIt) {
    Quests::Settings::QuestSettings night = Task("night");
    night.character = Room::Data::EnumCharacter::Cat;
    // Both quests are handed out in the same frame, and only this one forbids the time of day the
    // room has in the test, so the cat must stay away while the other quest's character comes.
    night.notShowAtRoomAtTimes = {Room::Data::EnumTime::Day};
    settings.quests = {Task("day"), night};
    StartQuests();
    Request("day", EnumQuestState::InProgress);
    Request("night", EnumQuestState::InProgress);
    Frame();
    EXPECT_EQ(roomCharacters, (std::set<Room::Data::EnumCharacter>{Room::Data::EnumCharacter::Girl}));
}

TEST_F(QuestsLogicTest, TheLibrarysItemsListenerCountsOpenedItemsOfOneBoardAsOftenAsAsked) {
    StartQuests();
    // The listener is given the board and used on its own, without any quest in the list.
    Tasks::ItemsRequiredQuestCompletionListener listener(&Board());
    listener.field = EnumField::Main;
    // The same item listed twice means that two of them are needed, not that one is enough for
    // both entries.
    const Tasks::Quest twoApples(
        "q", {std::make_shared<Tasks::QuestItemsRequiredData>(std::vector<ItemTypeAndLevel>{Apple3, Apple3})});
    PlaceOn(EnumField::Main, Apple3);
    PlaceOn(EnumField::Bakery, Apple3);
    PlaceOn(EnumField::Main, Apple3, 0.0f, EnumItemAccessState::Locked);
    // Three matching apples exist, but only the opened one on the main board counts, so the result
    // is 1 of 2. One more opened apple there makes it 2 of 2.
    EXPECT_FALSE(listener.CanBeCompleted(twoApples)) << "one Opened on this board, one elsewhere, one locked";
    PlaceOn(EnumField::Main, Apple3);
    EXPECT_TRUE(listener.CanBeCompleted(twoApples));
    // With no items required, a plain check that nothing is missing would answer yes, so this case
    // needs an answer of its own.
    EXPECT_FALSE(listener.CanBeCompleted(Tasks::Quest("xp", {std::make_shared<Tasks::QuestExperienceRewardData>(1)})))
        << "a quest without items cannot be completed by items";
}

} // namespace
