// Turns the scene's cell objects into the boards' grids when it wakes: for every active board, in order,
// each child of the board's cell layer 0 becomes the cell at (i mod w, i div w), w the grid's width, joined
// with the companion at the same child index of cell layer 1 (its selection frames, information button and
// tap catcher). Fills the facade's cell list and cell indexes; the grid does not change afterwards.
#pragma once

#include "items/data/EnumField.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Items::Refs {
class CellRefs;
}

namespace Items::Logic {

class GridLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;

private:
    // A board without cell layers, or a cell without its companion, is an authoring error (thrown).
    void InitializeField(Data::EnumField field);

    framework::Inject<ItemsFeature> _items{this};
    std::vector<Refs::CellRefs*> _cells;
};

} // namespace Items::Logic
