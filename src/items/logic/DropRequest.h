// The board's typed hand-overs from input to its rules.
//
// DropRequest: an item the player let go of. The movement logic queues one per release
// (`ItemsFeature::PostDrop`); the match logic drains the queue once per update, oldest first, and judges each
// request into one complete match result. A request keeps the item's record beside its view: a view whose item
// was destroyed before the drain (and may already draw another item from the pool) no longer holds that record,
// and the request is then skipped. The same item released twice is two requests.
//
// CellSelection: one change of the board's selection, raised with `ItemsFeature::OnCellSelectionChanged` at the
// moment it happens (a tap selects a cell; a drag, the field cover or a switch of board deselects). Readers act on
// the change they are handed, once, instead of comparing a counter each frame.
#pragma once

#include "items/data/ItemData.h"

#include <memory>

namespace Items::Refs {
class CellRefs;
class ItemRefs;
} // namespace Items::Refs

namespace Items::Logic {

struct DropRequest {
    Refs::ItemRefs* item = nullptr;
    std::shared_ptr<Data::ItemData> data;
    // The cell whose catcher reported the release; none when the release came from elsewhere.
    Refs::CellRefs* cell = nullptr;
};

struct CellSelection {
    // The cell selected now, or none for a deselection.
    Refs::CellRefs* cell = nullptr;
    // The cell selected just before this change (the same cell for a second tap on it), or none.
    Refs::CellRefs* previousCell = nullptr;
    // The item selected now, or none.
    Refs::ItemRefs* item = nullptr;
    // The item selected just before this change, or none.
    Refs::ItemRefs* previousItem = nullptr;
};

} // namespace Items::Logic
