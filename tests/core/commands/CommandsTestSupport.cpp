/*
 * Records what test commands do and runs the command system on a real engine over a temporary
 * folder. A command's OnExecute writes to the shared journal and then acts out its outcome, while
 * the wallet collects what its listeners are told. The fixture registers the command kinds and
 * listeners, empties the journal and folder, then starts the engine, loads the scene and wakes the
 * command system. Restart repeats the start over the same folder, so what a test finds afterwards
 * came from disk, apart from the journal, which lives as long as the process.
 */
#include "CommandsTestSupport.h"

#include "core/commands/CommandRegistry.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "core/commands/ListenerRegistry.h"

#include "framework/GameFrameworkHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/FileSystem.h"

#include <algorithm>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace CommandsTest {

std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

int CountInJournal(const std::string& line) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), line));
}

// An empty path, the starting state, turns the file record off. The path is static and the fixture
// does not reset it.
std::string& ExecutionsFile() {
    static std::string path;
    return path;
}

namespace {

void AppendExecution(int id) {
    if (ExecutionsFile().empty())
        return;
    const int fd = ::open(ExecutionsFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::string line = std::to_string(id) + "\n";
    // The line goes out in one write, and fsync follows only if all of it was taken, so a recorded
    // run outlasts a process that dies right after. Failures are silent and the command runs on.
    if (::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()))
        ::fsync(fd);
    ::close(fd);
}

} // namespace

template <class Base> void Recorded<Base>::OnExecute() {
    // The run is recorded before the outcome is played, so a command that throws or completes at
    // once still leaves its "run" line, ahead of anything its completion sets off.
    Journal().push_back("run " + std::to_string(id));
    AppendExecution(id);
    switch (outcome) {
    case Outcome::Succeed:
        this->CompleteCommand(EnumCommandResult::Success);
        break;
    case Outcome::Fail:
        this->CompleteCommand(EnumCommandResult::Failed);
        break;
    case Outcome::Throw:
        throw std::runtime_error("the server is on fire");
    // Nothing is reported, so the command stays pending until a test calls Finish.
    case Outcome::Wait:
        break;
    }
}

// The header declares these two instantiations extern and OnExecute is defined only here, so a
// further base class needs its own line or its tests will not link.
template class Recorded<Command>;
template class Recorded<Commands::NonCancelableCommand>;

void Wallet::OnCommandComplete(EnumCommandResult result, Command& command) {
    heard.push_back({IdOf(command), result});
}

void Wallet::OnCommandUndone(Command& command) {
    undone.push_back(IdOf(command));
}

void PayCommand::OnExecute() {
    // An unfilled service becomes an exception here, which the command system logs as a failed
    // run.
    if (!wallet)
        throw std::runtime_error("no wallet to pay into");
    // The balance changes before completion is reported, so a completion listener already sees the
    // new amount.
    wallet->balance += amount;
    CompleteCommand(EnumCommandResult::Success);
}

void PayCommand::OnUndo() {
    if (wallet)
        wallet->balance -= amount;
}

// The two recorded kinds share no base that holds an id, so each is tried in turn. Any other
// command, such as PayCommand, gives -1.
int IdOf(const Command& command) {
    if (const auto* test = dynamic_cast<const TestCommand*>(&command))
        return test->id;
    if (const auto* pinned = dynamic_cast<const PinnedCommand*>(&command))
        return pinned->id;
    return -1;
}

void RegisterTestKinds() {
    Commands::CommandRegistry::Register<TestCommand>("Test");
    Commands::CommandRegistry::Register<PinnedCommand>("Pinned");
    Commands::CommandRegistry::Register<PayCommand>("Pay");
    Commands::ListenerRegistry::Register<Wallet>("Wallet.OnCommandComplete", &Wallet::OnCommandComplete);
    Commands::ListenerRegistry::Register<Wallet>("Wallet.OnCommandUndone", &Wallet::OnCommandUndone);
    Commands::ListenerRegistry::Register<Wallet>("Wallet.OnOtherCommandUndone", &Wallet::OnOtherCommandUndone);
}

// --- fixture -----------------------------------------------------------------------------------

CommandsFixture::CommandsFixture() {
    // The kinds and listeners are registered before the engine starts, so a saved log that names
    // them can be read back.
    RegisterTestKinds();
    Journal().clear();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests running side by side in separate
    // processes out of each other's folders. Leftovers under the same name are removed next.
    folder = std::filesystem::temp_directory_path() /
             ("commands-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder);
    Start();
}

CommandsFixture::~CommandsFixture() {
    // The engine goes first, since it works on the folder deleted below. The removal takes an
    // error code because a destructor must not throw.
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    Journal().clear();
}

void CommandsFixture::Start(const std::string& appVersion) {
    platform::EngineOptions options;
    options.workerThreads = 1;
    engine = std::make_unique<platform::Engine>(options);
    engine->GetDevice().appVersion = appVersion;
    engine->MountDataFolder(folder);
    framework::GameFrameworkHandler::Initialize(*engine);
    engine->RegisterScene("Game", [](platform::Scene& scene) { scene.CreateRoot("Wallet")->AddComponent<Wallet>(); });
    engine->LoadScene("Game");
    Commands::CommandsActivatorLogic::Initialize(*engine);
    // One frame queues the injection pass, the next activates the batch.
    Frames(2);
}

void CommandsFixture::Restart(const std::string& appVersion) {
    // Assigning the new engine in Start would build it while the old one still lived, so the old
    // one is shut down first.
    engine.reset();
    Start(appVersion);
}

void CommandsFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine->Tick(1.0 / 60);
        // Waiting for the pool after each tick finishes background work before the next frame,
        // which keeps results independent of thread timing.
        engine->Pool().WaitIdle();
    }
}

Commands::CommandsFeature& CommandsFixture::Feature() {
    return *Commands::CommandsActivatorLogic::Feature();
}

Commands::CommandsLogic& CommandsFixture::Logic() {
    // This requires the log component to be present. Once a test has destroyed it, only Feature
    // may still be used.
    return *Feature().GetGameObject().GetComponent<Commands::CommandsLogic>();
}

Wallet& CommandsFixture::TheWallet() {
    return *engine->FindObjectOfType<Wallet>();
}

std::vector<int> CommandsFixture::LogIds() {
    std::vector<int> ids;
    // A facade without a live log gives an empty list, just as an empty log does, so a test that
    // must tell them apart checks GetCommands itself.
    if (const auto* commands = Feature().GetCommands())
        for (const auto& command : *commands)
            ids.push_back(IdOf(*command));
    return ids;
}

const Command& CommandsFixture::LogEntry(size_t index) {
    return *LogShared(index);
}

std::shared_ptr<Command> CommandsFixture::LogShared(size_t index) {
    // The log must be bound here, as the pointer is not checked; an index past the end throws from
    // at.
    return Feature().GetCommands()->at(index);
}

bool CommandsFixture::HasFile(const char* name) {
    return engine->Files().Exists(name);
}

std::string CommandsFixture::FileText(const char* name) {
    std::string text;
    engine->Files().ReadAllText(name, text);
    return text;
}

void CommandsFixture::WriteFile(const char* name, const std::string& text) {
    engine->Files().WriteAllText(name, text);
}

} // namespace CommandsTest
