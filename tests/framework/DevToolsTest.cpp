// Developer tools: the switch, the console object, the frame-rate display, the load-step timer and the
// profiling dump.
#include "BuildPaths.h"
#include "FrameworkTestSupport.h"

#include "framework/DebugHandler.h"
#include "framework/dev/DevCoreLogic.h"
#include "framework/dev/DevFeature.h"
#include "framework/dev/DevProfilerEndpoint.h"
#include "framework/dev/DevTimer.h"
#include "framework/dev/FpsShowLogic.h"
#include "platform/ui/Text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace framework;
using platform::GameObject;
using platform::LogLevel;

namespace {

// Checks the developer components against the disabled switch in DevFeature, the engine's clocks
// and files on disk. Dev() creates the component that holds the switch, Fps() adds the frame-rate
// display and takes it past its first refresh, and Tick() steps one frame of a chosen length,
// which makes frame rates and waiting times predictable. Tests that go through several switch
// settings destroy the objects of the previous round by name before they build the next.
class DevTools : public frameworktest::FrameworkTest {
protected:
    DevFeature* Dev(bool disabled) {
        auto* dev = Create<DevFeature>("dev");
        dev->settings.disabled = disabled;
        return dev;
    }
    // Activated with a zero interval, so its first frame is refreshed on its own; the tests set their
    // interval afterwards.
    FpsShowLogic* Fps(bool disabled, int target = 0) {
        Dev(disabled);
        auto* fps = Create<FpsShowLogic>("fps");
        fps->labelUpdateInterval = 0;
        // Set before the first frame, so the display already has its target when it is activated.
        fps->targetFrameRate = target;
        EXPECT_EQ(fps->LabelText(), "0") << "nothing shown before the first refresh";
        Frames(2);
        return fps;
    }
    void Tick(double seconds) {
        engine.Tick(seconds);
        // Waits until the worker pool has nothing left to do, so that work a frame hands to it is
        // finished before the test looks at the result.
        engine.Pool().WaitIdle();
    }
};

std::string ReadFile(const std::string& path) {
    // Binary, so the bytes are compared as they lie on disk, without newline translation. A file
    // that can't be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST_F(DevTools, ConsoleObjectIsActiveExactlyInDeveloperMode) {
    for (bool disabled : {true, false}) {
        engine.DestroyImmediate(engine.FindByPath("dev"));
        engine.DestroyImmediate(engine.FindByPath("core"));
        Dev(disabled);
        // Created in the opposite of the expected state: active when developer mode is off and
        // inactive when it is on. The check can pass only if DevCoreLogic really sets it.
        GameObject* console = engine.CreateGameObject("console", disabled);
        Create<DevCoreLogic>("core")->consoleObj = console;
        Frames(2);
        EXPECT_EQ(console->ActiveSelf(), !disabled) << "disabled " << disabled;
    }
}

TEST_F(DevTools, FrameRateLabelAveragesEachIntervalAndRoundsHalvesToEven) {
    FpsShowLogic* fps = Fps(false);
    EXPECT_TRUE(fps->IsLabelShown());
    // The display has run with a zero interval so far, so its next refresh is due at once: the
    // following frame of 0.125 s shows 1 / 0.125 = 8 by itself, and the 0.4 s count from there.
    fps->labelUpdateInterval = 0.4f;
    Tick(0.125);
    EXPECT_EQ(fps->LabelText(), "8");
    // 0.25 s falls short of the interval and 0.25 + 0.2 passes it, so these two frames share one
    // refresh, with the mean of 4 and 5.
    Tick(0.25); // 4 frames a second
    Tick(0.2);  // 5 frames a second
    EXPECT_EQ(fps->LabelText(), "4") << "4.5 rounds to the even neighbour";
    // Two frames make 0.25 s, less than the interval, so the old 4 must stay although the current
    // rate is 8.
    Tick(0.125);
    Tick(0.125);
    EXPECT_EQ(fps->LabelText(), "4");
    Tick(0.125);
    Tick(0.125);
    EXPECT_EQ(fps->LabelText(), "8");
}

TEST_F(DevTools, FrameRateLabelWithAZeroIntervalRefreshesEveryFrameAndIgnoresFramesWithoutTime) {
    FpsShowLogic* fps = Fps(false);
    EXPECT_EQ(fps->LabelText(), "60");
    Tick(0.25);
    EXPECT_EQ(fps->LabelText(), "4");
    // At time scale 0 a frame passes without game time, and a rate of one over zero would be
    // meaningless, so the label keeps its last value.
    engine.SetTimeScale(0);
    Tick(0.25);
    EXPECT_EQ(fps->LabelText(), "4");
    engine.SetTimeScale(1);
    Tick(0.125);
    EXPECT_EQ(fps->LabelText(), "8");
}

TEST_F(DevTools, FrameRateLabelIsDrawnWithItsValueOnlyInDeveloperMode) {
    for (bool disabled : {true, false}) {
        engine.DestroyImmediate(engine.FindByPath("dev"));
        engine.DestroyImmediate(engine.FindByPath("fps"));
        engine.DestroyImmediate(engine.FindByPath("label"));
        // Inactive from the start: with developer mode off it must stay so, with it on the display
        // has to switch it on.
        GameObject* labelObject = engine.CreateGameObject("label", false);
        auto* label = labelObject->AddComponent<platform::ui::Text>();
        Dev(disabled);
        auto* fps = Create<FpsShowLogic>("fps");
        fps->labelUpdateInterval = 0;
        fps->label = label;
        Frames(2);
        EXPECT_EQ(labelObject->ActiveSelf(), !disabled) << "disabled " << disabled;
        if (!disabled) {
            Tick(0.25);
            EXPECT_EQ(label->text, "4");
        }
    }
}

TEST_F(DevTools, TargetFrameRateOverridesTheAppsOnlyInDeveloperModeAndWhenSet) {
    struct Case {
        bool disabled;
        int target;
        int expected;
    };
    // The first case applies the display's own target. A target of 0 leaves the app's 60 alone,
    // and with developer mode off a target of 30 is ignored.
    const Case cases[] = {{false, 30, 30}, {false, 0, 60}, {true, 30, 60}};
    for (const Case& c : cases) {
        engine.DestroyImmediate(engine.FindByPath("dev"));
        engine.DestroyImmediate(engine.FindByPath("fps"));
        // The first case changes this engine-wide setting to 30, so each round has to put 60 back
        // before it starts.
        engine.Settings().targetFrameRate = 60;
        FpsShowLogic* fps = Fps(c.disabled, c.target);
        Tick(0.1);
        EXPECT_EQ(engine.Settings().targetFrameRate, c.expected) << c.disabled << " " << c.target;
        EXPECT_EQ(fps->IsLabelShown(), !c.disabled);
    }
}

TEST_F(DevTools, ProfilingDumpWritesOverTheFilesStartThreeSecondsAfterStartKeepingALongerOldTail) {
    const std::string folder = std::string(MERGE_TEST_BINARY_DIR) + "/dev-tools-test";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/ProfilerLog.txt";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // endpoint runs. 5000 is meant to exceed the report's length, which is asserted below.
    std::ofstream(path) << std::string(5000, 'x');

    GameFrameworkHandler::GetDebugHandler()->StartProfiling();
    auto* endpoint = Create<DevProfilerEndpoint>("endpoint");
    endpoint->persistentDataPath = folder;
    Frames(2);
    // Eleven steps of 0.25 s are 2.75 s, which together with the two short frames before stays
    // under three seconds. The two ticks after the check carry the time past it.
    for (int i = 0; i < 11; ++i)
        Tick(0.25);
    EXPECT_EQ(ReadFile(path), std::string(5000, 'x')) << "not before 3 seconds of game time";
    Tick(0.25);
    Tick(0.25);
    const std::string dump = ReadFile(path);
    // This test sets no time source, so the durations are unknown and only the report's beginning
    // and its total line are looked for.
    EXPECT_TRUE(dump.starts_with("Awake:\n")) << dump;
    EXPECT_TRUE(dump.find("Total: ") != std::string::npos);
    // The filler letter marks where the report ends, which works only while no name in the report
    // contains an "x".
    const std::string report = dump.substr(0, dump.find('x'));
    ASSERT_LT(report.size(), 5000u);
    EXPECT_EQ(dump.size(), 5000u) << "the file is not cut";
    EXPECT_EQ(dump.substr(report.size()), std::string(5000 - report.size(), 'x'))
        << "the old bytes beyond the new report stay";
}

TEST_F(DevTools, ProfilingDumpCreatesAMissingFile) {
    const std::string folder = std::string(MERGE_TEST_BINARY_DIR) + "/dev-tools-test-new";
    // Clears what an earlier run left, since an old dump would satisfy the check without anything
    // being written.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameFrameworkHandler::GetDebugHandler()->StartProfiling();
    Create<DevProfilerEndpoint>("endpoint")->persistentDataPath = folder;
    Frames(2);
    for (int i = 0; i < 14; ++i)
        Tick(0.25);
    EXPECT_TRUE(ReadFile(folder + "/ProfilerLog.txt").starts_with("Awake:\n"));
}

TEST_F(DevTools, ProfilingDumpWithoutProfilingLogsNoErrorWritesNoFileAndLeavesAnOldOneAlone) {
    const std::string folder = std::string(MERGE_TEST_BINARY_DIR) + "/dev-tools-test-empty";
    const std::string kept = std::string(MERGE_TEST_BINARY_DIR) + "/dev-tools-test-kept";
    for (const std::string& dir : {folder, kept}) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    std::ofstream(kept + "/ProfilerLog.txt") << "an earlier report";
    // Two endpoints at once, one with an empty folder and one with an old dump, cover both cases
    // in the same run. StartProfiling is deliberately not called.
    Create<DevProfilerEndpoint>("endpoint")->persistentDataPath = folder;
    Create<DevProfilerEndpoint>("endpoint with an old dump")->persistentDataPath = kept;
    Frames(2);
    for (int i = 0; i < 14; ++i)
        Tick(0.25);
    // This is the error the debug handler writes when it is asked for results while profiling is
    // off, so a start without profiling must not trigger it.
    EXPECT_FALSE(log.Has(LogLevel::Error, "You must start profiling first!"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/ProfilerLog.txt")) << "no empty file at a normal start";
    EXPECT_EQ(ReadFile(kept + "/ProfilerLog.txt"), "an earlier report");
}

TEST_F(DevTools, ProfilingDumpThatCannotWriteLogsTheFailure) {
    GameFrameworkHandler::GetDebugHandler()->StartProfiling();
    // Nothing creates this directory, so the file can't be opened, and the failure has to show up
    // as a logged exception that names the file.
    Create<DevProfilerEndpoint>("endpoint")->persistentDataPath = std::string(MERGE_TEST_BINARY_DIR) + "/no/such/dir";
    Frames(2);
    for (int i = 0; i < 14; ++i)
        Tick(0.25);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "ProfilerLog.txt"));
}

TEST_F(DevTools, DevTimerGivesSecondsSinceThePreviousAndTheFirstLine) {
    // The first line of the run may have come from an earlier test, so the totals are compared as steps.
    DevTimer::Log("start");
    // Moves the manual clock by hand, so the steps between the lines are exact and the test
    // doesn't have to wait.
    engine.Manual()->AdvanceSeconds(1.5);
    DevTimer::Log("scene loaded");
    engine.Manual()->AdvanceSeconds(0.25);
    DevTimer::Log("board placed");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    double sinceFirst[3] = {};
    double sincePrevious[3] = {};
    char text[3][32] = {};
    // Each line must yield both times and the text. The width of 31 leaves room for the terminator
    // in the 32-character buffer, and the bracket form reads past the space in "scene loaded".
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(std::sscanf(entries[i].message.c_str(), "DEV TIMER: %lf/%lf %31[^\n]", &sincePrevious[i],
                              &sinceFirst[i], text[i]),
                  3)
            << entries[i].message;
    EXPECT_STREQ(text[1], "scene loaded");
    // Sixteen characters reach just past the slash, so the time since the previous line is
    // compared exactly, while the total after it is left out.
    EXPECT_EQ(entries[1].message.substr(0, 16), "DEV TIMER: 1.50/");
    EXPECT_EQ(entries[2].message.substr(0, 16), "DEV TIMER: 0.25/");
    // The totals are read back from printed text; with two decimals each, their difference can be
    // off by about 0.01, which the tolerance just covers.
    EXPECT_NEAR(sinceFirst[1] - sinceFirst[0], 1.5, 0.011);
    EXPECT_NEAR(sinceFirst[2] - sinceFirst[1], 0.25, 0.011);
}
