// The framework log with its prefix and switch, and the hook-timing report.
#include "FrameworkTestSupport.h"

#include "framework/BehavioursHandler.h"
#include "framework/Controller.h"
#include "framework/DebugHandler.h"
#include "framework/InjectMethod.h"
#include "framework/StaticContainer.h"
#include "framework/UpdateSystemsHandler.h"

using namespace framework;
using platform::LogLevel;

namespace frameworktest {

// The profiling clock of these tests: hooks move it by what they are told to take.
int64_t fakeTicks = 0;

// Moves the fake clock inside its own hooks, so a measured time is exactly what the test asked
// for: 7 ticks in the injected Bind and awakeTicks in OnAwake. Bind asks for Timed itself, so no
// second component has to exist for the injection.
class Timed : public DefaultBehaviour {
public:
    int64_t awakeTicks = 0;
    void Bind(Timed*) { fakeTicks += 7; }
    InjectMethod<&Timed::Bind> bind{this};

protected:
    void OnAwake() override { fakeTicks += awakeTicks; }
};

// Takes the front entry of updateTicks as the duration of each update and removes it. Once the
// list is empty, further updates take no time, so a test may step more frames than it has entries.
class TimedSystem : public UpdateSystem {
public:
    std::vector<int64_t> updateTicks;

protected:
    void OnUpdate() override {
        if (!updateTicks.empty()) {
            fakeTicks += updateTicks.front();
            updateTicks.erase(updateTicks.begin());
        }
    }
};

class Unique : public Traced<SingleBehaviour> {};

} // namespace frameworktest

using namespace frameworktest;

namespace {

class DebugHandlerTest : public FrameworkTest {
protected:
    DebugHandlerTest() {
        // The clock is a global shared by the tests of this file, so each one starts it again from
        // zero.
        fakeTicks = 0;
        // From here on durations come from fakeTicks alone and the speed of the machine plays no
        // part, which is what allows whole reports to be compared as text.
        debug().SetTimeSource([] { return fakeTicks; });
    }
    DebugHandler& debug() { return *GameFrameworkHandler::GetDebugHandler(); }
};

} // namespace

TEST_F(DebugHandlerTest, WritesEachLogTypeWithThePrefixAndExceptionTextsBare) {
    // The expected level is not always the type's namesake: Exception passed through Log is
    // written as an Error without the prefix, and Assert as Info without its source.
    struct Case {
        LogType type;
        LogLevel level;
        std::string message;
        std::string source;
    };
    platform::GameObject* source = engine.CreateGameObject("Source");
    const Case cases[] = {
        {LogType::Error, LogLevel::Error, "<color=yellow>GameFramework ▶</color> broken", "Source"},
        {LogType::Warning, LogLevel::Warning, "<color=yellow>GameFramework ▶</color> broken", "Source"},
        {LogType::Log, LogLevel::Info, "<color=yellow>GameFramework ▶</color> broken", "Source"},
        {LogType::Exception, LogLevel::Error, "broken", "Source"},
        {LogType::Assert, LogLevel::Info, "<color=yellow>GameFramework ▶</color> broken", ""},
    };
    for (const Case& c : cases) {
        log.Clear();
        debug().Log("broken", source, c.type);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, c.level);
        EXPECT_EQ(log.Entries()[0].message, c.message);
        EXPECT_EQ(log.Entries()[0].contextName, c.source);
    }
    log.Clear();
    // LogException is the way to a real Exception entry, unlike Log with LogType::Exception above.
    debug().LogException(std::runtime_error("thrown"), source);
    EXPECT_EQ(log.Entries().at(0).level, LogLevel::Exception);
    EXPECT_EQ(log.Entries().at(0).message, "thrown");
}

TEST_F(DebugHandlerTest, SwitchedOffItWritesNoFrameworkWarningErrorOrException) {
    Controller::LogEnabled(false);
    // This and the next three lines would give a failed-lookup warning, an exception from OnAwake
    // and a single-instance warning if the log were on.
    StaticContainer::GetObjectOfType<Unique>();
    Create<Unique>("first")->throwInAwake = true;
    Create<Unique>("second");
    Frames(2);
    EXPECT_TRUE(log.Entries().empty());
    platform::Log::Info("engine log");
    EXPECT_EQ(log.Entries().size(), 1u) << "the engine's own log is switched apart";
    Controller::LogEnabled(true);
    StaticContainer::GetObjectOfType<Unique>();
    // "first" keeps its place although its OnAwake threw, so this instance is refused, and now the
    // warning is written.
    Create<Unique>("third");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "single instance"));
}

TEST_F(DebugHandlerTest, ProfilingCallsWhileProfilingIsOffAreRefused) {
    EXPECT_EQ(debug().GetProfilingResults(0), "");
    debug().ClearProfilingCacheData();
    // One error for each of the two calls above. The count is taken before the Controller call, so
    // only that call's empty result is checked.
    EXPECT_EQ(log.Count(LogLevel::Error, "You must start profiling first!"), 2);
    EXPECT_EQ(Controller::GetProfilingResults(), "");
}

TEST_F(DebugHandlerTest, ReportKeepsEachComponentsFirstMeasurementAndEachSystemsLongestUpdate) {
    // Has to come before the components are activated, or their Bind and OnAwake would run
    // unmeasured.
    debug().StartProfiling();
    Create<Timed>("timed")->awakeTicks = 20000;
    Create<TimedSystem>("system")->updateTicks = {10000, 30000, 20000};
    // The system is activated and first updated in the second frame, so four frames give three
    // updates and use up the three durations.
    Frames(4);
    // A tick is 100 nanoseconds, so 20000 ticks print as 0.0020000 seconds. Of the three updates
    // only the longest counts, and the total is 7 + 20000 + 30000 = 50007 ticks. Start keeps its
    // heading without any entry.
    EXPECT_EQ(Controller::GetProfilingResults(), "BeforeAwake:\n"
                                                 "   Bind_Timed: 00:00:00.0000007\n"
                                                 "Awake:\n"
                                                 "   Awake_Timed: 00:00:00.0020000\n"
                                                 "Start:\n"
                                                 "Update:\n"
                                                 "   Update_TimedSystem: 00:00:00.0030000\n"
                                                 "Total: 00:00:00.0050007");
    EXPECT_EQ(debug().GetProfilingResults(0), "") << "the report ends profiling";

    debug().StartProfiling();
    EXPECT_EQ(Controller::GetProfilingResults(), "BeforeAwake:\nAwake:\nStart:\nUpdate:\nTotal: 00:00:00")
        << "starting again empties the measurements but keeps every pass kind seen";
}

TEST_F(DebugHandlerTest, ReportWithAFilterLeavesOutShorterEntriesAndEmptySections) {
    debug().StartProfiling();
    Create<Timed>("timed")->awakeTicks = 20000;
    Create<TimedSystem>("system")->updateTicks = {30000};
    Frames(3);
    // With a limit of 25000 ticks the 7 of Bind and the 20000 of OnAwake drop out together with
    // their headings. The total adds up only what is listed, 30000.
    EXPECT_EQ(debug().GetProfilingResults(25000), "Update:\n"
                                                  "   Update_TimedSystem: 00:00:00.0030000\n"
                                                  "Total: 00:00:00.0030000");
    debug().StartProfiling();
    // Without this call the headings seen in the first run would come back empty, as in the test
    // above.
    debug().ClearProfilingCacheData();
    EXPECT_EQ(Controller::GetProfilingResults(), "Total: 00:00:00") << "clearing drops the pass kinds too";
}

// An unmeasured frame raises no hook event: the handler subscribes when profiling starts and leaves when the
// report ends it, and a system's updates between two profiling runs are in neither report.
TEST_F(DebugHandlerTest, ListensToTheHandlersHooksOnlyWhileProfiling) {
    // Two separate questions: this one asks whether all four events have a subscriber, the next
    // whether at least one has. Denying this one would not do as a check for the end of profiling,
    // since a single leftover subscription would go unnoticed.
    const auto listened = [] {
        BehavioursHandler* behaviours = GameFrameworkHandler::GetBehavioursHandler();
        UpdateSystemsHandler* systems = GameFrameworkHandler::GetUpdateSystemsHandler();
        return behaviours->OnBeforeMethodInvoked.HasSubscribers() && behaviours->OnMethodInvoked.HasSubscribers() &&
               systems->OnBeforeMethodInvoke.HasSubscribers() && systems->OnMethodInvoked.HasSubscribers();
    };
    const auto anyListened = [] {
        BehavioursHandler* behaviours = GameFrameworkHandler::GetBehavioursHandler();
        UpdateSystemsHandler* systems = GameFrameworkHandler::GetUpdateSystemsHandler();
        return behaviours->OnBeforeMethodInvoked.HasSubscribers() || behaviours->OnMethodInvoked.HasSubscribers() ||
               systems->OnBeforeMethodInvoke.HasSubscribers() || systems->OnMethodInvoked.HasSubscribers();
    };
    EXPECT_FALSE(anyListened()) << "not profiling at start";
    auto* system = Create<TimedSystem>("system");
    // Used up by the update in the second frame, before profiling starts. If it leaked into the
    // report, it would win as the longest update.
    system->updateTicks = {50000};
    Frames(2);

    debug().StartProfiling();
    // Starting twice must not subscribe twice in a way that one report can't undo: after the
    // single report below no event may have a subscriber left.
    debug().StartProfiling();
    EXPECT_TRUE(listened());
    debug().ClearProfilingCacheData();
    EXPECT_TRUE(listened()) << "clearing keeps profiling on";
    system->updateTicks = {10000};
    Frames(1);
    EXPECT_EQ(debug().GetProfilingResults(0), "Update:\n   Update_TimedSystem: 00:00:00.0010000\nTotal: 00:00:00.0010000")
        << "only the frame measured, not the one before profiling";
    EXPECT_FALSE(anyListened()) << "the report ends profiling and the listening with it";

    // Twice as long as the update measured next, so the report would show 0.0040000 if this frame
    // were counted.
    system->updateTicks = {40000};
    Frames(1);
    debug().StartProfiling();
    system->updateTicks = {20000};
    Frames(1);
    EXPECT_EQ(debug().GetProfilingResults(0), "Update:\n   Update_TimedSystem: 00:00:00.0020000\nTotal: 00:00:00.0020000")
        << "the frame between the runs is in neither";
    EXPECT_FALSE(anyListened());
}

TEST_F(DebugHandlerTest, FormatsTimeSpansWithDaysAndSevenFractionDigitsOnlyWhenPresent) {
    struct Case {
        int64_t ticks;
        const char* text;
    };
    // Seven digits hold a tick exactly: 12345 ticks give .0012345. Days appear only from 24 hours
    // on, set off by a dot, so 25 hours and 5 ticks become 1.01:00:00.0000005.
    const Case cases[] = {
        {0, "00:00:00"},
        {12345, "00:00:00.0012345"},
        {platform::TicksPerDay + 2 * platform::TicksPerHour + 3 * platform::TicksPerMinute +
             4 * platform::TicksPerSecond,
         "1.02:03:04"},
        {25 * platform::TicksPerHour + 5, "1.01:00:00.0000005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugHandler::FormatTimeSpan(c.ticks), c.text) << c.ticks;
}
