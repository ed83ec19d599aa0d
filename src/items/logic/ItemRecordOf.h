// The record of the item a view shows, for code that works on the item and not on its picture: with this, it
// needs neither the view's header nor the platform's widgets behind it.
#pragma once

#include "items/data/BoardItem.h"

namespace Items::Refs {
class ItemRefs;
}

namespace Items {

// Never none for a view (one that never showed an item has an empty record); the view must not be none.
Data::BoardItem* RecordOf(const Refs::ItemRefs* view);
// The saved record of the item a view shows; none for no view and for a view that shows no item.
Data::ItemData* DataOf(const Refs::ItemRefs* view);

} // namespace Items
