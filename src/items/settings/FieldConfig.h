// The configuration of one board: its start layout and the pictures of its items in fog. The start layout
// is written top row first: entry i fills column i mod x of row (rows - 1 - i div x), x the grid's width
// and rows the number of entries divided by it.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Items::Settings {

// One cell of a start layout; type None leaves the cell empty.
struct StartCellSettings {
    int32_t level = 0;
    Data::EnumItemType item = Data::EnumItemType::None;
    Data::EnumItemAccessState accessState = Data::EnumItemAccessState::None;

    StartCellSettings() = default;
    StartCellSettings(int32_t level, Data::EnumItemType item, Data::EnumItemAccessState accessState)
        : level(level), item(item), accessState(accessState) {}

    template <class V> void Fields(V& v) {
        v("level", level);
        v("item", item);
        v("accessState", accessState);
    }
};

struct FieldConfig {
    Data::EnumField field = Data::EnumField::None;
    std::vector<StartCellSettings> startCells;
    // Sprite names; a Closed item shows entry closedSpriteId - 1.
    std::vector<std::string> closedItemSprites;

    template <class V> void Fields(V& v) {
        v("field", field);
        v("startCells", startCells);
        v("closedItemSprites", closedItemSprites);
    }
};

} // namespace Items::Settings
