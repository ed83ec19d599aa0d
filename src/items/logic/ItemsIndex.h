// The board's indexes, owned by the facade: item views by board, cell, access state, type and level, and the
// items' records by their saved data (kept by the spawn logic through Add and Remove, and by the match logic
// when it moves items between cells), cells by
// board and position (filled by the grid) and the item settings by type (filled when the query logic wakes),
// with the lookups over them.
//
// A list, once created for a key, stays (it may become empty). The lists the lookups return are the live
// index lists: a caller that spawns or destroys while walking one walks a copy.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/BoardItem.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemType.h"
#include "items/data/IndexKeys.h"
#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Object.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Items::Refs {
class CellRefs;
class ItemRefs;
} // namespace Items::Refs

namespace Items::Settings {
struct ItemSettings;
struct ItemsSettings;
} // namespace Items::Settings

namespace Items::Logic {

class ItemsIndex {
public:
    using ItemViews = std::vector<Refs::ItemRefs*>;
    using Cells = std::vector<Refs::CellRefs*>;
    // What a lookup answers for a key that never had a list; read-only, like the lists it stands in for.
    static const ItemViews& NoItems();

    std::unordered_map<Data::EnumField, ItemViews> ItemsByField;
    std::unordered_map<Data::FieldAndPosition, Refs::ItemRefs*, Data::IndexKeyHash> ItemsByPositions;
    std::unordered_map<Data::FieldAndAccessState, ItemViews, Data::IndexKeyHash> ItemsAccessState;
    std::unordered_map<Data::FieldAndTypeAndAccessState, ItemViews, Data::IndexKeyHash> ItemsByTypeAndAccessState;
    std::unordered_map<Data::FieldAndTypeAndLevelAndAccessState, ItemViews, Data::IndexKeyHash>
        ItemsByTypeAndLevelAndAccessState;
    // The record of every item filed above, by its saved data.
    std::unordered_map<const Data::ItemData*, std::shared_ptr<Data::BoardItem>> RecordsByData;
    // The view of every record filed by Add, kept after Remove until the item's destroy events are told
    // (ForgetView), so that their listeners still reach the view; an entry answers only while its view still
    // shows that record.
    std::unordered_map<const Data::BoardItem*, platform::Ref<Refs::ItemRefs>> ViewsByRecord;
    std::unordered_map<Data::EnumField, Cells> CellsByField;
    std::unordered_map<Data::EnumField, std::unordered_map<Common::Vec2Int, Refs::CellRefs*>> CellsByPositions;
    std::unordered_map<Data::EnumItemType, const Settings::ItemSettings*> ItemsSettingsByTypes;
    // Set once ItemsSettingsByTypes is filled.
    bool settingsIndexed = false;

    // --- lookups ---
    const ItemViews& GetItems(Data::EnumField field) const;
    const ItemViews& GetItems(Data::EnumField field, Data::EnumItemAccessState accessState) const;
    const ItemViews& GetItems(Data::EnumField field, Data::EnumItemType type,
                              Data::EnumItemAccessState accessState) const;
    // None, not an empty list, when the key never had views.
    const ItemViews* GetItems(Data::EnumField field, Data::ItemTypeAndLevel typeAndLevel,
                              Data::EnumItemAccessState accessState) const;
    Refs::ItemRefs* GetItem(Data::EnumField field, Common::Vec2Int position) const;
    // The record of the item with that saved data, or of the item in that cell; none when there is none.
    std::shared_ptr<Data::BoardItem> GetRecord(const Data::ItemData* item) const;
    std::shared_ptr<Data::BoardItem> GetRecord(Data::EnumField field, Common::Vec2Int position) const;
    // The view that shows the record (see ViewsByRecord), or none.
    Refs::ItemRefs* ViewOf(const Data::BoardItem& item) const;
    // The same record of the item in that cell, not shared (for a look that keeps nothing).
    const Data::BoardItem* RecordIn(Data::EnumField field, Common::Vec2Int position) const;
    // A new array of the board's cells in grid order.
    Cells GetCells(Data::EnumField field) const;
    Refs::CellRefs* GetCell(Data::EnumField field, Common::Vec2Int position) const;
    // None for None; a type without settings throws ItemNotFoundException.
    const Settings::ItemSettings* GetSettings(Data::EnumItemType type) const;

    // --- changes ---
    // One entry per authored item settings; two settings of one type are an authoring error (std::runtime_error).
    void IndexSettings(const Settings::ItemsSettings& settings);
    // Files a view under its board, cell, access state and identity (it is the last of each list), and its record.
    void Add(Refs::ItemRefs* view);
    // Takes a view out of every list, and out of its cell and its record out of the records when they still name
    // it.
    void Remove(Refs::ItemRefs* view);
    // Forgets the record's view once its destroy events are told.
    void ForgetView(const Data::BoardItem& item);
};

} // namespace Items::Logic
