// The registry of game events: the running list as a set in order of entry, the replay of saved states
// after loading without any notification, the start-rule queries, the re-raised notifications and the
// developer command "stars".
#include "events/game-events/GameEventsTestSupport.h"

#include "events/game-events/GameEventsConsoleLogic.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace gameeventstest;
using GameEvents::GameEvent;
using GameEvents::Data::EnumGameEventType;
using Items::Data::EnumField;

// A plain event whose state and finish the test sets; not a scene component.
class PlainEvent final : public GameEvents::GameEventBase {
public:
    // The type and field stay fixed, while state and finish begin as "nothing has happened" and
    // are changed by the tests.
    PlainEvent(EnumGameEventType type, EnumField field) : type(type), field(field) {}
    EnumGameEventType EventType() const override { return type; }
    EnumEventState EventState() const override { return state; }
    float EventTimeLeftInSeconds() const override { return 0; }
    int64_t EventFinishDate() const override { return finish; }
    Collectables::EnumCollectable CollectableType() const override { return Collectables::EnumCollectable::None; }
    void SetIsActive(bool) override {}
    int32_t CompleteTasksCount() const override { return 0; }
    EnumField EventField() const override { return field; }
    // The state is stored before the notification goes out, so a listener that asks EventState()
    // meanwhile already reads the new value. Assigning state directly changes what queries read
    // without notifying anyone.
    void Report(EnumEventState newState) {
        state = newState;
        RaiseStateChanged(newState);
    }

    EnumGameEventType type;
    EnumField field;
    EnumEventState state = EnumEventState::None;
    int64_t finish = 0;

protected:
    Collectables::CollectablesFeature* StarsCollectables() const override { return nullptr; }
};

// The three events are members of this fixture, so they are destroyed after its destructor body
// but before the base fixture. Stopping the engine in that body keeps the raw pointers handed to
// the registry valid for the whole run.
class RegistryTest : public GameEventsTest {
protected:
    // The run ends while the plain events still live.
    ~RegistryTest() override { Stop(); }
    // The scene must run first, because the logic that takes the list lives in it. The order given
    // here is the registration order that the start-rule queries and finish ties depend on. The
    // list replaces the scene's own event, which is in progress by default and yet is not counted
    // in the tests below.
    void StartWith(std::vector<GameEvents::IGameEvent*> events) {
        StartEvents();
        Get<GameEvents::GameEventsBaseLogic>().SetEvents(events);
    }
    std::vector<EnumGameEventType> Active() {
        std::vector<EnumGameEventType> types;
        for (const GameEvent& entry : Registry().ActiveEvents())
            types.push_back(entry.EventType());
        return types;
    }

    PlainEvent bakery{EnumGameEventType::Bakery, EnumField::Bakery};
    PlainEvent astronomy{EnumGameEventType::Astronomy, EnumField::Astronomy};
    PlainEvent xmas{EnumGameEventType::Xmas, EnumField::Xmas};
};

TEST_F(RegistryTest, TheRunningListIsASetInOrderOfEntryUpToDateBeforeTheRegistrysListenersRun) {
    StartWith({&bakery, &astronomy, &xmas});
    std::vector<size_t> seen;
    // The size is read inside the callback, so each recorded number shows what a listener finds in
    // the list at the moment it is told.
    auto onChanged = Registry().OnEventStateChanged.Subscribe(
        [&](GameEvents::IGameEvent*, EnumEventState) { seen.push_back(Registry().ActiveEvents().size()); });
    xmas.Report(EnumEventState::InProgress);
    // A repeated report still reaches the listeners but must not add a second entry.
    xmas.Report(EnumEventState::InProgress);
    bakery.Report(EnumEventState::InProgress);
    astronomy.Report(EnumEventState::Completed);
    // Xmas comes first although Bakery was registered first: entry decides the order here, not
    // registration.
    EXPECT_EQ(Active(), (std::vector{EnumGameEventType::Xmas, EnumGameEventType::Bakery}));
    xmas.Report(EnumEventState::Completed);
    EXPECT_EQ(Active(), std::vector{EnumGameEventType::Bakery});
    // One size per report: Xmas enters (1), Xmas repeats (1), Bakery enters (2), Astronomy
    // completes without ever having entered (2), Xmas leaves (1).
    EXPECT_EQ(seen, (std::vector<size_t>{1, 1, 2, 2, 1}));
}

TEST_F(RegistryTest, StartRuleQueriesFollowTheStatesInRegistrationOrder) {
    StartWith({&bakery, &astronomy, &xmas});
    struct Case {
        EnumEventState bakery, astronomy, xmas;
        // Each pair holds whether a match exists and the type of the first match, with None when
        // there is none.
        std::pair<bool, EnumGameEventType> activeOrPending, active;
    };
    // In the second row Astronomy is pending and registered before Xmas, so it wins the wider
    // query, while only Xmas is in progress. In the third row Bakery and Xmas both run and the
    // earlier registration wins both queries.
    const Case cases[] = {
        {EnumEventState::None,
         EnumEventState::Completed,
         EnumEventState::None,
         {false, EnumGameEventType::None},
         {false, EnumGameEventType::None}},
        {EnumEventState::Completed,
         EnumEventState::Pending,
         EnumEventState::InProgress,
         {true, EnumGameEventType::Astronomy},
         {true, EnumGameEventType::Xmas}},
        {EnumEventState::InProgress,
         EnumEventState::None,
         EnumEventState::InProgress,
         {true, EnumGameEventType::Bakery},
         {true, EnumGameEventType::Bakery}},
    };
    for (const Case& c : cases) {
        // The states are assigned without a report, so the queries have to read each event's
        // current state rather than the running list.
        bakery.state = c.bakery;
        astronomy.state = c.astronomy;
        xmas.state = c.xmas;
        EXPECT_EQ(Registry().IsAnyEventActiveOrPending(), c.activeOrPending);
        EXPECT_EQ(Registry().IsAnyEventActive(), c.active);
    }
    EXPECT_EQ(Registry().GetEvent(EnumGameEventType::Xmas), &xmas);
    EXPECT_EQ(Registry().GetEvent(EnumGameEventType::None), nullptr);
}

TEST_F(RegistryTest, TheLastCompletedEventIsTheLatestFinishAndTheFirstRegisteredOnATie) {
    StartWith({&bakery, &astronomy, &xmas});
    EXPECT_EQ(Registry().GetLastCompletedEvent(), nullptr);
    bakery.state = EnumEventState::Completed;
    xmas.state = EnumEventState::Completed;
    // Finish ticks beyond what a double holds exactly.
    bakery.finish = 639'000'000'000'000'001;
    // The finishes are one tick apart. Doubles of this size are 128 apart, so comparing through
    // double would see a tie and wrongly return Bakery.
    xmas.finish = 639'000'000'000'000'002;
    EXPECT_EQ(Registry().GetLastCompletedEvent(), &xmas);
    xmas.finish = bakery.finish;
    EXPECT_EQ(Registry().GetLastCompletedEvent(), &bakery);
    // Reset for next year: no longer counts.
    bakery.state = EnumEventState::None;
    // Both finishes are still equal and Bakery would win the tie, so only its state rules it out.
    EXPECT_EQ(Registry().GetLastCompletedEvent(), &xmas);
}

TEST_F(RegistryTest, AnEventsOwnNotificationsAreReRaisedWithTheEvent) {
    StartWith({&bakery, &astronomy});
    std::vector<std::string> heard;
    auto a = Registry().OnEventSetActive.Subscribe(
        [&](GameEvents::IGameEvent* e, bool on) { heard.push_back(GameEvent(e).ToString() + (on ? " in" : " out")); });
    auto b = Registry().OnTaskComplete.Subscribe(
        [&](GameEvents::IGameEvent* e) { heard.push_back(GameEvent(e).ToString() + " task"); });
    auto c = Registry().OnNextRewardSet.Subscribe([&](GameEvents::IGameEvent* e, const EventRewardPtr& r) {
        heard.push_back(GameEvent(e).ToString() + (r ? " step" : " none"));
    });
    // These are raised on the events themselves; the registry has to pass them on with the right
    // event as the first argument.
    astronomy.OnActiveSet().Invoke(true);
    bakery.OnTaskComplete().Invoke();
    // A null step is passed on too, so listeners must check the reward before using it.
    astronomy.SetNextReward(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"Astronomy in", "Bakery task", "Astronomy none"}));
    // A wrapper equals the event it wraps, whether compared with the raw pointer or with another
    // wrapper.
    EXPECT_TRUE(GameEvent(&bakery) == &bakery);
    EXPECT_TRUE(GameEvent(&bakery) == GameEvent(&bakery));
    EXPECT_FALSE(GameEvent(&bakery) == GameEvent(&xmas));
}

TEST_F(GameEventsTest, AnEventInProgressInTheSaveIsListedAfterLoadingWithoutAnyNotification) {
    record->state = EnumEventState::InProgress;
    int raised = 0;
    StartEvents();
    auto onChanged = Registry().OnEventStateChanged.Subscribe([&](auto*, EnumEventState) { ++raised; });
    ASSERT_EQ(Registry().ActiveEvents().size(), 1u);
    EXPECT_TRUE(Registry().ActiveEvents()[0] == &Event());
    EXPECT_EQ(Registry().Events(), std::vector<GameEvents::IGameEvent*>{&Event()});
    EXPECT_EQ(raised, 0);
}

// One run of the command: the stars held, the cost of the next step, the amount typed, and the
// exact reply and balance expected.
struct StarsCase {
    const char* name;
    EnumField shown;
    int32_t stars;
    int32_t nextCost; // 0: no next step
    int64_t delta;
    std::string reply;
    int32_t starsAfter;
};

class StarsCommandTest : public GameEventsTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(StarsCommandTest, AddsCappedStarsToTheShownEventsLadder) {
    const StarsCase& c = GetParam();
    record->stars = c.stars;
    if (c.nextCost > 0)
        record->nextReward = MakeLadder({{1, c.nextCost}})[0];
    StartEvents();
    // The command answers only in developer mode, so the mode is switched on before the line is
    // run.
    Get<framework::DevFeature>().settings.disabled = false;
    // The command finds its event by the board being shown, which is why the main board has
    // nothing to add to.
    Board().ChangeField(c.shown);
    EXPECT_EQ(Console(std::string("stars ") + std::to_string(c.delta)), c.reply);
    EXPECT_EQ(Event().Stars(), c.starsAfter);
}

// The balance is capped at twice the next cost less one, here 2 * 30 - 1 = 59. From 10 stars,
// adding 100 stops at 59, a gain of 49. From 70, adding 1 also ends at 59, reported as -11.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarsCommandTest,
    ::testing::Values(StarsCase{"CappedAtTwiceTheCostLessOne", EnumField::Bakery, 10, 30, 100, "Added 49 stars", 59},
                      StarsCase{"UnderTheCap", EnumField::Bakery, 10, 30, 5, "Added 5 stars", 15},
                      StarsCase{"HoldingMoreTakesAway", EnumField::Bakery, 70, 30, 1, "Added -11 stars", 59},
                      StarsCase{"MainBoard", EnumField::Main, 10, 30, 100, "No more stars required", 10},
                      StarsCase{"NoNextStep", EnumField::Bakery, 10, 0, 100, "No more stars required", 10}),
    [](const ::testing::TestParamInfo<StarsCase>& info) { return info.param.name; });

TEST_F(GameEventsTest, TheStarsCommandWorksOnlyInDeveloperMode) {
    record->nextReward = MakeLadder({{1, 30}})[0];
    StartEvents();
    Get<framework::DevFeature>().settings.disabled = true;
    Board().ChangeField(EnumField::Bakery);
    EXPECT_EQ(Console("stars 5"), framework::DevFeature::OnlyInDeveloperMode);
    // A next step exists and the event's board is shown, so developer mode is the only thing that
    // can have stopped the stars.
    EXPECT_EQ(Event().Stars(), 0);
}

} // namespace
