// The two questions the solitaire's facade hands on to its board (implemented by SolitaireLogic, found by
// injection): which tiles show an item, and whether a tile is turned to show it.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <vector>

namespace Solitaire::Refs {
class SolitaireCellRefs;
}

namespace Solitaire {

class ISolitaireTiles {
public:
    // The two tiles that show the item (the first item to find for None), in board order; a tile not on the
    // board is none.
    virtual std::vector<Refs::SolitaireCellRefs*> GetMatchingCells(Items::Data::ItemTypeAndLevel item) = 0;
    // The tile's side that faces the item's other tile shows the item.
    virtual bool IsCellRotationCorrect(const Refs::SolitaireCellRefs& cell, Items::Data::ItemTypeAndLevel item) = 0;

protected:
    ~ISolitaireTiles() = default;
};

} // namespace Solitaire
