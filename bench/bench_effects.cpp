// The real game scene with its board's effects all running at once: the late-game save's full 7 x 9 main
// board, each of its 63 item views keeping twenty merge sparks alive (1,260 particles in all) and its
// pictures pulsing under a looping animator.
//
//   BM_EffectsFrameLogic   one frame of that board, nothing drawn: the particle step and the animators
//   BM_EffectsFrameDrawn   the same frame drawn in software into the screenshot surface (1080 x 1920),
//                          reported with its median
//   BM_MaterialsFrameDrawn the same drawn frame with every item picture also lit by its material (an
//                          emission above 1) and crossed by a moving shine band
//
// live_particles is the mean number of particles alive at the end of a frame; compare the frames with
// bench_game's BM_SteadyFrameLogic and BM_SteadyFrameDrawn, the same board without the effects.
#include "GameScene.h"

#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Material.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int EmittingViews = 63;
constexpr int AnimatedViews = 63;

std::shared_ptr<platform::animation::AnimatorController> PulseController() {
    using namespace platform::animation;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Pulse";
    clip->length = 0.8f;
    clip->loop = true;
    for (Property property : {Property::ScaleX, Property::ScaleY})
        clip->tracks.push_back({"", property, {{0, 1}, {0.4f, 1.12f}, {0.8f, 1}}, {}});
    clip->tracks.push_back({"", Property::Rotation, {{0, -4}, {0.4f, 4}, {0.8f, -4}}, {}});
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Pulse", clip, 1}};
    return controller;
}

// The settled late game with the effects started on its item views; nullptr (and the benchmark skipped)
// when the board never filled.
std::unique_ptr<benchgame::GameScene> GameWithEffects(benchmark::State& state) {
    const std::string& save = benchgame::LateGameSaveText();
    if (save.empty()) {
        state.SkipWithError("no late-game save could be made");
        return nullptr;
    }
    auto game = std::make_unique<benchgame::GameScene>(save);
    if (!game->RunUntilBoard()) {
        state.SkipWithError("the board never showed");
        return nullptr;
    }
    game->Frames(600);
    const auto views = game->Board()->GetItems(Items::Data::EnumField::Main); // a copy: the index may change
    if (static_cast<int>(views.size()) < AnimatedViews) {
        state.SkipWithError("the main board is not full");
        return nullptr;
    }
    const auto controller = PulseController();
    int emitting = 0, animated = 0;
    for (Items::Refs::ItemRefs* view : views) {
        if (animated == AnimatedViews)
            break;
        if (!view->GetGameObject().ActiveInHierarchy())
            continue;
        if (emitting < EmittingViews && view->mergeEffectPs) {
            ++emitting;
            // A steady fountain of twenty.
            platform::particles::ParticleSystem& sparks = *view->mergeEffectPs;
            sparks.Stop(true);
            sparks.bursts.clear();
            sparks.looping = true;
            sparks.rateOverTime = 60;
            sparks.startLifetime = 1; // one born each frame in place of any that died, against the cap
            sparks.maxParticles = 20;
            sparks.Play();
        }
        if (platform::GameObject* pictures = view->toScaleLayer0.Get()) {
            ++animated;
            auto* animator = pictures->AddComponent<platform::animation::Animator>();
            animator->controller = controller;
        }
    }
    if (animated < AnimatedViews || emitting < EmittingViews) {
        state.SkipWithError("too few item views with pictures and sparks");
        return nullptr;
    }
    game->Frames(90);
    return game;
}

int LiveParticles(const benchgame::GameScene& game) {
    int live = 0;
    for (Items::Refs::ItemRefs* view : game.Board()->GetItems(Items::Data::EnumField::Main))
        if (view->mergeEffectPs)
            live += view->mergeEffectPs->ParticleCount();
    return live;
}

void BM_EffectsFrameLogic(benchmark::State& state) {
    auto game = GameWithEffects(state);
    if (!game)
        return;
    double live = 0;
    for (auto _ : state) {
        game->engine->Tick(benchgame::Step);
        benchmark::ClobberMemory();
        state.PauseTiming();
        live += LiveParticles(*game);
        state.ResumeTiming();
    }
    state.counters["live_particles"] = live / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void BM_EffectsFrameDrawn(benchmark::State& state) {
    auto game = GameWithEffects(state);
    if (!game)
        return;
    platform::render::HeadlessRenderer renderer;
    std::string error;
    if (!renderer.Draw(*game->engine, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double live = 0;
    for (auto _ : state) {
        game->engine->Tick(benchgame::Step);
        renderer.Draw(*game->engine, error);
        benchmark::ClobberMemory();
        state.PauseTiming();
        live += LiveParticles(*game);
        state.ResumeTiming();
    }
    state.counters["live_particles"] = live / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void BM_MaterialsFrameDrawn(benchmark::State& state) {
    auto game = GameWithEffects(state);
    if (!game)
        return;
    std::vector<std::shared_ptr<platform::ui::Material>> materials;
    for (Items::Refs::ItemRefs* view : game->Board()->GetItems(Items::Data::EnumField::Main)) {
        if (static_cast<int>(materials.size()) == AnimatedViews)
            break;
        platform::ui::Image* image = view->itemImage.Get();
        if (!image || !view->GetGameObject().ActiveInHierarchy())
            continue;
        auto material = std::make_shared<platform::ui::Material>("Bench");
        material->SetFloat("_Emission", 1.3f);
        image->material = material;
        materials.push_back(material);
    }
    platform::render::HeadlessRenderer renderer;
    std::string error;
    if (!renderer.Draw(*game->engine, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        const float location = static_cast<float>(frame++ % 180) / 180.0f;
        for (const auto& material : materials)
            material->SetFloat("_ShineLocation", location);
        game->engine->Tick(benchgame::Step);
        renderer.Draw(*game->engine, error);
        benchmark::ClobberMemory();
    }
    state.counters["lit_pictures"] = static_cast<double>(materials.size());
}

} // namespace

BENCHMARK(BM_EffectsFrameLogic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectsFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MaterialsFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
