// The merge board's two hot paths: one spawn pass that fills an empty 7 x 9 board (63 requests, views taken
// from the pools as in a running game), and the facade's lookups by cell, by type and by identity over a
// full board. The board is built with our packaged settings, without its start layout.
#include "BenchBoard.h"

#include <benchmark/benchmark.h>

using namespace Items;
using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

namespace {

using benchboard::Board;
using benchboard::ItemOfCell;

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
