// The merge decision and the merge on a full 7 x 9 board: one frame in which a released item finds its
// target among 63 items and the rule judges the pair (refused by a veto, so the board stays as it is), and
// a drop onto a twin carried out, from the release to the spawn pass that puts the merged item in place.
// The board is built with our packaged settings, without its start layout.
#include "BenchBoard.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

using namespace Items;
using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

namespace {

using benchboard::Board;
using benchboard::ItemOfCell;

// Releases the item of one cell over the item of another, as the movement logic records a drop.
void DropOnto(Board& board, Common::Vec2Int from, Common::Vec2Int onto) {
    Refs::ItemRefs* dragged = board.items->GetItem(EnumField::Main, from);
    const platform::Vector2 at = board.items->GetCellPosition(EnumField::Main, onto);
    for (const auto& node : dragged->toMove)
        if (platform::GameObject* object = node.Get())
            platform::ui::RectTransform::SetWorldPosition(*object, at);
    board.items->draggingItem = nullptr;
    board.items->PostDrop(dragged);
}

// A merge veto that refuses every pair, so the same drops are judged again and again.
struct RefusingVeto : Items::Logic::IMatchVeto {
    bool AllowsMatch(const std::shared_ptr<Items::Data::ItemData>&, const std::shared_ptr<Items::Data::ItemData>&,
                     bool) override {
        return false;
    }
};

void BM_DropTargetAndRuleOnAFullBoard(benchmark::State& state) {
    Board board;
    board.QueueFullBoard();
    board.Frames(2);
    RefusingVeto refusing;
    const framework::Connection veto = board.items->AddMatchResultListener(refusing);
    // Cells 0 and 21, and 1 and 22, hold twins; the two drops alternate so each is a new release.
    bool first = true;
    for (auto _ : state) {
        DropOnto(board, first ? Common::Vec2Int(0, 0) : Common::Vec2Int(1, 0),
                 first ? Common::Vec2Int(0, 3) : Common::Vec2Int(1, 3));
        board.Frames(1);
        state.PauseTiming();
        if (!board.items->matchResult || !board.items->matchResult->item2)
            state.SkipWithError("the drop found no target");
        else
            board.items->matchResult->noNeedToReturn = true;
        board.Frames(1);
        first = !first;
        state.ResumeTiming();
    }
}

void BM_MergeOnAFullBoard(benchmark::State& state) {
    Board board;
    board.QueueFullBoard();
    board.Frames(2);
    for (auto _ : state) {
        DropOnto(board, {0, 0}, {0, 3});
        board.Frames(2);
        state.PauseTiming();
        if (board.items->items->size() != 62)
            state.SkipWithError("the merge was not carried out");
        board.Clear();
        board.QueueFullBoard();
        board.Frames(2);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_DropTargetAndRuleOnAFullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergeOnAFullBoard)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
