/*
 * Filters the Bakery board's cells and items out of the lists for all boards into the facade,
 * repeating the work only when a cheap comparison shows a change.
 */
#include "events/bakery/BakeryUnsortedLogic.h"

#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"

#include <memory>
#include <vector>

namespace Bakery {

using Items::Data::EnumField;

void BakeryUnsortedLogic::OnUpdate() {
    if (!_bakery || !_items)
        return;
    // The count starts at 0, so the first non-empty set of cells fills the list.
    if (_items->cells.size() != _cellsCount) {
        _cellsCount = _items->cells.size();
        _bakery->cells.clear();
        for (Items::Refs::CellRefs* cell : _items->cells)
            if (cell && cell->field == EnumField::Bakery)
                _bakery->cells.push_back(cell);
    }
    if (_items->items && _items->items != _allItems) {
        _allItems = _items->items;
        // Built apart and then swapped in, so whoever holds the previous array keeps it unchanged.
        auto onBakery = std::make_shared<std::vector<Items::Refs::ItemRefs*>>();
        for (Items::Refs::ItemRefs* item : *_allItems)
            if (const Items::Data::ItemData* data = Items::DataOf(item); data && data->field == EnumField::Bakery)
                onBakery->push_back(item);
        _bakery->items = std::move(onBakery);
    }
}

} // namespace Bakery
