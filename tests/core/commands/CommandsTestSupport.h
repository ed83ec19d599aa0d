// Shared by the command system's tests: recorded test commands (cancelable, non-cancelable, and one with a
// service field), a wallet component that listens to them, and an engine over a data folder of the test's
// own that can be shut down and started again over the same folder, as the app is between two runs.
#pragma once

#include "core/commands/Command.h"
#include "core/commands/CommandInject.h"
#include "core/commands/CommandsFeature.h"
#include "core/commands/CommandsLogic.h"
#include "core/commands/NonCancelableCommand.h"

#include "framework/SingleBehaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace CommandsTest {

using Commands::Command;
using Commands::EnumCommandResult;

// What a recorded command does when it runs; saved with it.
enum class Outcome { Succeed = 0, Wait = 1, Fail = 2, Throw = 3 };

// "run 3" and "undo 3" for every OnExecute and OnUndo, in order.
std::vector<std::string>& Journal();
int CountInJournal(const std::string& line);
// When set, every OnExecute also appends "<id>\n" to this file (O_APPEND, then fsync), for the crash test.
std::string& ExecutionsFile();

template <class Base> class Recorded : public Base {
public:
    Recorded() = default;
    Recorded(int id, Outcome outcome) : id(id), outcome(outcome) {}

    int id = 0;
    Outcome outcome = Outcome::Succeed;
    // A newer pending command of the same key makes this one pointless; none when empty.
    std::string key;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("outcome", outcome);
        v("key", key);
    }
    std::string SupersedeKey() const override { return key; }
    // Reports a result later, as a server answer would.
    void Finish(EnumCommandResult result) { this->CompleteCommand(result); }

protected:
    void OnExecute() override;
    void OnUndo() override { Journal().push_back("undo " + std::to_string(id)); }
};

extern template class Recorded<Command>;
extern template class Recorded<Commands::NonCancelableCommand>;

using TestCommand = Recorded<Command>;
using PinnedCommand = Recorded<Commands::NonCancelableCommand>;

// Listens to commands; each instance counts what it heard.
class Wallet : public framework::SingleBehaviour {
public:
    struct Heard {
        int id;
        EnumCommandResult result;
    };
    std::vector<Heard> heard;
    std::vector<int> undone;
    int balance = 0;

    void OnCommandComplete(EnumCommandResult result, Command& command);
    void OnCommandUndone(Command& command);
    // Registered as an undo listener, so a completion record naming it does not fit.
    void OnOtherCommandUndone(Command& command) { OnCommandUndone(command); }
};

// Adds its amount to the wallet it is given before it runs.
class PayCommand : public Command {
public:
    PayCommand() = default;
    explicit PayCommand(int amount) : amount(amount) {}

    int amount = 0;
    Commands::CommandInject<Wallet> wallet{this};

    template <class V> void Fields(V& v) { v("amount", amount); }

protected:
    void OnExecute() override;
    void OnUndo() override;
};

int IdOf(const Command& command);

class CommandsFixture : public ::testing::Test {
protected:
    CommandsFixture();
    ~CommandsFixture() override;

    // An engine over the test's folder, the framework, a scene "Game" with a Wallet, the command system
    // awake. Initialize is left to the test, as the entry point's load calls it in the game.
    void Start(const std::string& appVersion = "0.1.0");
    // Shuts the engine down and starts a new one over the same folder.
    void Restart(const std::string& appVersion = "0.1.0");
    void Frames(int count);

    Commands::CommandsFeature& Feature();
    Commands::CommandsLogic& Logic();
    Wallet& TheWallet();
    // Makes a command and hands it to the command system.
    template <class T = TestCommand> std::shared_ptr<T> Run(int id, Outcome outcome, std::string key = {}) {
        auto command = std::make_shared<T>(id, outcome);
        command->key = std::move(key);
        Feature().ExecuteCommand(command);
        return command;
    }
    // The ids of the log, oldest first; -1 for a command that is not a recorded one.
    std::vector<int> LogIds();
    const Command& LogEntry(size_t index);
    std::shared_ptr<Command> LogShared(size_t index);

    bool HasFile(const char* name);
    std::string FileText(const char* name);
    void WriteFile(const char* name, const std::string& text);

    std::filesystem::path folder;
    std::unique_ptr<platform::Engine> engine;
    platform::LogCapture log;
};

// Registers the test kinds and listeners (once per process; later calls change nothing).
void RegisterTestKinds();

} // namespace CommandsTest
