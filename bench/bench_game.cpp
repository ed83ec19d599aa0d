// The real game scene, booted headless with a late-game save of about 200 KB and a full 7 x 9 main board:
//
//   BM_SteadyFrameLogic        one frame of a board nobody touches, nothing drawn (the headless run's frame);
//                              allocs_per_frame counts the main thread's heap allocations in it, and
//                              allocating_frames the share of frames that allocated at all; the frames in
//                              which a save loop saved are counted apart (save_frames, allocs_per_save_frame),
//                              and their wall time too (save_frame_wall_ms beside steady_frame_wall_ms: the
//                              headless frame waits for the save's durable write on its worker)
//   BM_SteadyFrameDrawn        the same frame drawn in software into the screenshot surface (1080 x 1920),
//                              reported with its median; allocs_per_frame and allocating_frames as above,
//                              logic_ms the share before the drawing (the engine's frame and the renderer's
//                              collect pass)
//   BM_FullScreenBlend         the yardstick of the drawn frames: one colour at alpha 0.69 blended over the
//                              whole 1080 x 1920 surface by the renderer's own loop (what a window's shade
//                              costs), so a drawn frame reads as so many full-screen blends on this machine
//   BM_WindowOpenFrameDrawn    the same with the quests window open over the board (its full-screen shade)
//   BM_FrameWithPeriodicSave   the device loop's save on its own timer (every half second here, so each
//                              iteration of thirty frames holds one; the cloud loop never saves):
//                              main_thread_ms is the main thread's processor time for it beyond plain
//                              frames, max_frame_cpu_ms and max_frame_wall_ms the longest frame (wall time
//                              includes waiting for the machine, which is shared); /1 on the late-game
//                              save, /10 with ten times its main board's items (saved_board_items)
//   BM_FrameWithCloudSave      the same with the cloud loop's save instead (its text and the logged cloud
//                              write, whose store work runs on the cloud service's worker), the device loop
//                              never saving; a headless frame waits for the workers at its end, so each write
//                              has ended in the frame that issued it and saves_per_period counts saves whose
//                              write is done (max_frame_wall_ms includes that wait for the disk)
//   BM_IdleWindowFrame         a frame of the game's window (SDL's dummy video driver, its software renderer)
//                              while nobody touches the board: events, the engine's frame, drawing, showing
//   BM_ColdStartToBoard        a new engine on a data folder holding the save, until the first frame that
//                              shows the loaded board
#include "GameScene.h"

#include "core/save/SavingDataLogic.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SoftwareFill.h"
#include "platform/window/WindowFrontEnd.h"
#include "views/EnumView.h"
#include "views/ViewsFeature.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <cstdlib>
#include <new>
#include <stdlib.h>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <vector>

// --- heap allocations counted per thread ------------------------------------------------------------------

namespace {
thread_local int64_t allocations = 0;

// Out of line, so the compiler never pairs an inlined new with this free.
[[gnu::noinline]] void* Allocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

using benchgame::GameScene;

// Under `valgrind --tool=callgrind --collect-atstart=no`, only what a Collected scope holds is counted (the
// measured frames, not the boot and settling around them); run natively it costs nothing.
struct Collected {
    Collected() { CALLGRIND_TOGGLE_COLLECT; }
    ~Collected() { CALLGRIND_TOGGLE_COLLECT; }
    Collected(const Collected&) = delete;
    Collected& operator=(const Collected&) = delete;
};

// The late-game save with its main board's items `times` over (each again, placed later): a board holds 63,
// so the game keeps the rest in the save as they are (an item it could not place is never lost) and copies
// and writes every one of them at each save.
const std::string& LateGameSaveWithItemsTimes(int times) {
    if (times <= 1)
        return benchgame::LateGameSaveText();
    static std::map<int, std::string> texts;
    std::string& text = texts[times];
    if (text.empty() && !benchgame::LateGameSaveText().empty())
        text = platform::json::ToSaveJson(lategame::LargerRoot(benchgame::LateGameRoot(), times));
    return text;
}

// A game on the late-game save (its main board's items `times` over), its board spawned and settled for ten
// seconds of frames.
std::unique_ptr<GameScene> SettledGame(benchmark::State& state, int times = 1) {
    const std::string& save = LateGameSaveWithItemsTimes(times);
    if (save.empty()) {
        state.SkipWithError("no late-game save could be made");
        return nullptr;
    }
    // Checked before the measured game starts: the check's own games come and go beside it.
    const benchgame::LateGameCheck& kept = benchgame::CheckLateGameSave();
    auto game = std::make_unique<GameScene>(save);
    if (!game->RunUntilBoard()) {
        state.SkipWithError("the board never showed");
        return nullptr;
    }
    game->Frames(600);
    if (game->MainItems() < benchgame::BoardCells)
        state.SkipWithError("the main board is not full");
    state.counters["save_bytes"] = static_cast<double>(save.size());
    // What the game keeps of the late-game save: the bytes it writes back, and what it logged loading the
    // added records (0).
    state.counters["kept_bytes"] = static_cast<double>(kept.keptBytes);
    state.counters["load_problems"] = static_cast<double>(kept.problems.size());
    // Cells whose item is under fog or locked: none on a full board.
    state.counters["fogged_cells"] = static_cast<double>(
        game->MainItems() -
        game->Board()->GetItems(benchgame::EnumField::Main, Items::Data::EnumItemAccessState::Opened).size());
    return game;
}

// The main thread's heap allocations of measured frames. A frame in which a save loop saved (the root's save
// count moved) is counted apart: the save copies the game's values for its text on the worker, which the
// steady board's frames never do.
class FrameAllocations {
public:
    // The save feature is looked up once: a lookup over the scene in every frame would be timed with it.
    explicit FrameAllocations(const GameScene& game) : _save(game.Save()) {}

    void Begin() {
        _at = allocations;
        _savesBefore = SaveCount();
        _started = Clock::now();
    }
    void End() {
        const Clock::duration took = Clock::now() - _started;
        const int64_t made = allocations - _at;
        if (SaveCount() != _savesBefore) {
            ++_saveFrames;
            _saveAllocations += made;
            _saveWall += took;
        } else {
            ++_steadyFrames;
            _steadyAllocations += made;
            _allocating += made != 0;
            _steadyWall += took;
        }
    }
    void Report(benchmark::State& state) const {
        const auto per = [](int64_t count, int64_t frames) {
            return static_cast<double>(count) / static_cast<double>(std::max<int64_t>(1, frames));
        };
        state.counters["allocs_per_frame"] = per(_steadyAllocations, _steadyFrames);
        state.counters["allocating_frames"] = per(_allocating, _steadyFrames);
        state.counters["save_frames"] = static_cast<double>(_saveFrames);
        state.counters["allocs_per_save_frame"] = per(_saveAllocations, _saveFrames);
        // Wall time of the two kinds apart: a headless frame waits for the workers at its end, so a save
        // frame holds its write's disk syncs too.
        const auto ms = [](Clock::duration d, int64_t frames) {
            return std::chrono::duration<double, std::milli>(d).count() /
                   static_cast<double>(std::max<int64_t>(1, frames));
        };
        state.counters["steady_frame_wall_ms"] = ms(_steadyWall, _steadyFrames);
        state.counters["save_frame_wall_ms"] = ms(_saveWall, _saveFrames);
    }

private:
    int64_t SaveCount() const { return _save && _save->data ? _save->data->saveCount : 0; }

    using Clock = std::chrono::steady_clock;
    const SaveAndLoadData::SaveAndLoadDataFeature* _save;
    Clock::time_point _started;
    Clock::duration _steadyWall{}, _saveWall{};
    int64_t _at = 0, _savesBefore = 0;
    int64_t _steadyFrames = 0, _steadyAllocations = 0, _allocating = 0, _saveFrames = 0, _saveAllocations = 0;
};

void BM_SteadyFrameLogic(benchmark::State& state) {
    auto game = SettledGame(state);
    if (!game)
        return;
    FrameAllocations counted(*game);
    for (auto _ : state) {
        counted.Begin();
        {
            const Collected collected;
            game->engine->Tick(benchgame::Step);
        }
        counted.End();
    }
    counted.Report(state);
}

// Frames of the settled game drawn in software into the screenshot surface: the engine's frame, the
// renderer's collect pass (the canvases laid out, the draw list walked, what decides each element's pixels),
// then the drawing. logic_ms is the share before the drawing: the engine's frame and the collect pass.
void MeasureDrawnFrames(benchmark::State& state, GameScene& game) {
    platform::render::HeadlessRenderer renderer;
    std::string error;
    // A few frames first, as on screen: the still layers are cached once they held still for two frames.
    for (int i = 0; i < 4; ++i) {
        game.engine->Tick(benchgame::Step);
        if (!renderer.Draw(*game.engine, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration logic{};
    FrameAllocations counted(game);
    for (auto _ : state) {
        counted.Begin();
        {
            const Collected collected;
            const auto start = Clock::now();
            game.engine->Tick(benchgame::Step);
            renderer.Collect(*game.engine, error);
            logic += Clock::now() - start;
            renderer.DrawCollected();
            benchmark::ClobberMemory();
        }
        counted.End();
    }
    counted.Report(state);
    const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["logic_ms"] = std::chrono::duration<double, std::milli>(logic).count() / frames;
}

void BM_SteadyFrameDrawn(benchmark::State& state) {
    auto game = SettledGame(state);
    if (game)
        MeasureDrawnFrames(state, *game);
}

void BM_FullScreenBlend(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 90, 160, 70));
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    for (auto _ : state) {
        platform::render::FillSoftwareSurface(surface, whole, nullptr, 20, 30, 40, 176,
                                              platform::render::SoftwareBlend::Blend);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(surface);
}

void BM_WindowOpenFrameDrawn(benchmark::State& state) {
    auto game = SettledGame(state);
    if (!game)
        return;
    // The quests window, opened as its button opens it, and given time for its opening animation.
    auto* views = game->engine->FindObjectOfType<Views::ViewsFeature>();
    if (!views) {
        state.SkipWithError("no views on the scene");
        return;
    }
    views->SetActive(Views::Data::EnumView::Quests, true);
    game->Frames(120);
    if (!views->IsActive(Views::Data::EnumView::Quests)) {
        state.SkipWithError("the quests window did not open");
        return;
    }
    MeasureDrawnFrames(state, *game);
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What the kernel tells of the main thread: its processor time in user and system mode, the page faults it
// took and the times it waited (blocked) or was put aside for another thread.
struct ThreadUsage {
    double userMs = 0, systemMs = 0, faults = 0, waits = 0, preempted = 0;

    static ThreadUsage Now() {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        const auto ms = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
        };
        return {ms(u.ru_utime), ms(u.ru_stime), static_cast<double>(u.ru_minflt + u.ru_majflt),
                static_cast<double>(u.ru_nvcsw), static_cast<double>(u.ru_nivcsw)};
    }
    ThreadUsage operator-(const ThreadUsage& o) const {
        return {userMs - o.userMs, systemMs - o.systemMs, faults - o.faults, waits - o.waits, preempted - o.preempted};
    }
};

// Frames while one save loop runs every half second (one save per thirty-frame iteration) and the other
// never: the device loop (Device) or the cloud loop (Cloud).
enum class SaveLoop { Device, Cloud };

void MeasureSavePeriods(benchmark::State& state, SaveLoop loop) {
    auto game = SettledGame(state, static_cast<int>(state.range(0)));
    if (!game)
        return;
    auto* save = game->Save();
    constexpr float Never = 1e9f;
    save->settings.savingDelayInSecondsPlayerPrefs = loop == SaveLoop::Device ? 0.5f : Never;
    save->settings.savingDelayInSecondsPlayFab = loop == SaveLoop::Cloud ? 0.5f : Never;
    // The loops wait out the period they are in: started again, they take the new ones.
    if (auto* saving = game->engine->FindObjectOfType<SaveAndLoadData::Logic::SavingDataLogic>())
        saving->EnableSaving();
    game->Frames(60);
    using Clock = std::chrono::steady_clock;
    constexpr int PeriodFrames = 30;
    double longestWall = 0, longestCpu = 0, saveCpu = 0;
    int64_t periods = 0;
    const auto saveCount = [&] { return save->data ? save->data->saveCount : 0; };
    int64_t lastCount = saveCount();
    int64_t saves = 0;
    const ThreadUsage usage = ThreadUsage::Now();
    for (auto _ : state) {
        std::vector<double> cpu(PeriodFrames);
        for (int f = 0; f < PeriodFrames; ++f) {
            const auto wallStart = Clock::now();
            const double cpuStart = ThreadCpuMs();
            {
                const Collected collected;
                game->engine->Tick(benchgame::Step);
            }
            cpu[static_cast<size_t>(f)] = ThreadCpuMs() - cpuStart;
            longestWall =
                std::max(longestWall, std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count());
            longestCpu = std::max(longestCpu, cpu[static_cast<size_t>(f)]);
        }
        // The main thread's share of the save: the period's work beyond thirty plain frames.
        std::vector<double> sorted = cpu;
        std::sort(sorted.begin(), sorted.end());
        double total = 0;
        for (double c : cpu)
            total += c;
        saveCpu += total - sorted[PeriodFrames / 2] * PeriodFrames;
        ++periods;
        const int64_t count = saveCount();
        saves += count - lastCount;
        lastCount = count;
    }
    state.counters["main_thread_ms"] = saveCpu / static_cast<double>(std::max<int64_t>(1, periods));
    // Per period (thirty frames, one save), from the kernel's count for the main thread over the whole run.
    const double perPeriod = 1.0 / static_cast<double>(std::max<int64_t>(1, periods));
    const ThreadUsage used = ThreadUsage::Now() - usage;
    state.counters["period_system_ms"] = used.systemMs * perPeriod;
    state.counters["period_faults"] = used.faults * perPeriod;
    state.counters["period_waits"] = used.waits * perPeriod;
    state.counters["period_preempted"] = used.preempted * perPeriod;
    state.counters["max_frame_cpu_ms"] = longestCpu;
    state.counters["max_frame_wall_ms"] = longestWall;
    state.counters["saves_per_period"] =
        static_cast<double>(saves) / static_cast<double>(std::max<int64_t>(1, periods));
    state.counters["save_bytes"] = static_cast<double>(game->engine->Prefs().GetString("StoredData").size());
    if (const auto* root = save->data.get(); root && root->items)
        state.counters["saved_board_items"] = static_cast<double>(root->items->items.size());
}

void BM_FrameWithPeriodicSave(benchmark::State& state) {
    MeasureSavePeriods(state, SaveLoop::Device);
}

void BM_FrameWithCloudSave(benchmark::State& state) {
    MeasureSavePeriods(state, SaveLoop::Cloud);
}

void BM_IdleWindowFrame(benchmark::State& state) {
    // A window without a display (SDL's dummy video driver), as in CI, unless the caller chose a driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto game = SettledGame(state);
    if (!game)
        return;
    platform::WindowFrontEnd window(*game->engine);
    std::string error;
    if (!window.Open("Merge Game", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 120; ++i)
        window.Step(benchgame::Step);
    for (auto _ : state)
        window.Step(benchgame::Step);
}

void BM_ColdStartToBoard(benchmark::State& state) {
    const std::string& save = benchgame::LateGameSaveText();
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<GameScene>(save, true);
        state.ResumeTiming();
        bool shown = false;
        {
            const Collected collected;
            game->Boot();
            shown = game->RunUntilBoard();
        }
        if (!shown) {
            state.SkipWithError("the board never showed");
            return;
        }
        // The engine's teardown is not part of the start.
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["save_bytes"] = static_cast<double>(save.size());
}

} // namespace

BENCHMARK(BM_SteadyFrameLogic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullScreenBlend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowOpenFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// /1 the late-game save (about 200 KB), /10 with ten times its main board's items.
BENCHMARK(BM_FrameWithPeriodicSave)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithCloudSave)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartToBoard)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
