// The command log at start: a log file read and replayed by the command system, as the entry point's load
// does. The log is the one a long stretch without a cloud answer leaves: a cloud write at its head that never
// heard back, a newer write every tenth entry, and between them the coin changes made since.
//
//   BM_ReplayLog/N         a run that executed N commands saves its log; the next start reads and replays it
//                          (entries: what the file held). Stand-in commands, no game around them.
//   BM_WriteLog/N          the log's text and its write by replace-with-backup, after N commands
//   BM_GameStartWithLog/N  the real game started on a late-game save with a log file of N entries of the
//                          game's own kinds (cloud writes of the ~200 KB save text, coin changes still to
//                          apply): from boot to the first board frame
#include "core/commands/Command.h"
#include "core/commands/CommandLogFile.h"
#include "core/commands/CommandRegistry.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "core/commands/CommandsFeature.h"
#include "core/commands/CommandsLogic.h"
#include "core/commands/ListenerRegistry.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/FileSystem.h"

#include <benchmark/benchmark.h>

#include "platform/storage/TempFolder.h"

#include "GameScene.h"
#include "core/save/SavingDataLogic.h"
#include "shop/commands/CurrencyTransactionCommand.h"

#include <fstream>
#include <memory>
#include <string>

namespace {

using Commands::Command;
using Commands::EnumCommandResult;

// Counts what the replayed commands report, as the wallet and the cloud saver do.
class Listener : public framework::SingleBehaviour {
public:
    int heard = 0;
    void OnCommandComplete(EnumCommandResult, Command&) { ++heard; }
};

// A command that completes when it runs, unless it is the cloud write that waits for its answer.
class BenchCommand : public Command {
public:
    BenchCommand() = default;
    BenchCommand(int amount, bool waits) : amount(amount), waits(waits) {}
    int amount = 0;
    bool waits = false;
    std::string reason = "quest_reward";
    template <class V> void Fields(V& v) {
        v("amount", amount);
        v("waits", waits);
        v("reason", reason);
    }
    // The waiting ones stand for cloud writes of one key.
    std::string SupersedeKey() const override { return waits ? "cloud" : ""; }
    void Finish() { CompleteCommand(EnumCommandResult::Success); }

protected:
    void OnExecute() override {
        if (!waits)
            CompleteCommand(EnumCommandResult::Success);
    }
    void OnUndo() override {}
};

void Register() {
    Commands::CommandRegistry::Register<BenchCommand>("Bench");
    Commands::ListenerRegistry::Register<Listener>("Bench.Listener.OnCommandComplete", &Listener::OnCommandComplete);
}

class CommandSystem {
public:
    CommandSystem() {
        Register();
        platform::Log::SetEnabled(false);
        platform::EngineOptions options;
        options.workerThreads = 1;
        engine = std::make_unique<platform::Engine>(options);
        engine->MountDataFolder(folder.Path());
        framework::GameFrameworkHandler::Initialize(*engine);
        engine->RegisterScene("Game",
                              [](platform::Scene& scene) { scene.CreateRoot("Listener")->AddComponent<Listener>(); });
        engine->LoadScene("Game");
        Commands::CommandsActivatorLogic::Initialize(*engine);
        for (int i = 0; i < 2; ++i) {
            engine->Tick(1.0 / 60);
            engine->Pool().WaitIdle();
        }
    }
    ~CommandSystem() {
        engine.reset();
        platform::Log::SetEnabled(true);
    }
    Commands::CommandsFeature& Feature() { return *Commands::CommandsActivatorLogic::Feature(); }
    Commands::CommandsLogic& Logic() { return *Feature().GetGameObject().GetComponent<Commands::CommandsLogic>(); }

    // Leaves a log of `entries` commands in the file: the waiting cloud write, then the coin changes.
    void WriteLog(int entries) {
        Feature().Initialize();
        auto* listener = engine->FindObjectOfType<Listener>();
        auto head = std::make_shared<BenchCommand>(0, true);
        head->AddCompleteListener(listener, &Listener::OnCommandComplete);
        Feature().ExecuteCommand(head);
        for (int i = 1; i < entries; ++i) {
            auto command = std::make_shared<BenchCommand>(i, i % 10 == 0);
            command->AddCompleteListener(listener, &Listener::OnCommandComplete);
            Feature().ExecuteCommand(command);
        }
        Logic().SaveData();
    }

    TempFolder folder;
    std::unique_ptr<platform::Engine> engine;
};

void BM_ReplayLog(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    std::string logText;
    {
        CommandSystem writer;
        writer.WriteLog(entries);
        writer.engine->Files().ReadAllText(Commands::CommandsLogic::FilePath, logText);
        Commands::CommandsSaveData read;
        std::string error;
        Commands::CommandLogFile::Read(logText, read, error);
        state.counters["entries"] = static_cast<double>(read.CommandsExecuted.size());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto system = std::make_unique<CommandSystem>();
        system->engine->Files().WriteAllText(Commands::CommandsLogic::FilePath, logText);
        state.ResumeTiming();
        system->Feature().Initialize();
        benchmark::DoNotOptimize(system->Feature().GetCommands()->size());
        state.PauseTiming();
        system.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(entries);
}
BENCHMARK(BM_ReplayLog)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WriteLog(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    CommandSystem system;
    system.WriteLog(entries);
    for (auto _ : state)
        system.Logic().SaveData();
    state.SetComplexityN(entries);
}
BENCHMARK(BM_WriteLog)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

// The game's own log: the late game's cloud write waiting at the head, a newer one every tenth entry, and
// coin changes still to apply between them.
std::string GameLogText(int entries, const std::string& saveText) {
    using platform::json::Tree;
    Tree list = Tree::array();
    Tree head = Tree::object();
    head["kind"] = "ModifyServerSaveData";
    head["IsCompleted"] = false;
    head["IsCancelable"] = true;
    Tree callback = Tree::object();
    callback["listenerId"] = SaveAndLoadData::Logic::SavingDataLogic::SaveCompleteListenerId;
    callback["callbackType"] = 0;
    head["_callbacks"] = Tree::array({callback});
    head["data"] = Tree::object({{"_key", "UserData"}, {"_value", saveText}});
    list.push_back(head);
    for (int i = 1; i < entries; ++i) {
        if (i % 10 == 0) {
            list.push_back(head); // the next period's write, with the same text
            continue;
        }
        auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>();
        transaction->delta = 10;
        transaction->currencyType = Shop::Data::EnumCurrencyType::Coins;
        transaction->success = true;
        Shop::Commands::CurrencyTransactionCommand command(transaction);
        Tree entry = Tree::object();
        entry["kind"] = Shop::Commands::CurrencyTransactionCommand::KindId;
        entry["IsCompleted"] = false;
        entry["IsCancelable"] = true;
        entry["_callbacks"] = Tree::array();
        entry["data"] =
            Commands::CommandRegistry::FindKind(Shop::Commands::CurrencyTransactionCommand::KindId)->write(command);
        list.push_back(entry);
    }
    Tree root = Tree::object();
    root["format"] = "MergeGame.CommandLog";
    root["formatVersion"] = 1;
    root["buildVersion"] = "0.1.0";
    root["CommandsExecuted"] = list;
    return platform::json::Dump(root);
}

void BM_GameStartWithLog(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const std::string& save = benchgame::LateGameSaveText();
    const std::string log = GameLogText(entries, save);
    {
        Commands::CommandsSaveData read;
        std::string error;
        if (!Commands::CommandLogFile::Read(log, read, error))
            state.SkipWithError(error.c_str());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<benchgame::GameScene>(save, true);
        {
            std::ofstream out(game->folder.File("data") + "/cmd.bin");
            out << log;
        }
        state.ResumeTiming();
        game->Boot();
        if (!game->RunUntilBoard())
            state.SkipWithError("the board never came");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameStartWithLog)->Arg(1)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
