// Drawing one 1080 x 1920 frame of the merge board headless: 63 item tiles (7 x 9), each a rounded cell,
// an emoji picture and a level text, into the software surface used for screenshots. Pictures and text
// runs are cached after the first frame, so this measures the steady frame.
#include "platform/core/Engine.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform;

namespace {

GameObject* Box(GameObject* parent, const std::string& name, Rect r) {
    GameObject* go = parent->CreateChild(name);
    Transform& t = go->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.localPosition = {r.x, r.y};
    t.size = {r.width, r.height};
    return go;
}

void BuildBoard(Engine& engine) {
    GameObject* canvas = engine.CreateGameObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* board = Box(canvas, "Board", {22, 300, 1036, 1332});
    auto* grid = board->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {140, 140};
    grid->spacing = {8, 8};
    grid->constraint = ui::GridConstraint::FixedColumnCount;
    grid->constraintCount = 7;
    const char* items[] = {"apple", "bread", "cake", "coffee", "seed", "flower", "tree", "coin", "gem", "gift"};
    for (int i = 0; i < 63; ++i) {
        GameObject* tile = Box(board, "Tile" + std::to_string(i), {0, 0, 140, 140});
        tile->AddComponent<ui::Image>()->sprite = "cell";
        Box(tile, "Item", {12, 12, 116, 116})->AddComponent<ui::Image>()->sprite = items[i % 10];
        auto* level = Box(tile, "Level", {80, 96, 56, 40})->AddComponent<ui::Text>();
        level->text = std::to_string(1 + i % 9);
        level->fontSize = 32;
        level->color = {0.2f, 0.2f, 0.2f, 1};
        level->alignment = ui::TextAnchor::LowerRight;
    }
}

void BM_DrawBoardFrame(benchmark::State& state) {
    Engine engine;
    BuildBoard(engine);
    engine.Tick(1.0 / 60);
    render::HeadlessRenderer renderer;
    std::string error;
    if (!renderer.Draw(engine, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        renderer.Draw(engine, error);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_DrawBoardFrame)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
