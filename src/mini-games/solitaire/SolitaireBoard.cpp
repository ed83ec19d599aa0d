/*
 * Models the board as tiles whose four sides keep their places in memory; a turn changes just a
 * count, and Facing works out which side points where. Load must come first: it gives each side id
 * an item, copies id, item and completion into the sides, then links neighbouring tiles. Turn
 * follows those links, has Compare test each shared edge and marks matches through Complete. It
 * leaves the items to find alone; RemoveToCollect strikes them off.
 */
#include "mini-games/solitaire/SolitaireBoard.h"

#include "items/data/EnumItemType.h"

#include "common/EnumNames.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace Solitaire {

namespace {

using Items::Data::ItemTypeAndLevel;

// The direction from p to q as an index 0 up, 1 right, 2 down, 3 left; -1 when they are not neighbours.
int Direction(Common::Vec2Int p, Common::Vec2Int q) {
    const int dx = q.x - p.x;
    // Rows are numbered downwards, so y is subtracted the other way round to make up positive:
    // from (1, 1) to (1, 0) dy is 1, which gives 0, up.
    const int dy = p.y - q.y;
    if (dx == 0 && dy == 1)
        return 0;
    if (dx == 1 && dy == 0)
        return 1;
    if (dx == 0 && dy == -1)
        return 2;
    if (dx == -1 && dy == 0)
        return 3;
    return -1;
}

} // namespace

int SolitaireFacingOffset(int angleDegrees) {
    if (angleDegrees >= 81 && angleDegrees <= 99)
        return 1;
    if (angleDegrees >= 171 && angleDegrees <= 189)
        return 2;
    if (angleDegrees >= 261 && angleDegrees <= 279)
        return 3;
    return 0;
}

std::string SolitaireBoard::Load(const Data::SolitaireFieldData& field,
                                 const std::vector<Data::SolitaireItemData>* items, const std::vector<int32_t>* turns) {
    _tiles.clear();
    _idItems.clear();
    _itemsToCollect.clear();
    if (turns && turns->size() != field.cells.size())
        return "the field has " + std::to_string(field.cells.size()) + " tiles but " + std::to_string(turns->size()) +
               " turn counts";
    auto isActual = [&field](int32_t id) {
        return std::find(field.actualCells.begin(), field.actualCells.end(), id) != field.actualCells.end();
    };

    if (items) {
        // Fresh stacks per field: the last item to find goes to the first id to find met, and so on.
        std::vector<Data::SolitaireItemData> actual;
        std::vector<Data::SolitaireItemData> fake;
        for (const Data::SolitaireItemData& d : *items) {
            if (d.isFake) {
                fake.push_back(d);
            } else {
                // Collected items go on the stack too and take their side id, which keeps the
                // other ids on the same items when the same field and list are loaded again.
                actual.push_back(d);
                if (!d.isCollected)
                    _itemsToCollect.push_back(d.item);
            }
        }
        for (const Data::SolitaireCell& cell : field.cells)
            for (int32_t id : cell.cellIds) {
                // An id can stand on several sides, and the first meeting settles its item.
                // Without this skip the second side would take another item off the stack.
                if (_idItems.contains(id))
                    continue;
                std::vector<Data::SolitaireItemData>& stack = isActual(id) ? actual : fake;
                if (stack.empty()) {
                    _idItems.clear();
                    _itemsToCollect.clear();
                    return "side id " + std::to_string(id) + " has no " + (isActual(id) ? "item to find" : "decoy");
                }
                _idItems[id] = stack.back();
                stack.pop_back();
            }
    } else {
        for (const Data::SolitaireCell& cell : field.cells)
            for (int32_t id : cell.cellIds) {
                if (_idItems.contains(id))
                    continue;
                // The item types in order of value, None left out.
                constexpr auto& types = Extensions::EnumNames<Items::Data::EnumItemType>::entries;
                // The first entry, None, is not counted: with 5 entries the ids 0..3 are valid,
                // and id 0 takes entry 1.
                constexpr int32_t typeCount = static_cast<int32_t>(std::size(types)) - 1;
                if (id < 0 || id >= typeCount) {
                    _idItems.clear();
                    _itemsToCollect.clear();
                    return "side id " + std::to_string(id) + " has no item type";
                }
                Data::SolitaireItemData d;
                d.item = ItemTypeAndLevel(types[static_cast<size_t>(id) + 1].value, 1);
                d.isFake = !isActual(id);
                if (!d.isFake)
                    _itemsToCollect.push_back(d.item);
                _idItems[id] = d;
            }
    }

    for (size_t i = 0; i < field.cells.size(); ++i) {
        const Data::SolitaireCell& cell = field.cells[i];
        SolitaireTile tile;
        for (size_t s = 0; s < 4 && s < cell.cellIds.size(); ++s) {
            const Data::SolitaireItemData& d = _idItems[cell.cellIds[s]];
            tile.sides[s] = {cell.cellIds[s], d.item, d.isCollected};
        }
        // Brings any count into 0..3, negatives included: -1 % 4 is -1, plus 4 is 3. Facing uses
        // the count for an array index and relies on that range.
        tile.turns = (((turns ? (*turns)[i] : cell.rotation) % 4) + 4) % 4;
        // Tiles fill each row from the left: tile 6 lies at (2, 1).
        tile.position = {static_cast<int>(i) % SolitaireRowLength, static_cast<int>(i) / SolitaireRowLength};
        _tiles.push_back(tile);
    }
    // Neighbours are listed by rising tile index, which sets the order of the matches: tile 5 on a
    // board of 16 gets 1, 4, 6, 9.
    for (size_t t = 0; t < _tiles.size(); ++t)
        for (size_t u = 0; u < _tiles.size(); ++u)
            if (t != u && Direction(_tiles[t].position, _tiles[u].position) >= 0)
                _tiles[t].neighbors.push_back(u);
    return {};
}

std::vector<const Data::SolitaireCellSideData*> SolitaireBoard::Compare(size_t first, size_t second) const {
    std::vector<const Data::SolitaireCellSideData*> result;
    const SolitaireTile& f = _tiles.at(first);
    const SolitaireTile& s = _tiles.at(second);
    const int d = Direction(f.position, s.position);
    if (d < 0)
        return result;
    // The common edge is direction d for the first tile and the opposite one for the second: from
    // tile 5 to tile 6, 1 (right) against 3 (left). One side's completion is enough to test, as
    // Turn completes both.
    const Data::SolitaireCellSideData& mine = f.Facing(d);
    if (mine.id == s.Facing((d + 2) % 4).id && !mine.isComplete)
        result.push_back(&mine);
    return result;
}

void SolitaireBoard::Complete(size_t tile, int32_t id) {
    for (Data::SolitaireCellSideData& side : _tiles[tile].sides)
        if (side.id == id) {
            side.isComplete = true;
            return;
        }
}

std::vector<SolitaireMatch> SolitaireBoard::Turn(size_t tile) {
    std::vector<SolitaireMatch> matches;
    if (tile >= _tiles.size())
        return matches;
    // Adding 3 modulo 4 lowers the count by one without going negative: 0 becomes 3. The side that
    // faced up, side 0, then faces right, as (1 + 3) % 4 is 0.
    _tiles[tile].turns = (_tiles[tile].turns + 3) % 4;
    for (size_t neighbor : _tiles[tile].neighbors)
        for (const Data::SolitaireCellSideData* side : Compare(tile, neighbor)) {
            const SolitaireMatch match{tile, neighbor, side->id, side->item};
            // Both tiles are marked, so turning either one away and back does not report the pair
            // again.
            Complete(tile, match.id);
            Complete(neighbor, match.id);
            matches.push_back(match);
        }
    return matches;
}

std::array<int, 2> SolitaireBoard::TilesShowing(ItemTypeAndLevel item) const {
    std::array<int, 2> found{-1, -1};
    size_t n = 0;
    // A tile counts once however many of its sides show the item. With a single such tile the
    // result is its index and -1.
    for (size_t t = 0; t < _tiles.size() && n < 2; ++t)
        if (std::any_of(_tiles[t].sides.begin(), _tiles[t].sides.end(),
                        [item](const Data::SolitaireCellSideData& s) { return s.item == item; }))
            found[n++] = static_cast<int>(t);
    return found;
}

bool SolitaireBoard::IsTurnedToShow(size_t tile, ItemTypeAndLevel item) const {
    const std::array<int, 2> pair = TilesShowing(item);
    if (pair[0] < 0 || pair[1] < 0 || tile >= _tiles.size())
        return false;
    const int other = static_cast<int>(tile) == pair[0] ? pair[1] : pair[0];
    const int d = Direction(_tiles[tile].position, _tiles[static_cast<size_t>(other)].position);
    // Tiles that are not neighbours read as facing left, as the board does for any other direction.
    return _tiles[tile].Facing(d < 0 ? 3 : d).item == item;
}

bool SolitaireBoard::RemoveToCollect(ItemTypeAndLevel item) {
    // Removes a single entry, so a second copy of the same item stays to be found.
    auto found = std::find(_itemsToCollect.begin(), _itemsToCollect.end(), item);
    if (found == _itemsToCollect.end())
        return false;
    _itemsToCollect.erase(found);
    return true;
}

} // namespace Solitaire
