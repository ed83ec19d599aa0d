/*
 * Feeds small text scripts to the runner and checks their effect on the engine, the printed output
 * and the error messages; a last test covers command-line parsing. A script passes line by line
 * through the runner, which turns commands into frames, clock jumps, input and app events. A
 * listening component records what arrives, and the engine's frame count and clock show how much
 * time the script used.
 */
#include "platform/runner/ScriptRunner.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"

#include "storage/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;

namespace {

class Listener : public Component {
public:
    std::vector<std::string> heard;

protected:
    void Update() override {
        // The key is polled in Update, so a press is heard only if a frame runs while it counts as
        // newly down.
        if (GetEngine().GetInput().GetKeyDown(KeyCode::Escape))
            heard.push_back("escape");
    }
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    Engine engine;
    std::ostringstream out;
    // Built from the engine and the stream, so it must be declared after both.
    ScriptRunner runner{engine, out};
    // Exists in every test of this fixture, which makes it the first object in the tree dumps
    // below.
    Listener* listener = engine.CreateGameObject("Listener")->AddComponent<Listener>();
};

} // namespace

TEST_F(ScriptRunnerTest, RunsFramesWaitsAndClockJumps) {
    const int64_t start = engine.Clock().UtcNowTicks();
    std::string error;
    ASSERT_TRUE(runner.RunText("frames 10\n# a comment\n\nwait 1.5\nadvance 3600 # phone slept\n", "s.txt", error))
        << error;
    // At 60 frames a second, wait 1.5 takes 90 frames; the advance adds a single frame however
    // long the jump.
    EXPECT_EQ(engine.GetTime().frameCount, 10 + 90 + 1);
    // The 101 frames last 101/60 seconds, on top of the 3600 jumped. The comment after the number
    // is dropped before it is read.
    EXPECT_NEAR(static_cast<double>(engine.Clock().UtcNowTicks() - start) / TicksPerSecond, 3600 + 101.0 / 60, 1e-3);
}

TEST_F(ScriptRunnerTest, DeliversKeysAppEventsAndTheQuitPath) {
    std::string error;
    // The one frame counted below belongs to the key command, which runs it itself so that Update
    // can see the press.
    ASSERT_TRUE(runner.RunText("key escape\npause\nframes 3\nresume\nfocus off\nquit\nframes 5\n", "s", error))
        << error;
    EXPECT_TRUE(runner.Quitted());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"escape", "pause", "resume", "blur", "quit"}));
    EXPECT_EQ(engine.GetTime().frameCount, 1) << "a paused app runs no frames and nothing runs after quit";
}

TEST_F(ScriptRunnerTest, ConsoleRepliesArePrinted) {
    engine.Console().Register("echo", "says it back", [](const std::string& a) { return "echo: " + a; });
    std::string error;
    ASSERT_TRUE(runner.RunText("console echo  two words # kept\n", "s", error)) << error;
    // A console line goes through whole after the command's name: its "#" starts no comment,
    // though the extra space before the argument is dropped.
    EXPECT_EQ(out.str(), "echo: two words # kept\n");
}

TEST_F(ScriptRunnerTest, BadLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Lines count from 1, and the message carries the name given to RunText. The two advance cases
    // fail differently: -5 is not accepted as seconds, while 1e300 is a number but lies outside
    // the range.
    const Case cases[] = {
        {"frames 1\njump 3\n", "s.txt:2: unknown command 'jump'"},
        {"frames x\n", "s.txt:1: frames takes a whole number, not 'x'"},
        {"wait\n", "s.txt:1: usage: wait SECONDS"},
        {"advance -5\n", "s.txt:1: advance takes seconds, not '-5'"},
        {"advance 1e300\n", "s.txt:1: advance takes 0 to 315360000 seconds, not '1e300'"},
        {"key f13\n", "s.txt:1: unknown key 'f13'"},
        {"focus maybe\n", "s.txt:1: focus takes on or off, not 'maybe'"},
        {"console nope\n", "s.txt:1: unknown console command 'nope'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(runner.RunText(c.script, "s.txt", error)) << c.script;
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(ScriptRunnerTest, DumpTreeListsObjectsWithTheirComponents) {
    engine.CreateGameObject("Canvas")->CreateChild("TopBar", false);
    const nlohmann::json doc = runner.DumpTree();
    const auto& objects = doc["scenes"][1]["objects"];
    // The fixture's listener and the canvas; the bar is nested under its parent and not listed as
    // a root.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["name"], "Listener");
    EXPECT_EQ(objects[0]["components"][0], "Listener");
    EXPECT_EQ(objects[1]["children"][0]["name"], "TopBar");
    // Inactive objects are dumped as well, marked by this flag.
    EXPECT_EQ(objects[1]["children"][0]["active"], false);
    EXPECT_EQ(objects[1]["children"][0]["rect"].size(), 4u);
}

// A name or text that is not valid UTF-8 (a damaged save can carry one onto the screen) is written with
// replacement characters instead of stopping the run.
TEST_F(ScriptRunnerTest, DumpTreeEscapesTextThatIsNotUtf8) {
    // The bytes FF and FE cannot occur in valid UTF-8.
    engine.CreateGameObject("Label \xff\xfe");
    TempFolder folder;
    const std::string file = folder.File("tree.json");
    std::string error;
    ASSERT_TRUE(runner.RunText("dump-tree " + file + "\n", "s.txt", error)) << error;
    std::ifstream in(file);
    // The parser throws on malformed JSON or UTF-8, so getting past this line already shows that
    // the file is well formed.
    const nlohmann::json doc = nlohmann::json::parse(in);
    ASSERT_EQ(doc["scenes"][1]["objects"].size(), 2u);
    // Each bad byte became one U+FFFD, written as EF BF BD, and the readable part of the name is
    // kept.
    EXPECT_EQ(doc["scenes"][1]["objects"][1]["name"].get<std::string>(), "Label \xef\xbf\xbd\xef\xbf\xbd");
}

TEST(LaunchOptions, ParsesEveryFlagAndRefusesBadValues) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(ParseLaunchOptions({"--headless", "--data-dir", "d", "--cloud-dir", "c", "--offline", "--seed", "7",
                                    "--start-time", "2026-12-26T08:00:00Z", "--frames", "600", "--script", "s.txt"},
                                   o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.cloudDir, "c");
    EXPECT_EQ(o.seed, 7u);
    // The start time is optional, hence the dereference; its trailing Z makes it UTC, so the
    // result doesn't depend on the machine's zone.
    EXPECT_EQ(*o.startUtcTicks, DateToTicks(2026, 12, 26, 8));
    EXPECT_EQ(*o.frames, 600);
    EXPECT_EQ(o.script, "s.txt");
    // In turn: a value that is no number, a flag with its value missing, an unknown flag, and a
    // date that cannot be read.
    for (std::vector<std::string> bad :
         {std::vector<std::string>{"--frames", "ten"}, {"--seed"}, {"--fly"}, {"--start-time", "yesterday"}}) {
        LaunchOptions x;
        EXPECT_FALSE(ParseLaunchOptions(bad, x, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}
