/*
 * Builds the cell grids once, at wake. InitializeField fills the per-board list and the position
 * index straight in the items feature, while the cells of all boards gather in one list that is
 * handed over last. A badly set up board stops the wake with an exception, before that list is
 * published.
 */
#include "items/logic/GridLogic.h"

#include "items/data/EnumText.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellLayer1Refs.h"
#include "items/refs/CellRefs.h"
#include "items/refs/FieldLayersRefs.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Items::Logic {

using Data::EnumField;

void GridLogic::OnAwake() {
    if (!_items)
        return;
    _cells.clear();
    for (EnumField field : _items->AllFields())
        InitializeField(field);
    // Keeps the sprite each cell has at wake, or an empty text for a cell without an image.
    for (Refs::CellRefs* cell : _cells)
        cell->originalSprite = cell->img ? cell->img->sprite : std::string();
    _items->cells = _cells;
}

void GridLogic::InitializeField(EnumField field) {
    ItemsFeature& items = *_items;
    std::vector<Refs::CellRefs*>& byField = items.index.CellsByField[field];
    // Both indexes are emptied first, so filling a board again would not list its cells twice.
    byField.clear();
    auto& byPosition = items.index.CellsByPositions[field];
    byPosition.clear();

    const Refs::FieldLayersRefs* layersRefs = nullptr;
    // The first entry for the board wins; later ones are ignored.
    for (const auto& entry : items.fieldCellsLayers)
        if (entry && entry->field == field) {
            layersRefs = entry.Get();
            break;
        }
    if (!layersRefs || layersRefs->layers.size() < 2 || !layersRefs->layers[0] || !layersRefs->layers[1])
        throw std::runtime_error(fmt::format("The board {0} has no cell layers", Data::EnumText(field)));
    platform::GameObject& cellsLayer = *layersRefs->layers[0];
    platform::GameObject& companionsLayer = *layersRefs->layers[1];

    const int width = items.settings.gridSize.x;
    // Cells and companions pair up by child index, so the order of children in both layers must
    // match. A missing companion throws below, while surplus companions are ignored.
    for (int i = 0; i < cellsLayer.ChildCount(); ++i) {
        auto* cell = cellsLayer.Child(i)->GetComponent<Refs::CellRefs>();
        platform::GameObject* companionObject = i < companionsLayer.ChildCount() ? companionsLayer.Child(i) : nullptr;
        auto* companion = companionObject ? companionObject->GetComponent<Refs::CellLayer1Refs>() : nullptr;
        if (!cell || !companion)
            throw std::runtime_error(
                fmt::format("Cell {0} of the board {1} lacks its cell or its companion", i, Data::EnumText(field)));
        cell->field = field;
        // Children run row by row: with a width of 7, child 9 lands at (2, 1). The width must
        // therefore not be zero.
        cell->position = {i % width, i / width};
        // The companion's parts are copied onto the cell, so other code can reach them through the
        // cell alone.
        cell->selectedImage = companion->selectedImage;
        cell->selectedGrayImage = companion->selectedGrayImage;
        cell->infoBtn = companion->infoBtn;
        cell->tapCatcherParent = companion->tapCatcherParent;
        cell->tapCatcher = companion->tapCatcher;
        cell->layers = {&cell->GetGameObject(), companionObject};
        byField.push_back(cell);
        byPosition[cell->position] = cell;
        _cells.push_back(cell);
    }
}

} // namespace Items::Logic
