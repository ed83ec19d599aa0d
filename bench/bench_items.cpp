// The merge board's two hot paths: one spawn pass that fills an empty 7 x 9 board (63 requests, views taken
// from the pools as in a running game), and the facade's lookups by cell, by type and by identity over a
// full board. The board is built with our packaged settings, without its start layout.
#include "items/BoardBuilder.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemsSettings.h"

#include "framework/GameFrameworkHandler.h"
#include "framework/ObjectPoolLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Items;
using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

namespace {

constexpr EnumItemType Chains[] = {EnumItemType::Elixir, EnumItemType::Herb, EnumItemType::MagicMushroom};

// Cell i of a full board holds this item.
ItemTypeAndLevel ItemOfCell(int i) {
    return {Chains[i % 3], 1 + i % 7};
}

class Board {
public:
    Board() {
        platform::Log::SetEnabled(false);
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Game", [](platform::Scene& scene) {
            Settings::ItemsSettings settings = Settings::ItemsSettings::FromPackage(platform::PackagedData());
            settings.fields[EnumField::Main].startCells.clear();
            BuildBoard(scene, settings);
        });
        engine.LoadScene("Game");
        framework::ObjectPoolLogic::Initialize(engine);
        Frames(3);
        items = engine.FindObjectOfType<Logic::ItemsFeature>(true);
    }
    ~Board() { platform::Log::SetEnabled(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(1.0 / 60.0);
            engine.Pool().WaitIdle();
        }
    }
    void QueueFullBoard() {
        const int width = items->settings.gridSize.x;
        for (int i = 0; i < width * items->settings.gridSize.y; ++i) {
            auto data = std::make_shared<Data::ItemData>(
                ItemOfCell(i), EnumField::Main, Common::Vec2Int(i % width, i / width), EnumItemAccessState::Opened);
            items->AddItemInSpawnOrder(
                std::make_shared<Data::ItemSpawnData>(data, Data::EnumItemSpawnReason::Generator, 0.0f));
        }
    }
    void Clear() {
        const Logic::ItemsFeature::ItemViewsArray all = items->items;
        for (Refs::ItemRefs* view : *all)
            items->DestroyItem(view, 0.0f);
        Frames(1);
    }

    platform::Engine engine;
    Logic::ItemsFeature* items = nullptr;
};

void BM_SpawnPassFillingAnEmptyBoard(benchmark::State& state) {
    Board board;
    // Once through, so the pools hold a view per cell.
    board.QueueFullBoard();
    board.Frames(2);
    board.Clear();
    for (auto _ : state) {
        board.QueueFullBoard();
        board.Frames(1);
        state.PauseTiming();
        if (board.items->items->size() != 63)
            state.SkipWithError("the board was not filled");
        board.Clear();
        state.ResumeTiming();
    }
}

void BM_LookupsOverAFullBoard(benchmark::State& state) {
    Board board;
    board.QueueFullBoard();
    board.Frames(2);
    const Logic::ItemsFeature& items = *board.items;
    const int width = items.settings.gridSize.x;
    const int cells = width * items.settings.gridSize.y;
    for (auto _ : state) {
        size_t found = 0;
        for (int i = 0; i < cells; ++i) {
            const ItemTypeAndLevel item = ItemOfCell(i);
            found += items.GetItem(EnumField::Main, {i % width, i / width}) != nullptr;
            if (const auto* list = items.GetItems(EnumField::Main, item, EnumItemAccessState::Opened))
                found += list->size();
            found += items.GetItems(EnumField::Main, item.type, EnumItemAccessState::Opened).size();
            found += items.GetItem(item.type, item.level, EnumField::Main) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * cells * 4);
}

} // namespace

BENCHMARK(BM_SpawnPassFillingAnEmptyBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupsOverAFullBoard)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
