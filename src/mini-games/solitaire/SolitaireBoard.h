// The solitaire board as a model: the tiles of the field shown with their sides, turn counts and
// neighbours, which side id shows which item, and the items still to find. A tap lowers a tile's turn count
// by one (a quarter turn clockwise on screen); the side facing direction d (0 up, 1 right, 2 down, 3 left) is
// then side (d + turns) mod 4. After a turn every pair of facing sides with the same id, not yet complete,
// is a match. The screen draws this model; the game cycle and the hints read it.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/ItemTypeAndLevel.h"
#include "mini-games/solitaire/SolitaireCellSideData.h"
#include "mini-games/solitaire/SolitaireFieldData.h"
#include "mini-games/solitaire/SolitaireItemData.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Solitaire {

inline constexpr int SolitaireRowLength = 4;

// The sides facing up, right, down and left of a tile at rest with this many turns follow from the turn
// count; a tile caught mid-animation reads its angle: 81..99 degrees is one turn, 171..189 two, 261..279
// three, anything else none.
int SolitaireFacingOffset(int angleDegrees);

struct SolitaireTile {
    std::array<Data::SolitaireCellSideData, 4> sides;
    int32_t turns = 0;
    Common::Vec2Int position;
    std::vector<size_t> neighbors;

    // The side facing direction d (0 up, 1 right, 2 down, 3 left).
    const Data::SolitaireCellSideData& Facing(int d) const { return sides[static_cast<size_t>((d + turns) % 4)]; }
};

struct SolitaireMatch {
    size_t tile = 0;
    size_t other = 0;
    int32_t id = 0;
    Items::Data::ItemTypeAndLevel item;
};

class SolitaireBoard {
public:
    // Shows a field: hands the items to the side ids (the developer fill when items is null: every item type
    // at level 1, by id) and sets each tile's turns (the field's own when turns is null). Returns an error,
    // leaving the board empty, when the field cannot be shown: an id without an item, a turn list of the wrong
    // length.
    std::string Load(const Data::SolitaireFieldData& field, const std::vector<Data::SolitaireItemData>* items,
                     const std::vector<int32_t>* turns);

    // Lowers the tile's turn count by one and completes every pair it now faces; the matches in neighbour
    // order, each pair once.
    std::vector<SolitaireMatch> Turn(size_t tile);
    // first's sides, in facing order, that pair with second: equal ids across their common edge and not
    // complete yet.
    std::vector<const Data::SolitaireCellSideData*> Compare(size_t first, size_t second) const;

    // The first two tiles, in board order, with a side showing the item; -1 when there is none.
    std::array<int, 2> TilesShowing(Items::Data::ItemTypeAndLevel item) const;
    // The tile's side that faces the item's other tile shows the item.
    bool IsTurnedToShow(size_t tile, Items::Data::ItemTypeAndLevel item) const;
    // The item found on removing it from the items to find; false when it was not among them.
    bool RemoveToCollect(Items::Data::ItemTypeAndLevel item);

    const std::vector<SolitaireTile>& Tiles() const { return _tiles; }
    const std::vector<Items::Data::ItemTypeAndLevel>& ItemsToCollect() const { return _itemsToCollect; }
    const std::map<int32_t, Data::SolitaireItemData>& IdItems() const { return _idItems; }

private:
    void Complete(size_t tile, int32_t id);

    std::vector<SolitaireTile> _tiles;
    std::map<int32_t, Data::SolitaireItemData> _idItems;
    std::vector<Items::Data::ItemTypeAndLevel> _itemsToCollect;
};

} // namespace Solitaire
