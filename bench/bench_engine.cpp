// One engine frame with many idle components, and the creation and destruction of objects.
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform;

namespace {
class Idle : public Component {};
} // namespace

static void BM_FrameWithIdleComponents(benchmark::State& state) {
    Engine engine;
    GameObject* root = engine.CreateGameObject("Root");
    for (int64_t i = 0; i < state.range(0); ++i)
        root->CreateChild("Idle")->AddComponent<Idle>();
    engine.Tick(1.0 / 60);
    for (auto _ : state)
        engine.Tick(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(1000);

static void BM_CreateAndDestroyObjects(benchmark::State& state) {
    Engine engine;
    GameObject* root = engine.CreateGameObject("Root");
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            root->CreateChild("Item")->AddComponent<Idle>();
        for (int i = root->ChildCount() - 1; i >= 0; --i)
            engine.Destroy(root->Child(i));
        engine.Tick(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndDestroyObjects);

// A scene of N objects with a component each, destroyed whole (as an unloaded scene is, its last object
// first); the time per component stays flat as N grows when the teardown is linear.
static void BM_DestroyWholeScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        for (int64_t i = 0; i < state.range(0); ++i)
            engine->CreateGameObject("Item")->AddComponent<Idle>();
        const auto& roots = engine->ActiveScene().Roots();
        state.ResumeTiming();
        while (!roots.empty())
            engine->DestroyImmediate(roots.back().get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyWholeScene)->Arg(1000)->Arg(4000)->Arg(16000);

BENCHMARK_MAIN();
