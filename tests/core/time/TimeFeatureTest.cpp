// The game clock on the manual clock: its anchor at load, its advance on real time, the day change at UTC
// midnight, its console commands, its record in the save and its per-frame actions.

#include "core/time/TimeFeature.h"
#include "core/save/SaveTestSupport.h"
#include "core/time/TimeBuilder.h"

#include "platform/core/Clock.h"
#include "platform/json/Fields.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::DateToTicks;
using platform::TicksPerMinute;
using platform::TicksPerSecond;
using Time::TimeFeature;

namespace {

// Twelve hours from midnight on either side, so tests that start here and move by seconds or an
// hour do not run into a day change.
const int64_t Noon = DateToTicks(2026, 12, 26, 12, 0, 0);

// Scene with a save and a clock that moves only as the test tells it. A test that needs a saved
// clock calls StoreClock first, because the save is read while StartClock loads the scene; after
// that it moves time with frames and reads the clock through the pointer kept here.
class TimeFeatureTest : public savetest::SaveSceneTest {
protected:
    // Stores a save whose clock record holds these values.
    void StoreClock(const Time::Data::TimeStoredData& record) {
        SaveAndLoadData::Data::StoredData root;
        root.time = std::make_shared<Time::Data::TimeStoredData>(record);
        Prefs().SetString("StoredData", platform::json::ToSaveJson(root));
    }
    // Starts the scene with the clock at that device time, counting day changes from the load on.
    // Developer mode is on unless asked otherwise: the clock's console commands are developer commands.
    void StartClock(int64_t deviceUtc, bool developer = true) {
        // Set before the scene loads, since the clock takes its anchor from the device time at
        // load.
        engine.Manual()->SetUtcTicks(deviceUtc);
        LoadScene([developer](platform::Scene& scene) {
            Time::BuildTimeObjects(scene);
            scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = !developer;
        });
        time = engine.FindObjectOfType<TimeFeature>(true);
        // A failure here leaves this helper but not the test that called it, which would go on
        // with a null pointer.
        ASSERT_TRUE(time);
        // Subscribed before the two frames in which the save loads, so a day change raised by the
        // load itself is counted.
        onDayChanged = time->OnDayChanged.Subscribe([this] { ++dayChanges; });
        Frames(2);
        // Read back from the clock instead of reusing the argument, so expectations hold whatever
        // time the two frames took.
        loadedAt = engine.Clock().UtcNowTicks();
    }
    // Expects the console to have run the line. Refusals and unusable arguments count as run as
    // well, so tests tell them apart by the reply.
    std::string Console(const std::string& line) {
        std::string reply;
        EXPECT_TRUE(engine.Console().Run(line, reply)) << reply;
        return reply;
    }

    TimeFeature* time = nullptr;
    // The device's UTC time when the save was loaded (two frames after the scene loaded).
    int64_t loadedAt = 0;
    framework::Connection onDayChanged;
    int dayChanges = 0;
};

// --- the anchor -------------------------------------------------------------------------------------------

struct AnchorCase {
    // Becomes the ending of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int64_t device;
    bool deviceWins;
};

class ClockAnchor : public TimeFeatureTest, public ::testing::WithParamInterface<AnchorCase> {};

// The saved game time is 11:59:30 plus 30 seconds, which is 12:00. With the device at 11:00 the
// save wins, and the game shows 13:30 after the 90 minutes of shift. With the device at 13:00 the
// load time wins, and the game shows about 14:30.
TEST_P(ClockAnchor, IsTheLaterOfDeviceTimeAndSavedGameTimeWithTheShiftOnTop) {
    const int64_t shift = 90 * TicksPerMinute;
    Time::Data::TimeStoredData record;
    // Saved game time without the shift: 12:00.
    record.startTimeUtcTicks = Noon - 30 * TicksPerSecond;
    record.realtimeSinceStartup = 30.0f;
    record.timeShiftTicks = shift;
    record.gamePausedTimeUtc = Noon + shift;
    // A value no real clock would give here, so finding it again below proves that the first start
    // was kept from the save and not noted anew.
    record.firstStartGameTicks = 77;
    StoreClock(record);

    StartClock(GetParam().device);

    const int64_t expectedStart = GetParam().deviceWins ? loadedAt : Noon;
    EXPECT_EQ(time->startTimeUtc, expectedStart);
    EXPECT_EQ(time->nowUtc, expectedStart + shift);
    EXPECT_EQ(time->now, platform::UtcToLocalTicks(time->nowUtc));
    EXPECT_EQ(time->gamePausedTimeUtc, Noon + shift);
    EXPECT_EQ(time->firstStartGameTicks, 77);
}

INSTANTIATE_TEST_SUITE_P(DeviceTimes, ClockAnchor,
                         ::testing::Values(AnchorCase{"DeviceClockBehindTheSave", Noon - 3600 * TicksPerSecond, false},
                                           AnchorCase{"DeviceClockAfterTheSave", Noon + 3600 * TicksPerSecond, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// No save is stored, so there is no earlier clock to compare with. The first start is noted in
// local time, while the other two values are UTC.
TEST_F(TimeFeatureTest, ANewGameStartsAtDeviceTimeAndNotesItsFirstStart) {
    StartClock(Noon);

    EXPECT_EQ(time->nowUtc, loadedAt);
    EXPECT_EQ(time->gamePausedTimeUtc, loadedAt);
    EXPECT_EQ(time->firstStartGameTicks, platform::UtcToLocalTicks(loadedAt));
}

TEST_F(TimeFeatureTest, RunsOnRealTimeIncludingSleepAndIgnoresTheTimeScale) {
    StartClock(Noon);
    engine.SetTimeScale(0);

    Run(10);
    EXPECT_EQ(time->nowUtc, loadedAt + 10 * TicksPerSecond);
    // Moves the device clock without running a frame, as when the device sleeps. The single frame
    // that follows must make up the whole hour.
    engine.Manual()->AdvanceSeconds(3600);
    Frame();

    EXPECT_EQ(time->nowUtc, engine.Clock().UtcNowTicks());
}

// --- the day change ---------------------------------------------------------------------------------------

TEST_F(TimeFeatureTest, AMidnightPassedSinceTheSaveChangesTheDayOnceAtLoadThenAtTheNextMidnight) {
    // Traced: saved on the 26th at 23:59 and loaded on the 27th at 00:01 gives one change. An hour
    // later it is still the 27th; 24 hours after that it is the 28th, which gives the second. The
    // extra frame shows that a midnight is not counted twice.
    const int64_t lateEvening = DateToTicks(2026, 12, 26, 23, 59, 0);
    Time::Data::TimeStoredData record;
    record.startTimeUtcTicks = lateEvening;
    record.lastStartupTime = lateEvening;
    StoreClock(record);

    StartClock(DateToTicks(2026, 12, 27, 0, 1, 0));
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(Facade().data->time->lastStartupTime, time->nowUtc);

    engine.Manual()->AdvanceSeconds(3600);
    Frame();
    EXPECT_EQ(dayChanges, 1);
    engine.Manual()->AdvanceSeconds(24 * 3600.0);
    Frame();
    EXPECT_EQ(dayChanges, 2);
    Frame();
    EXPECT_EQ(dayChanges, 2);
}

// Same load time as in the test above, but without a save. The startup time still at its start
// value must not be taken for an earlier day.
TEST_F(TimeFeatureTest, ANewGameDoesNotChangeTheDayAtItsFirstLoad) {
    StartClock(DateToTicks(2026, 12, 27, 0, 1, 0));

    EXPECT_EQ(dayChanges, 0);
    ASSERT_TRUE(Facade().data->time);
    EXPECT_EQ(Facade().data->time->lastStartupTime, time->nowUtc);
}

// 1440 minutes are 24 hours. The command itself only moves the shift; the day change is raised by
// the next frame, hence the count of 0 before it.
TEST_F(TimeFeatureTest, SkippingADayFromTheConsoleChangesTheDayInTheNextFrameOnce) {
    StartClock(Noon);

    EXPECT_EQ(Console("time 1440"), "1440 minutes were skipped!");
    // The shift is the product in single precision, as it always was (16384 ticks above the exact day).
    EXPECT_EQ(time->TimeShift(),
              static_cast<int64_t>(1440.0f * static_cast<float>(TimeFeature::TicksPerMinuteOfShift)));
    EXPECT_EQ(dayChanges, 0);
    Frame();
    EXPECT_EQ(dayChanges, 1);
    Frames(3);
    EXPECT_EQ(dayChanges, 1);
}

// --- console commands -------------------------------------------------------------------------------------

TEST_F(TimeFeatureTest, TimeSpeedAcceptsZeroToTenOnly) {
    StartClock(Noon);

    EXPECT_EQ(Console("time_speed 11"), "Value Must be between 0 and 10");
    EXPECT_EQ(Console("time_speed -1"), "Value Must be between 0 and 10");
    // The two refused values must have left the scale as it was.
    EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 1.0f);
    EXPECT_EQ(Console("time_speed 2.5"), "Time Scale Set To: 2.5");
    EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 2.5f);
}

TEST_F(TimeFeatureTest, TheCommandsThatMoveTheClockAnswerOnlyInDeveloperMode) {
    StartClock(Noon, false);

    EXPECT_EQ(Console("time 1440"), "This command works only in developer mode");
    EXPECT_EQ(Console("time_speed 2"), "This command works only in developer mode");
    EXPECT_EQ(time->TimeShift(), 0);
}

// The shift stays within ten years either way: a skip past it, or one that is not finite, is refused.
TEST_F(TimeFeatureTest, ASkipThatWouldMoveTheClockTooFarIsRefused) {
    StartClock(Noon);
    // 5256000 minutes are 3650 days of 1440 minutes, the ten years allowed; the last two values go
    // one minute beyond that on either side.
    for (const char* minutes : {"1e30", "-1e30", "5256001", "-5256001"}) {
        SCOPED_TRACE(minutes);
        EXPECT_NE(Console(std::string("time ") + minutes).find("refused"), std::string::npos);
        EXPECT_EQ(time->TimeShift(), 0);
    }
    EXPECT_EQ(Console("time 5256000"), "5256000 minutes were skipped!");
    // One more day would be a small skip by itself. It is refused because the limit applies to the
    // total shift, which the line above has brought up to the edge.
    EXPECT_NE(Console("time 1440").find("refused"), std::string::npos);
    EXPECT_LE(time->TimeShift(), TimeFeature::MaxTimeShiftTicks);
}

TEST_F(TimeFeatureTest, TellsTheGameTimeInTheInvariantForm) {
    StartClock(DateToTicks(2026, 3, 7, 9, 5, 4));

    // Month first, then day, with leading zeros and a 24-hour clock: 7 March appears as 03/07.
    EXPECT_EQ(Console("get_time_utc"), "03/07/2026 09:05:04");
    EXPECT_EQ(Console("get_time"), TimeFeature::FormatInvariant(platform::UtcToLocalTicks(time->nowUtc)));
    EXPECT_EQ(Console("time soon"), "time takes minutes as a number, not 'soon'");
    EXPECT_EQ(time->TimeShift(), 0);
}

// --- the save record and per-frame actions ----------------------------------------------------------------

TEST_F(TimeFeatureTest, ASaveWritesTheClockIntoItsRecord) {
    StartClock(Noon);
    Console("time 30");
    Run(2);

    Facade().PrepareData();

    const Time::Data::TimeStoredData& record = *Facade().data->time;
    EXPECT_EQ(record.timeShiftTicks, time->TimeShift());
    EXPECT_EQ(record.gamePausedTimeUtc, time->nowUtc);
    // The start is stored without the shift. Start, 2 seconds of running and 30 minutes of shift
    // add up to the current time, so a start that already held the shift would count it twice
    // after loading.
    EXPECT_EQ(record.startTimeUtcTicks, loadedAt);
    EXPECT_FLOAT_EQ(record.realtimeSinceStartup, 2.0f);
    EXPECT_EQ(record.firstStartGameTicks, platform::UtcToLocalTicks(loadedAt));
}

// Traced: frame one adds "first" and "last", making two calls. In frame two "first" makes it
// three, so the dropping action disconnects the last one before its turn. Frame three adds "first"
// alone, which gives four calls in all.
TEST_F(TimeFeatureTest, PerFrameActionsRunInOrderAndAFailingOneDoesNotStopTheOthers) {
    StartClock(Noon);
    std::vector<std::string> calls;
    framework::Connection last;
    int64_t seen = 0;
    auto first = time->OnTick.Subscribe([&] {
        calls.push_back("first");
        seen = time->nowUtc;
    });
    auto failing = time->OnTick.Subscribe([] { throw std::runtime_error("tick failed"); });
    // Drops the last action during the second frame's raise: the last one is not run in that frame.
    auto dropping = time->OnTick.Subscribe([&] {
        if (calls.size() > 2)
            last.Disconnect();
    });
    last = time->OnTick.Subscribe([&] { calls.push_back("last"); });

    Frame();
    EXPECT_EQ(seen, time->nowUtc) << "run after the clock moved";
    // Disconnected after one frame, which is why the error is expected in the log exactly once.
    failing.Disconnect();
    Frame();
    Frame();

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "first", "first"}))
        << "in order; an action dropped during a raise is not run again";
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "tick failed"), 1);
}

} // namespace

TEST_F(TimeFeatureTest, TheClocksCommandsAnswerForTheClockThatRegisteredThemAndLeaveWithIt) {
    StartClock(DateToTicks(2026, 3, 7, 9, 5, 4));
    EXPECT_EQ(Console("time 60"), "60 minutes were skipped!");
    // Formed in single precision, as the shift always has been.
    EXPECT_EQ(time->TimeShift(), static_cast<int64_t>(60.0f * static_cast<float>(TimeFeature::TicksPerMinuteOfShift)))
        << "the clock that registered the command moved";

    // The pointer to the clock must not be used from here on. The frame that follows lets the
    // removal take effect before the console is asked for the commands.
    engine.Destroy(&time->GetGameObject());
    Frames(1);
    for (const char* name : {"time", "time_speed", "get_time_utc", "get_time"})
        EXPECT_FALSE(engine.Console().Has(name)) << name << " is gone with the clock";
}

// --- the clock read by a logic that may run without it ------------------------------------------------------

TEST_F(TimeFeatureTest, NowOrReadsTheClockAndTheFallbackOnlyWithoutIt) {
    EXPECT_EQ(Time::NowUtcOr(nullptr, 0), 0);
    EXPECT_EQ(Time::NowUtcOr(nullptr, 42), 42);
    EXPECT_EQ(Time::NowOr(nullptr, -7), -7);

    StartClock(Noon);
    time->SetTimeShift(5 * TicksPerMinute);
    Frames(1);

    EXPECT_EQ(Time::NowUtcOr(time, 42), time->nowUtc);
    EXPECT_EQ(Time::NowOr(time, 42), time->now);
    // Makes sure the clock does not happen to equal the fallback; otherwise the two checks above
    // could pass without reading the clock.
    EXPECT_NE(time->nowUtc, 42);
}
