// The headless runner's game commands outlive every scene: each asks the boot's link for the running scene's
// facade when it runs, and without one fails with its reason instead of acting.
#include "core/save/SaveScriptCommands.h"
#include "meta/quests/QuestsScriptCommands.h"

#include "platform/core/Engine.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/storage/TempFolder.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ScriptCommandsWithoutScene, EachAsksForItsFacadeWhenItRunsAndFailsWithItsReasonWithoutOne) {
    platform::Engine engine(testsupport::HeadlessEngineOptions());
    std::ostringstream out;
    platform::ScriptRunner runner(engine, out);
    int questsAsked = 0;
    int saveAsked = 0;
    Quests::RegisterQuestsScriptCommands(runner, [&]() -> Quests::QuestsFeature* {
        ++questsAsked;
        return nullptr;
    });
    SaveAndLoadData::RegisterSaveScriptCommands(runner, [&] {
        ++saveAsked;
        return SaveAndLoadData::SaveSystem{};
    });
    EXPECT_EQ(questsAsked + saveAsked, 0) << "nothing is asked before a command runs";

    TempFolder folder;
    const std::filesystem::path dump = folder.Path() / "save.json";
    struct Case {
        std::string line;
        std::string reason;
        const int* asked;
    };
    const std::vector<Case> cases = {
        {"request-quest q1 Complete", "the quests are not running", &questsAsked},
        {"dump-save " + dump.string(), "the save system is not running", &saveAsked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (int run = 1; run <= 2; ++run) {
            std::string error;
            EXPECT_FALSE(runner.RunText(c.line + "\n", "script", error));
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_EQ(*c.asked, run) << "asked again at every run";
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dump)) << "no save, no file";

    // A malformed line is refused before any facade is asked.
    std::string error;
    EXPECT_FALSE(runner.RunText("request-quest q1 Finished\n", "script", error));
    EXPECT_NE(error.find("usage: request-quest"), std::string::npos) << error;
    EXPECT_EQ(questsAsked, 2);
}

} // namespace
