// Cost of the framework's two hot paths: injecting and activating a scene's worth of components (1,000
// components with 3 injected fields each), and one frame of 1,000 UpdateSystems.
#include "framework/GameFrameworkHandler.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/UpdateSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

// Times two framework paths on a bare engine, with no game around them. The first benchmark
// settles three features, then in each iteration builds 1,000 consumers off the clock, times the
// two frames that inject and activate them, and destroys them off the clock again. The second puts
// 1,000 distinct system classes on one object and times plain ticks, with a shared counter proving
// that the updates happened.
class EnergyFeature : public framework::SingleBehaviour {};
class ShopFeature : public framework::SingleBehaviour {};
class ItemsFeature : public framework::SingleBehaviour {};

class Consumer : public framework::DefaultBehaviour {
public:
    framework::Inject<EnergyFeature> energy{this};
    framework::Inject<ShopFeature> shop{this};
    framework::Inject<ItemsFeature> items{this};
};

// One class per system: at most one UpdateSystem of a class is registered.
int updates = 0;
// N only makes each instantiation a type of its own; all of them add to the one counter.
template <int N> class BenchSystem : public framework::UpdateSystem {
protected:
    void OnUpdate() override { ++updates; }
};

// Base shifts the sequence: Base 250 with 0..249 adds BenchSystem<250> to BenchSystem<499>.
template <int Base, int... I> void AddSystems(platform::GameObject& object, std::integer_sequence<int, I...>) {
    (object.AddComponent<BenchSystem<Base + I>>(), ...);
}

// One frame, and the wait for the injection pass it queued.
void Frame(platform::Engine& engine) {
    engine.Tick(1.0 / 60);
    engine.Pool().WaitIdle();
}

void BM_InjectAndActivateThousandComponentsWithThreeFields(benchmark::State& state) {
    platform::Engine engine;
    framework::GameFrameworkHandler::Initialize(engine);
    platform::GameObject* features = engine.CreateGameObject("Features");
    features->AddComponent<EnergyFeature>();
    features->AddComponent<ShopFeature>();
    features->AddComponent<ItemsFeature>();
    // The features get the same two frames as the consumers, so their own start-up stays out of
    // the first timed batch.
    Frame(engine);
    Frame(engine);
    for (auto _ : state) {
        state.PauseTiming();
        platform::GameObject* scene = engine.CreateGameObject("Consumers");
        Consumer* last = nullptr;
        for (int i = 0; i < 1000; ++i)
            last = scene->AddComponent<Consumer>();
        state.ResumeTiming();
        Frame(engine); // the injection pass on the worker
        Frame(engine); // activation of the batch
        state.PauseTiming();
        if (!last->IsObjectInitialized() || !last->items)
            state.SkipWithError("the batch was not activated");
        engine.DestroyImmediate(scene);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InjectAndActivateThousandComponentsWithThreeFields)->Unit(benchmark::kMicrosecond);

void BM_OneFrameOfThousandUpdateSystems(benchmark::State& state) {
    platform::Engine engine;
    framework::GameFrameworkHandler::Initialize(engine);
    platform::GameObject* systems = engine.CreateGameObject("Systems");
    // Four blocks cover 0 to 999 without a repeat. Each fold has 250 operands, below Clang's
    // default nesting limit of 256, which a single fold of 1,000 would exceed.
    AddSystems<0>(*systems, std::make_integer_sequence<int, 250>{});
    AddSystems<250>(*systems, std::make_integer_sequence<int, 250>{});
    AddSystems<500>(*systems, std::make_integer_sequence<int, 250>{});
    AddSystems<750>(*systems, std::make_integer_sequence<int, 250>{});
    Frame(engine);
    Frame(engine);
    // Drops what the two warm-up frames counted; otherwise the exact check below would fail.
    updates = 0;
    for (auto _ : state)
        engine.Tick(1.0 / 60);
    // 200 iterations, for example, must leave exactly 200,000.
    if (updates != 1000 * static_cast<int>(state.iterations()))
        state.SkipWithError("not every system was updated every frame");
}
BENCHMARK(BM_OneFrameOfThousandUpdateSystems)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
