// The command log under sudden death: a child process executes, completes and undoes commands and saves the
// log after each step, and is killed (SIGKILL) at a moment picked by a seeded schedule, 200 times over one
// data folder. After each kill a fresh start must find a complete log, the one of the last finished save or
// the one being saved, and replay each of its pending commands exactly once and nothing else. The child
// announces each save and its end through a pipe, which the parent reads to pick the moment to kill; the
// commands count their runs in a side file written with O_APPEND and fsync, which survives the kill.
#include "CommandsTestSupport.h"

#include "core/commands/CommandExtensions.h"
#include "core/commands/CommandsActivatorLogic.h"

#include "framework/GameFrameworkHandler.h"

#include "platform/core/Random.h"
#include "platform/storage/FileSystem.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace CommandsTest;

namespace {

constexpr int Runs = 200;
constexpr uint64_t Seed = 20260105;

struct Started {
    std::unique_ptr<platform::Engine> engine;
    Commands::CommandsFeature* feature = nullptr;
};

Started StartOver(const std::filesystem::path& folder) {
    platform::EngineOptions options;
    options.workerThreads = 1;
    Started started{std::make_unique<platform::Engine>(options)};
    started.engine->MountDataFolder(folder);
    framework::GameFrameworkHandler::Initialize(*started.engine);
    Commands::CommandsActivatorLogic::Initialize(*started.engine);
    for (int i = 0; i < 2; ++i) {
        started.engine->Tick(1.0 / 60);
        started.engine->Pool().WaitIdle();
    }
    started.feature = Commands::CommandsActivatorLogic::Feature();
    started.feature->Initialize();
    return started;
}

// "id:p" for a pending command, "id:c" for a completed one, oldest first.
std::string Describe(const Commands::CommandsFeature& feature) {
    std::string out;
    for (const auto& command : *feature.GetCommands())
        out += std::to_string(IdOf(*command)) + (command->IsCompleted() ? ":c," : ":p,");
    return out;
}

std::vector<int> PendingIds(const std::string& description) {
    std::vector<int> ids;
    std::istringstream in(description);
    for (std::string item; std::getline(in, item, ',');)
        if (item.ends_with(":p"))
            ids.push_back(std::stoi(item));
    return ids;
}

void Say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    // The parent is the only reader and the child the only writer, so a line never mixes with another.
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        ::_exit(4);
}

// Blocks until the parent lets the child take one more step; ends the child when the parent has gone.
void AwaitGo(int fd) {
    char go = 0;
    while (::read(fd, &go, 1) != 1)
        if (errno != EINTR)
            ::_exit(0);
}

// The child's life: start over the folder, then, each time the parent says go, act on the log, announce the
// save ("S" and what it holds), save, and say it is done ("D"); until it is killed.
[[noreturn]] void LiveUntilKilled(const std::filesystem::path& folder, int run, uint64_t seed, int go, int say) {
    Started started = StartOver(folder);
    Commands::CommandsFeature& feature = *started.feature;
    auto& logic = *feature.GetGameObject().GetComponent<Commands::CommandsLogic>();
    platform::Random random(seed);
    for (int step = 0;; ++step) {
        AwaitGo(go);
        std::vector<std::shared_ptr<TestCommand>> pending;
        for (const auto& command : *feature.GetCommands())
            if (!command->IsCompleted())
                pending.push_back(std::static_pointer_cast<TestCommand>(command));
        const auto anyPending = [&] { return pending[random.Range(0, static_cast<int>(pending.size()))]; };
        const int id = run * 1000 + step;
        // Mostly new commands, some of them waiting, and now and then an answer or an undo.
        const int action = pending.size() > 8 ? 5 : random.Range(0, 8);
        if (action <= 1 || (action >= 5 && pending.empty()))
            Commands::CommandExtensions::Execute(std::make_shared<TestCommand>(id, Outcome::Succeed));
        else if (action <= 4)
            Commands::CommandExtensions::Execute(std::make_shared<TestCommand>(id, Outcome::Wait));
        else if (action == 5)
            anyPending()->Finish(EnumCommandResult::Success);
        else if (action == 6)
            anyPending()->Finish(EnumCommandResult::Failed);
        else
            Commands::CommandExtensions::UndoUntil(*anyPending());
        Say(say, "S " + Describe(feature));
        // A burst of saves of the same log, so that a kill soon after the announcement can land anywhere in
        // one: in the first (old or new on disk) or in a later one (new, whatever step it cuts).
        for (int saves = random.Range(1, 7); saves > 0; --saves)
            logic.SaveData();
        Say(say, "D");
    }
}

// Reads whole lines from the pipe; false at its end.
class LineReader {
public:
    explicit LineReader(int fd) : _fd(fd) {}
    // True when more of the child's words have arrived: read already, or waiting in the pipe.
    bool HasMore() {
        pollfd said{_fd, POLLIN, 0};
        return !_buffer.empty() || ::poll(&said, 1, 0) != 0;
    }
    bool Next(std::string& line) {
        for (;;) {
            if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
                line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return true;
            }
            char chunk[4096];
            const ssize_t got = ::read(_fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            _buffer.append(chunk, static_cast<size_t>(got));
        }
    }

private:
    int _fd;
    std::string _buffer;
};

std::vector<int> ExecutionsSince(const std::string& path, std::streamoff offset) {
    std::ifstream in(path);
    in.seekg(offset);
    std::vector<int> ids;
    for (int id; in >> id;)
        ids.push_back(id);
    return ids;
}

ino_t InodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::streamoff SizeOf(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<std::streamoff>(size);
}

TEST(CommandLogCrash, AKilledRunAlwaysLeavesACompleteLogAndTheNextStartReplaysEachPendingCommandOnce) {
    RegisterTestKinds();
    platform::LogCapture log;
    // The kills test the order of writes and renames, not the disk; a RAM disk keeps 200 runs quick.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path root = base / ("commands-crash-" + std::to_string(::getpid()));
    const std::filesystem::path folder = root / "data";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(folder);
    ExecutionsFile() = (root / "executions.txt").string();

    platform::Random schedule(Seed);
    std::string onDisk; // the log the last check found: the empty log at first
    for (int run = 0; run < Runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const int savesBefore = schedule.Range(0, 12);
        // Where the kill lands: between two saves (the child waits for go), as a save starts, in the step
        // before a save, while the new text waits in the temporary file for the replace, or just after the
        // replace.
        const int moment = schedule.Range(0, 5);
        const uint64_t childSeed = static_cast<uint64_t>(schedule.Range(0, 1 << 30));

        int goPipe[2], sayPipe[2];
        ASSERT_EQ(::pipe(goPipe), 0);
        ASSERT_EQ(::pipe(sayPipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(goPipe[1]);
            ::close(sayPipe[0]);
            LiveUntilKilled(folder, run, childSeed, goPipe[0], sayPipe[1]);
        }
        ::close(goPipe[0]);
        ::close(sayPipe[1]);
        LineReader reader(sayPipe[0]);
        std::string lastSaved = onDisk, beingSaved, line;
        const auto go = [&] { return ::write(goPipe[1], "g", 1) == 1; };
        const auto hear = [&](const char* expected) {
            if (!reader.Next(line))
                return false;
            if (line.starts_with("S "))
                beingSaved = line.substr(2);
            return line.starts_with(expected);
        };
        for (int save = 0; save < savesBefore; ++save) {
            ASSERT_TRUE(go() && hear("S") && hear("D"));
            lastSaved = beingSaved;
        }
        bool inSave = false;
        if (moment == 1) {
            ASSERT_TRUE(go() && hear("S"));
            inSave = true;
        } else if (moment == 2) {
            ASSERT_TRUE(go());
        } else if (moment == 3) {
            // Once the new text is in the temporary file, the replace is about to run or running.
            std::filesystem::remove(folder / "cmdTmp.bin");
            ASSERT_TRUE(go() && hear("S"));
            inSave = true;
            while (!std::filesystem::exists(folder / "cmdTmp.bin") && !reader.HasMore()) {
            }
        } else if (moment == 4) {
            // Once "cmd.bin" is another file, the replace has put the new text in place.
            const ino_t old = InodeOf(folder / "cmd.bin");
            ASSERT_TRUE(go() && hear("S"));
            inSave = true;
            while (InodeOf(folder / "cmd.bin") == old && !reader.HasMore()) {
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // What the child said before it died: a save it announced may have been under way.
        while (reader.Next(line)) {
            if (line.starts_with("S ")) {
                beingSaved = line.substr(2);
                inSave = true;
            } else if (line == "D") {
                lastSaved = beingSaved;
                inSave = false;
            }
        }
        ::close(goPipe[1]);
        ::close(sayPipe[0]);

        log.Clear();
        const std::streamoff before = SizeOf(ExecutionsFile());
        Started started = StartOver(folder);
        const std::string found = Describe(*started.feature);

        EXPECT_TRUE(found == lastSaved || (inSave && found == beingSaved))
            << "found " << found << "\nlast saved " << lastSaved << "\nbeing saved " << beingSaved;
        EXPECT_EQ(ExecutionsSince(ExecutionsFile(), before), PendingIds(found));
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
        EXPECT_FALSE(started.engine->Files().Exists("cmd.bin.corrupt"));
        onDisk = found;
        started.engine.reset();
        if (::testing::Test::HasFailure())
            break;
    }
    ExecutionsFile().clear();
    std::filesystem::remove_all(root);
}

} // namespace
