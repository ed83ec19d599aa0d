// The whole process, from exec to exit, as a player starts the game: merge-game (beside this program in the
// build folder, or $MERGE_GAME) on a data folder holding the late-game save (about 200 KB, bench/GameScene.h), run for eight
// frames and closed. Each iteration is one process, waited for; the data folder is written anew before it.
//   BM_ProcessStartToBoard/0   headless (`--headless --frames 8`): start, boot, the save loaded, the first
//                              board frames, the quit's save and the teardown
//   BM_ProcessStartToBoard/1   in a window (`--frames 8`, the X display of $DISPLAY): the same with the
//                              window opened and its first frames drawn and shown; skipped without a display
#include "GameScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// merge-game beside this program, or the one $MERGE_GAME names (another build, to compare with).
std::string GameBinary() {
    if (const char* chosen = std::getenv("MERGE_GAME"); chosen && *chosen)
        return chosen;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "merge-game").string();
}

// Runs the game once and waits for it; false when it could not start or did not exit with 0.
bool RunGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessStartToBoard(benchmark::State& state) {
    const bool window = state.range(0) == 1;
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X display ($DISPLAY) for the window");
        return;
    }
    const std::string binary = GameBinary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError("merge-game is not beside this program");
        return;
    }
    const std::string& save = benchgame::LateGameSaveText();
    if (save.empty()) {
        state.SkipWithError("the late-game save could not be made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<benchgame::GameScene>(save, true);
        std::vector<std::string> args{
            binary,     "--data-dir", folder->folder.File("data"), "--cloud-dir", folder->folder.File("cloud"),
            "--frames", "8"};
        if (!window)
            args.push_back("--headless");
        state.ResumeTiming();
        const bool ran = RunGame(args);
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
        if (!ran) {
            state.SkipWithError("the game did not start and exit cleanly");
            return;
        }
    }
    state.counters["save_bytes"] = static_cast<double>(save.size());
}

} // namespace

BENCHMARK(BM_ProcessStartToBoard)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
