// The game's main scene plays the same whichever order its components were created in: a fresh game is
// played by the same script twice, once with the components woken and updated newest first (the
// framework's order) and once oldest first, and the two runs must end with the same save and the same board.
// A component that reads what another wrote in the same frame declares its priority; one that does not
// makes the runs differ here.
#include "GameBoot.h"

#include "common/RandomHelper.h"

#include "core/save/FixSaveDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SaveScriptCommands.h"
#include "framework/BehavioursHandler.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/UpdateSystemsHandler.h"

#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/runner/UiScriptCommands.h"
#include "platform/storage/TempFolder.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

namespace {

// A new game up to the board: consent, the first dialog read through, the quests window closed.
constexpr const char* Opening = R"(frames 10
click GdprWindow/Screen/Window/Accept
wait 3
click Popups/DialogWindow/Next
wait 0.5
click Popups/DialogWindow/Next
wait 0.5
click Popups/DialogWindow/Next
wait 0.5
click Popups/DialogWindow/Next
wait 0.5
click Popups/QuestsWindow/Panel/Close
wait 0.5
)";

std::string Cell(int index) {
    return "Board/MainView/CellsLayer1/Cell" + std::to_string(index) + "/TapCatcherParent/TapCatcher";
}

std::string Taps(int index, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "click " + Cell(index) + "\nframes 2\n";
    return lines;
}

struct Played {
    std::string save;  // the save text, as dump-save writes it
    std::string scene; // every object and widget, as dump-tree writes it
};

Played Play(const std::string& script, bool oldestFirst) {
    platform::Log::SetEnabled(false);
    Played played;
    TempFolder folder;
    platform::LaunchOptions options;
    options.headless = true;
    options.dataDir = folder.File("data");
    options.cloudDir = folder.File("cloud");
    platform::EngineOptions engineOptions = testsupport::HeadlessEngineOptions();
    engineOptions.seed = 20261226;
    platform::Engine engine(engineOptions);
    platform::Random draws{20261226};
    Helpers::RandomHelper::SetSource(&draws);
    engine.MountDataFolder(options.dataDir);
    game::Boot(engine, options);
    engine.RunStartupPhase(platform::StartupPhase::BeforeSplash);
    engine.RunStartupPhase(platform::StartupPhase::BeforeSceneLoad);
    framework::GameFrameworkHandler::GetBehavioursHandler()->SetInjectOldestFirst(oldestFirst);
    framework::GameFrameworkHandler::GetUpdateSystemsHandler()->SetAddOldestFirst(oldestFirst);
    engine.LoadScene(game::FirstScene());
    engine.RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
    {
        std::ostringstream out;
        platform::ScriptRunner runner(engine, out);
        platform::UiScriptCommands ui(engine, runner);
        game::RegisterScriptCommands(engine, runner);
        std::string error;
        EXPECT_TRUE(runner.RunText(script, "order-script", error)) << error;
        std::string save;
        const SaveAndLoadData::SaveSystem running{engine.FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true),
                                                  engine.FindObjectOfType<FixSaveData::FixSaveDataFeature>(true)};
        EXPECT_TRUE(SaveAndLoadData::CurrentSaveText(running, save, error)) << error;
        // The install's id comes from the device's entropy (it names the cloud account), never from the game's
        // draws, so it differs on every fresh start.
        nlohmann::json root = nlohmann::json::parse(save, nullptr, false);
        EXPECT_FALSE(root.is_discarded()) << "the save is JSON";
        if (root.is_object())
            root.erase("saveInstallId");
        played.save = root.dump(1);
        const std::string tree = folder.File("tree.json");
        EXPECT_TRUE(runner.RunText("dump-tree " + tree + "\n", "order-tree", error)) << error;
        std::ifstream file(tree);
        played.scene.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        // The settings window shows the cloud account's id, which is as random as the install's.
        played.scene = std::regex_replace(played.scene, std::regex("ID: [0-9A-F]+"), "ID: <player>");
    }
    engine.Quit();
    Helpers::RandomHelper::SetSource(nullptr);
    platform::Log::SetEnabled(true);
    return played;
}

TEST(MainSceneCreationOrder, TheMainScenariosPlayTheSameInEitherCreationOrder) {
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"the tutorial's first merge", std::string(Opening) +
                                           "drag Board/MainView/OverlayCellsLayer1/TapCatcher "
                                           "Board/MainView/CellsLayer1/Cell29/TapCatcherParent\nwait 2\n"},
        {"generator taps and merges after the tutorial",
         std::string(Opening) + "console complete_tutorial\nframes 5\n" + Taps(16, 11) + "frames 3\n" + "drag " +
             Cell(22) + " " + Cell(29) + "\nwait 1\n" + "drag " + Cell(24) + " " + Cell(26) +
             "\nwait 1\nadvance 70\nframes 3\n" + Taps(16, 3) + "wait 1\n"},
        {"the first quest merged and completed",
         std::string(Opening) + "console complete_tutorial\nframes 5\n" +
             "request-quest d001_dust InProgress\nrequest-quest d001_windows InProgress\nframes 2\n" + "drag " +
             Cell(22) + " " + Cell(29) + "\nwait 1\nrequest-quest d001_dust Complete\nwait 2\n"},
        {"the first quest completed with the room open, then back to the board",
         std::string(Opening) + "console complete_tutorial\nframes 5\n" +
             "request-quest d001_dust InProgress\nframes 2\n" + "drag " + Cell(22) + " " + Cell(29) +
             "\nwait 1\nclick Board/RoomButton\nwait 1\nrequest-quest d001_dust Complete\nwait 3\n" +
             "click RoomScreen/Back\nwait 1\n"},
    };
    for (const Case& c : cases) {
        const Played newestFirst = Play(c.script, false);
        const Played oldestFirst = Play(c.script, true);
        ASSERT_FALSE(newestFirst.save.empty()) << c.name;
        EXPECT_EQ(newestFirst.save, oldestFirst.save) << c.name;
        EXPECT_TRUE(newestFirst.scene == oldestFirst.scene) << c.name << ": the scenes differ";
    }
}

} // namespace
