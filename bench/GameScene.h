// The real game for the benchmarks that measure a frame of it: the game booted headless as `merge-game
// --headless` boots it, on a fresh data folder whose player has answered the consent window, optionally
// with a save text already in the device store. LateGameSaveText() makes the save once: a run of the game
// played through its opening, whose main board is filled cell by cell (7 x 9, three chains at every level, no
// cell left in fog), saved, with the records a long game adds (LateGameSave.h) around it: about 200 KB, all
// of which the game keeps when it loads it (CheckLateGameSave).
#pragma once

#include "GameBoot.h"
#include "LateGameSave.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemsSettings.h"

#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/runner/UiScriptCommands.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace benchgame {

using Items::Data::EnumField;

inline constexpr int BoardCells = 7 * 9;
inline constexpr double Step = 1.0 / 60.0;

class GameScene {
public:
    // Boots the game; with a save text, the device store holds it before the first frame.
    explicit GameScene(const std::string& saveText = {}) : GameScene(saveText, false) { Boot(); }
    // Only writes the data folder; Boot() starts the game on it (a cold start measures from there).
    GameScene(const std::string& saveText, bool /*deferBoot*/) {
        platform::Log::SetEnabled(false);
        std::filesystem::create_directories(folder.File("data"));
        std::filesystem::create_directories(folder.File("cloud"));
        platform::KeyValueStore prefs(folder.File("data") + "/prefs.sqlite");
        prefs.SetInt("cons", 1);
        if (!saveText.empty())
            prefs.SetString("StoredData", saveText);
        prefs.Save();
    }
    void Boot() {
        platform::EngineOptions engineOptions;
        engineOptions.headless = true;
        engineOptions.startUtcTicks = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
        engine = std::make_unique<platform::Engine>(engineOptions);
        engine->MountDataFolder(folder.File("data"));
        platform::LaunchOptions options;
        options.headless = true;
        options.dataDir = folder.File("data");
        options.cloudDir = folder.File("cloud");
        game::Boot(*engine, options);
        engine->RunStartupPhase(platform::StartupPhase::BeforeSplash);
        engine->RunStartupPhase(platform::StartupPhase::BeforeSceneLoad);
        engine->LoadScene(game::FirstScene());
        engine->RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
    }
    ~GameScene() {
        engine.reset();
        platform::Log::SetEnabled(true);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Tick(Step);
    }

    Items::Logic::ItemsFeature* Board() const { return engine->FindObjectOfType<Items::Logic::ItemsFeature>(); }
    SaveAndLoadData::SaveAndLoadDataFeature* Save() const {
        return engine->FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>();
    }
    size_t MainItems() const {
        auto* board = Board();
        return board && board->items ? board->GetItems(EnumField::Main).size() : 0;
    }
    // Runs frames until the loaded save has been spawned on the main board; false after maxFrames.
    bool RunUntilBoard(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            engine->Tick(Step);
            auto* save = Save();
            if (save && save->dataLoaded && MainItems() > 0)
                return true;
        }
        return false;
    }
    // Fills the main board, a pattern of three chains at every level, in every cell: the start layout's items
    // under fog or locked give way first, so every cell holds an item in play (a board half in fog draws and
    // updates far less than a full one).
    void FillBoard() {
        auto* board = Board();
        const auto present = board->GetItems(EnumField::Main); // a copy: the list changes as they go
        for (Items::Refs::ItemRefs* view : present)
            if (view->record->data && view->record->data->accessState != Items::Data::EnumItemAccessState::Opened)
                board->DestroyItem(view, 0.0f);
        Frames(2);
        const int width = board->settings.gridSize.x;
        const int height = board->settings.gridSize.y;
        for (int i = 0; i < width * height; ++i) {
            const Common::Vec2Int cell(i % width, i / width);
            if (board->GetItem(EnumField::Main, cell))
                continue;
            constexpr Items::Data::EnumItemType chains[] = {Items::Data::EnumItemType::Elixir,
                                                            Items::Data::EnumItemType::Herb,
                                                            Items::Data::EnumItemType::MagicMushroom};
            auto data = std::make_shared<Items::Data::ItemData>(Items::Data::ItemTypeAndLevel{chains[i % 3], 1 + i % 7},
                                                                EnumField::Main, cell,
                                                                Items::Data::EnumItemAccessState::Opened);
            board->AddItemInSpawnOrder(
                std::make_shared<Items::Data::ItemSpawnData>(data, Items::Data::EnumItemSpawnReason::Generator, 0.0f));
        }
        Frames(30);
    }

    TempFolder folder;
    std::unique_ptr<platform::Engine> engine;
};

// Plays a new game's opening as a player does: the first dialog read through, the quests window the first
// quest opens closed, the tutorial completed. A save that has not been through it would replay it over the
// board at every start, and no frame would be steady. False when a step found nothing to click.
inline bool PlayOpening(GameScene& game) {
    std::ostringstream out;
    platform::ScriptRunner runner(*game.engine, out);
    platform::UiScriptCommands ui(*game.engine, runner);
    std::string error;
    return runner.RunText("wait 3\n"
                          "click Popups/DialogWindow/Next\nwait 0.5\n"
                          "click Popups/DialogWindow/Next\nwait 0.5\n"
                          "click Popups/DialogWindow/Next\nwait 0.5\n"
                          "click Popups/DialogWindow/Next\nwait 0.5\n"
                          "click Popups/QuestsWindow/Panel/Close\nwait 0.5\n"
                          "console complete_tutorial\nframes 3\n",
                          "opening", error);
}

// The save text the game writes back after loading this one, and the warnings and errors it logged while it
// loaded it and played to the board (a value it clamped, an item it could not place or draw).
struct Resaved {
    std::string text;
    std::vector<std::string> problems;
};
inline Resaved ResavedText(const std::string& text) {
    GameScene game(text);
    Resaved out;
    {
        platform::LogCapture log;
        platform::Log::SetEnabled(true);
        const bool onBoard = game.RunUntilBoard();
        platform::Log::SetEnabled(false);
        if (!onBoard)
            return out;
        for (const platform::LogEntry& entry : log.Entries())
            if (entry.level != platform::LogLevel::Info)
                out.problems.push_back(entry.message);
    }
    game.Save()->SaveData(true);
    game.Frames(2);
    out.text = game.engine->Prefs().GetString("StoredData");
    return out;
}

// A paying player's granted purchases over two years: with the rest, a save of about 200 KB.
inline constexpr int LateGamePurchases = 5500;

// The save of a late game, made once per program: a game played through its opening, its main board filled
// and saved; then the records a long game adds (LateGameSave.h): the item history of every type, a full
// storage, a paying player's purchases.
inline const std::string& LateGameSaveText() {
    static const std::string text = [] {
        lategame::StoredData root;
        Items::Settings::ItemsSettings items;
        int64_t now = 0;
        {
            GameScene game;
            if (!game.RunUntilBoard() || !PlayOpening(game))
                return std::string();
            game.FillBoard();
            game.Save()->SaveData(true);
            game.Frames(2);
            items = game.Board()->settings;
            now = game.engine->Clock().UtcNowTicks();
            if (!platform::json::FromJson(game.engine->Prefs().GetString("StoredData"), root))
                return std::string();
        }
        // A long game has been through the inventory's hints too (the board filled, the inventory opened);
        // they are not authored steps, so completing the tutorial leaves them, and the open-inventory hint
        // would shade the board in every measured frame.
        if (!root.tutorial)
            root.tutorial = std::make_shared<Tutorial::Data::TutorialStoredData>();
        for (const auto step :
             {Tutorial::Data::EnumTutorialStep::DragToStorage, Tutorial::Data::EnumTutorialStep::OpenStorage})
            if (std::find(root.tutorial->completeSteps.begin(), root.tutorial->completeSteps.end(), step) ==
                root.tutorial->completeSteps.end())
                root.tutorial->completeSteps.push_back(step);
        lategame::FillHistory(root, items, now, LateGamePurchases);
        return platform::json::ToSaveJson(root);
    }();
    return text;
}

// The late-game save as a root, for the benchmarks of the save alone.
inline const lategame::StoredData& LateGameRoot() {
    static const lategame::StoredData root = [] {
        lategame::StoredData r;
        platform::json::FromJson(LateGameSaveText(), r);
        return r;
    }();
    return root;
}

// What the game keeps of the late-game save: the bytes it writes back after loading it, and the warnings and
// errors it logs loading it beyond those it logs loading the played game alone (0 when every record is one
// the game keeps as it is).
struct LateGameCheck {
    size_t madeBytes = 0;
    size_t keptBytes = 0;
    std::vector<std::string> problems;
};
inline const LateGameCheck& CheckLateGameSave() {
    static const LateGameCheck check = [] {
        LateGameCheck c;
        const std::string& made = LateGameSaveText();
        const Resaved late = ResavedText(made);
        c.madeBytes = made.size();
        c.keptBytes = late.text.size();
        // The played game's own records: the late-game save without what a long game added.
        lategame::StoredData played;
        platform::json::FromJson(made, played);
        played.items->itemsMetaDatas.clear();
        played.storage.reset();
        played.purchases.reset();
        std::vector<std::string> baseline = ResavedText(platform::json::ToSaveJson(played)).problems;
        for (const std::string& problem : late.problems)
            if (const auto known = std::find(baseline.begin(), baseline.end(), problem); known != baseline.end())
                baseline.erase(known);
            else
                c.problems.push_back(problem);
        return c;
    }();
    return check;
}

} // namespace benchgame
