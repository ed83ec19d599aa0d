// The board's searches and moves that need more than the facade's own indexes (implemented by
// ItemsUnsortedLogic, found by injection): free cells, cell positions on screen, the view of a record, the
// item replacement and the overlay layers above the board's cover.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/EnumField.h"
#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Items::Data {
struct ItemData;
}

namespace Items::Refs {
class CellRefs;
class ItemRefs;
} // namespace Items::Refs

namespace Items::Logic {

class IBoardQueries {
public:
    virtual Refs::CellRefs* GetClosestEmptyCell(Data::EnumField field, Common::Vec2Int position,
                                                Common::Vec2Int positionToIgnore) const = 0;
    virtual Refs::CellRefs* GetFreeCell(Data::EnumField field) const = 0;
    virtual int32_t GetFreeCellsCount(Data::EnumField field) const = 0;
    // The cell must exist (std::out_of_range otherwise).
    virtual platform::Vector2 GetCellPosition(Data::EnumField field, Common::Vec2Int position) const = 0;
    virtual Refs::ItemRefs* ToRefs(const Data::ItemData* data) const = 0;
    virtual void ChangeField(Data::EnumField newField) = 0;
    virtual void ReplaceItem(Refs::ItemRefs* item, Data::ItemTypeAndLevel replaceTo) = 0;
    virtual void ShowItemOnOverlay(Refs::ItemRefs* item) = 0;
    virtual void HideItemFromOverlay(Refs::ItemRefs* item) = 0;
    virtual void ShowCellOnOverlay(Refs::CellRefs* cell) = 0;
    virtual void HideCellFromOverlay(Refs::CellRefs* cell) = 0;

protected:
    ~IBoardQueries() = default;
};

} // namespace Items::Logic
