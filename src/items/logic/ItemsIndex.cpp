/*
 * Keeps several hash maps over the same item views in step, so that a question by board, cell,
 * access state or type is one lookup instead of a walk over the board. Add and Remove work out
 * each key from the item's current data, so a keyed field must not change between the two calls
 * unless the caller moves the entry itself. Removal has two stages: Remove clears the lists, the
 * cell and the record by data, while the link from record to view lasts until ForgetView. Settings
 * and cells are separate tables that Add and Remove leave alone.
 */
#include "items/logic/ItemsIndex.h"

#include "items/data/EnumText.h"
#include "items/data/ItemData.h"
#include "items/data/ItemNotFoundException.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemsSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Items::Logic {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

// One shared static list, so the lookups can return a reference even on a miss and do so without
// inserting a key.
const ItemsIndex::ItemViews& ItemsIndex::NoItems() {
    static const ItemViews empty;
    return empty;
}

const ItemsIndex::ItemViews& ItemsIndex::GetItems(EnumField field) const {
    auto it = ItemsByField.find(field);
    return it == ItemsByField.end() ? NoItems() : it->second;
}

const ItemsIndex::ItemViews& ItemsIndex::GetItems(EnumField field, EnumItemAccessState accessState) const {
    auto it = ItemsAccessState.find({field, accessState});
    return it == ItemsAccessState.end() ? NoItems() : it->second;
}

const ItemsIndex::ItemViews& ItemsIndex::GetItems(EnumField field, EnumItemType type,
                                                  EnumItemAccessState accessState) const {
    auto it = ItemsByTypeAndAccessState.find({field, type, accessState});
    return it == ItemsByTypeAndAccessState.end() ? NoItems() : it->second;
}

// Tells two cases apart: null when no list exists for the key, and a pointer to an empty list once
// the last view of that key was removed. A caller has to test for both.
const ItemsIndex::ItemViews* ItemsIndex::GetItems(EnumField field, ItemTypeAndLevel typeAndLevel,
                                                  EnumItemAccessState accessState) const {
    auto it = ItemsByTypeAndLevelAndAccessState.find({field, typeAndLevel, accessState});
    return it == ItemsByTypeAndLevelAndAccessState.end() ? nullptr : &it->second;
}

Refs::ItemRefs* ItemsIndex::GetItem(EnumField field, Common::Vec2Int position) const {
    auto it = ItemsByPositions.find(Data::FieldAndPosition(field, position));
    return it == ItemsByPositions.end() ? nullptr : it->second;
}

std::shared_ptr<Data::BoardItem> ItemsIndex::GetRecord(const Data::ItemData* item) const {
    auto it = RecordsByData.find(item);
    return it == RecordsByData.end() ? nullptr : it->second;
}

std::shared_ptr<Data::BoardItem> ItemsIndex::GetRecord(EnumField field, Common::Vec2Int position) const {
    const Refs::ItemRefs* view = GetItem(field, position);
    return view ? view->record : nullptr;
}

// The entry outlives Remove, and by then the view may show a different record. Comparing the
// view's record with the asked one keeps such a stale entry from answering.
Refs::ItemRefs* ItemsIndex::ViewOf(const Data::BoardItem& item) const {
    auto it = ViewsByRecord.find(&item);
    if (it == ViewsByRecord.end())
        return nullptr;
    Refs::ItemRefs* view = it->second.Get();
    return view && view->record.get() == &item ? view : nullptr;
}

const Data::BoardItem* ItemsIndex::RecordIn(EnumField field, Common::Vec2Int position) const {
    const Refs::ItemRefs* view = GetItem(field, position);
    return view ? view->record.get() : nullptr;
}

ItemsIndex::Cells ItemsIndex::GetCells(EnumField field) const {
    auto it = CellsByField.find(field);
    return it == CellsByField.end() ? Cells() : it->second;
}

Refs::CellRefs* ItemsIndex::GetCell(EnumField field, Common::Vec2Int position) const {
    auto board = CellsByPositions.find(field);
    if (board == CellsByPositions.end())
        return nullptr;
    auto it = board->second.find(position);
    return it == board->second.end() ? nullptr : it->second;
}

const Settings::ItemSettings* ItemsIndex::GetSettings(EnumItemType type) const {
    if (type == EnumItemType::None)
        return nullptr;
    auto found = ItemsSettingsByTypes.find(type);
    if (found == ItemsSettingsByTypes.end())
        throw Common::Exceptions::ItemNotFoundException(type);
    return found->second;
}

// Stores pointers into settings.items, so that container must outlive the index and must not
// reallocate. Calling it again starts from an empty table; on a duplicate type the exception
// leaves the entries made so far.
void ItemsIndex::IndexSettings(const Settings::ItemsSettings& settings) {
    ItemsSettingsByTypes.clear();
    for (const Settings::ItemSettings& setting : settings.items)
        if (!ItemsSettingsByTypes.emplace(setting.type, &setting).second)
            throw std::runtime_error(fmt::format("Two item settings of the type {0}", Data::EnumText(setting.type)));
    settingsIndexed = true;
}

// Needs a view whose record and data are both set. It does not look for an earlier filing: adding
// the same view twice would list it twice, while the cell and record maps simply take the latest.
void ItemsIndex::Add(Refs::ItemRefs* view) {
    const Data::ItemData& item = *view->record->data;
    ItemsByField[item.field].push_back(view);
    ItemsAccessState[{item.field, item.accessState}].push_back(view);
    ItemsByTypeAndAccessState[{item.field, item.typeAndLevel.type, item.accessState}].push_back(view);
    ItemsByTypeAndLevelAndAccessState[{item.field, item.typeAndLevel, item.accessState}].push_back(view);
    ItemsByPositions.insert_or_assign(Data::FieldAndPosition(item.field, item.position), view);
    RecordsByData.insert_or_assign(&item, view->record);
    ViewsByRecord.insert_or_assign(view->record.get(), platform::Ref<Refs::ItemRefs>(view));
}

// Works from the item's present board, type, level, access state and position. If one of them had
// changed since Add, the search would go to another key and leave the view in its old list.
void ItemsIndex::Remove(Refs::ItemRefs* view) {
    if (!view->record->data)
        return;
    const Data::ItemData& item = *view->record->data;
    // Uses find instead of operator[], so removing a view creates no empty list for a key that had
    // none.
    auto drop = [view](auto& index, const auto& key) {
        auto it = index.find(key);
        if (it != index.end())
            std::erase(it->second, view);
    };
    drop(ItemsByField, item.field);
    drop(ItemsAccessState, Data::FieldAndAccessState{item.field, item.accessState});
    drop(ItemsByTypeAndAccessState,
         Data::FieldAndTypeAndAccessState{item.field, item.typeAndLevel.type, item.accessState});
    drop(ItemsByTypeAndLevelAndAccessState,
         Data::FieldAndTypeAndLevelAndAccessState{item.field, item.typeAndLevel, item.accessState});
    // Only its own entry: another view may hold the cell now.
    auto cell = ItemsByPositions.find(Data::FieldAndPosition(item.field, item.position));
    if (cell != ItemsByPositions.end() && cell->second == view)
        ItemsByPositions.erase(cell);
    // The record is compared as well, because the same data may have been filed again under
    // another record.
    auto record = RecordsByData.find(&item);
    if (record != RecordsByData.end() && record->second == view->record)
        RecordsByData.erase(record);
}

void ItemsIndex::ForgetView(const Data::BoardItem& item) {
    ViewsByRecord.erase(&item);
}

} // namespace Items::Logic
