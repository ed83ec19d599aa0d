// One queued removal of an item view: the view and how long it stays visible after it has left the board's
// bookkeeping.
#pragma once

namespace Items::Refs {
class ItemRefs;
}

namespace Items::Data {

struct ItemDestroyData {
    Refs::ItemRefs* item = nullptr;
    float delay = 0.0f;
};

} // namespace Items::Data
