/*
 * Turns the feature's entries into pooled rows and heading blocks under the list content. Each
 * refresh first returns what is in use to the pools, then sorts the entries, draws the rows again
 * and recomputes the heights from the active objects. For each entry TakeGroup runs before
 * DrawRow, which looks headings up but doesn't create them. Refreshes come from ReadyToShowItems
 * and from OnUpdate when it sees another language.
 */
#include "resources/grid-items-info/GridItemsViewInfoLogic.h"

#include "resources/grid-items-info/GridItemsInfoRefs.h"

#include "common/DelayedCallUtil.h"
#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace GridItemsInfo {

namespace {

constexpr float RowHeight = 190;
constexpr float HeadingHeight = 70;

void SetShown(platform::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

std::vector<ItemInfoData> GridItemsViewInfoLogic::GetSortedItemsByTypeAndLevel(const std::vector<ItemInfoData>& items) {
    // Keeps the order of first appearance, which the map would lose by sorting its keys. Entries
    // B2, A3, B1 come out as B1, B2, A3.
    std::vector<Items::Data::EnumItemType> types;
    std::map<Items::Data::EnumItemType, std::vector<ItemInfoData>> byType;
    for (const ItemInfoData& entry : items) {
        auto& list = byType[entry.Item.type];
        if (list.empty())
            types.push_back(entry.Item.type);
        list.push_back(entry);
    }
    std::vector<ItemInfoData> sorted;
    for (Items::Data::EnumItemType type : types) {
        auto& list = byType[type];
        std::stable_sort(list.begin(), list.end(),
                         [](const ItemInfoData& a, const ItemInfoData& b) { return a.Item.level < b.Item.level; });
        sorted.insert(sorted.end(), list.begin(), list.end());
    }
    return sorted;
}

void GridItemsViewInfoLogic::OnAwake() {
    if (_feature)
        _onReady = _feature->ReadyToShowItems.Subscribe([this] { RefreshUI(); });
    const auto source = Localization::Loc::Source();
    // Remembered at the start so that the first OnUpdate doesn't rebuild for an unchanged
    // language.
    _shownSource = source.get();
    _shownLanguage = source ? source->CurrentLanguage() : std::string();
}

void GridItemsViewInfoLogic::OnDestroyed() {
    _onReady.Disconnect();
}

// The localisation service announces no language change: it is noticed here.
void GridItemsViewInfoLogic::OnUpdate() {
    const auto source = Localization::Loc::Source();
    const std::string language = source ? source->CurrentLanguage() : std::string();
    // The source is compared by address alone, so a replaced source rebuilds the rows even in the
    // same language.
    if (source.get() == _shownSource && language == _shownLanguage)
        return;
    _shownSource = source.get();
    _shownLanguage = language;
    RefreshUI();
}

void GridItemsViewInfoLogic::ReturnRow(GridCellRefs& row) {
    GridItemsInfoRefs* refs = _feature->refs.Get();
    // The last row of the previous drawing had its underline hidden; a reused row may land
    // anywhere, so it is shown again.
    SetShown(row.underline.Get(), true);
    row.GetGameObject().SetActive(false);
    // Takes the row out of its heading block, which is pooled separately and may next serve
    // another heading.
    if (refs && refs->itemsContent)
        row.GetGameObject().SetParent(refs->itemsContent.Get());
    if (row.cellItems.size() == 1) {
        _linesPools.push(&row);
    } else if (row.cellItems.size() == 2) {
        for (const auto& slot : row.cellItems)
            if (slot)
                slot->GetGameObject().SetActive(false);
        _cellsPool.push(&row);
    } else {
        platform::Log::Error("Index " + std::to_string(row.cellItems.size()) + " is out of range!");
    }
}

void GridItemsViewInfoLogic::RefreshUI() {
    GridItemsInfoRefs* refs = _feature ? _feature->refs.Get() : nullptr;
    if (!refs || !refs->itemsContent)
        return;
    // The names must be forgotten before the blocks are reused, or TakeGroup would find a block
    // from the previous drawing.
    _groupHolders.clear();
    for (const auto& row : _cells)
        if (row)
            ReturnRow(*row);
    _cells.clear();
    for (const auto& group : _groups)
        if (group) {
            group->GetGameObject().SetActive(false);
            _groupHoldersPool.push(group);
        }
    _groups.clear();

    std::vector<ItemInfoData> lines, grid;
    // Entries of neither kind are left out.
    for (const ItemInfoData& entry : _feature->ItemsToShow)
        if (entry.InfoType == EnumItemInfoType::Lines)
            lines.push_back(entry);
        else if (entry.InfoType == EnumItemInfoType::Grid)
            grid.push_back(entry);
    lines = GetSortedItemsByTypeAndLevel(lines);
    grid = GetSortedItemsByTypeAndLevel(grid);

    for (const ItemInfoData& entry : lines) {
        TakeGroup(entry.GroupName);
        DrawRow(entry, nullptr);
    }
    // Points into grid, which doesn't change during the loop. Five entries give rows of (1, 2),
    // (3, 4) and (5, none).
    const ItemInfoData* waiting = nullptr;
    for (const ItemInfoData& entry : grid) {
        TakeGroup(entry.GroupName);
        if (!waiting) {
            waiting = &entry;
            continue;
        }
        // Pairs are formed regardless of heading: the row goes under the heading of its first
        // entry, even if the second names another.
        DrawRow(*waiting, &entry);
        waiting = nullptr;
    }
    if (waiting)
        DrawRow(*waiting, nullptr);
    // Rows are stored in drawing order, so this is the last one drawn and has nothing to be
    // separated from.
    if (!_cells.empty() && _cells.back())
        SetShown(_cells.back()->underline.Get(), false);

    // A heading block is as tall as its label and its rows.
    for (const auto& group : _groups) {
        const auto rows = group->GetGameObject().GetComponentsInChildren<GridCellRefs>(false);
        // A block with three rows is 70 + 3 * 190 = 640 high.
        group->GetGameObject().GetTransform().size.y = HeadingHeight + RowHeight * static_cast<float>(rows.size());
    }
    // The list is as tall as what it holds.
    float height = 0;
    int shown = 0;
    // Inactive children are pooled rows and blocks and take no room. Rows inside a block count
    // through the block's height: a free row of 190, a block of 450 and one gap of 10 give 650.
    for (int i = 0; i < refs->itemsContent->ChildCount(); ++i)
        if (platform::GameObject* child = refs->itemsContent->Child(i); child && child->ActiveSelf()) {
            height += child->GetTransform().size.y;
            ++shown;
        }
    if (refs->contentLayout && shown > 1)
        height += refs->contentLayout->spacing * static_cast<float>(shown - 1);
    refs->itemsContent->GetTransform().size.y = height;
    if (refs->contentLayout) {
        const float spacing = refs->contentLayout->spacing;
        refs->contentLayout->spacing = 0;
        platform::Ref<GridItemsInfoRefs> ref(refs);
        // The box may be destroyed during the delay, so the call holds a Ref and checks it before
        // touching the scroll view.
        Common::DelayedCallUtil::DelayedCall(*this, 0.05f, [ref, spacing] {
            if (GridItemsInfoRefs* r = ref.Get()) {
                if (r->scroll) {
                    r->scroll->StopMovement();
                    r->scroll->SetVerticalNormalizedPosition(1);
                }
                if (r->contentLayout)
                    r->contentLayout->spacing = spacing;
            }
        });
    }
}

// Gives the heading's block, the same one for a repeated name within a refresh, or null for an
// empty name. Blocks stand in the order their names are first asked for.
GroupHolderRefs* GridItemsViewInfoLogic::TakeGroup(const std::string& name) {
    if (name.empty())
        return nullptr;
    if (auto found = _groupHolders.find(name); found != _groupHolders.end())
        return found->second.Get();
    GridItemsInfoRefs& refs = *_feature->refs;
    GroupHolderRefs* group = nullptr;
    if (!_groupHoldersPool.empty()) {
        group = _groupHoldersPool.top().Get();
        _groupHoldersPool.pop();
    }
    // Reached when the pool is empty or when the pooled reference no longer resolves to an object.
    if (!group) {
        platform::GameObject* made = refs.itemsContent->Instantiate(refs.groupHolder);
        group = made ? made->GetComponent<GroupHolderRefs>() : nullptr;
        if (!group)
            return nullptr;
    }
    group->GetGameObject().SetActive(true);
    group->GetGameObject().SetAsLastSibling();
    if (group->label)
        group->label->text = name;
    _groups.emplace_back(group);
    _groupHolders[name] = group;
    return group;
}

// Takes a row from the pool of the first entry's kind, or makes one, and puts it last under its
// heading block or directly in the list. A null second leaves the second slot hidden.
void GridItemsViewInfoLogic::DrawRow(const ItemInfoData& first, const ItemInfoData* second) {
    GridItemsInfoRefs& refs = *_feature->refs;
    const bool line = first.InfoType == EnumItemInfoType::Lines;
    auto& pool = line ? _linesPools : _cellsPool;
    GridCellRefs* row = nullptr;
    if (!pool.empty()) {
        row = pool.top().Get();
        pool.pop();
    }
    if (!row) {
        platform::GameObject* made = refs.itemsContent->Instantiate(line ? refs.lineCell : refs.gridCell);
        row = made ? made->GetComponent<GridCellRefs>() : nullptr;
        if (!row)
            return;
    }
    _cells.emplace_back(row);
    platform::GameObject& object = row->GetGameObject();
    object.SetActive(true);
    GroupHolderRefs* group = nullptr;
    // Without a known block the row falls back to the list itself.
    if (!first.GroupName.empty())
        if (auto found = _groupHolders.find(first.GroupName); found != _groupHolders.end())
            group = found->second.Get();
    object.SetParent(group ? &group->GetGameObject() : refs.itemsContent.Get());
    object.SetAsLastSibling();
    object.GetTransform().localScale = {1, 1};
    DrawSlot(*row, 0, &first);
    if (row->cellItems.size() > 1)
        DrawSlot(*row, 1, second);
}

void GridItemsViewInfoLogic::DrawSlot(GridCellRefs& row, size_t slot, const ItemInfoData* entry) {
    ItemInfo::ItemAtContentRefs* cell = slot < row.cellItems.size() ? row.cellItems[slot].Get() : nullptr;
    if (!cell)
        return;
    // A missing entry and an item of type None both hide the slot, so a reused row shows no old
    // item.
    const bool shown = entry && entry->Item.type != Items::Data::EnumItemType::None;
    cell->GetGameObject().SetActive(shown);
    if (!shown)
        return;
    cell->item = entry->Item;
    if (cell->spriteImage && _items)
        cell->spriteImage->sprite = _items->GetItemSprite(entry->Item, false);
    if (cell->nameText && _items)
        cell->nameText->text = _items->GetItemName(entry->Item, false);
    if (cell->levelText)
        cell->levelText->text = Localization::Loc::Localize("level", std::to_string(entry->Item.level));
}

} // namespace GridItemsInfo
