/*
 * Draws the collections of one field into a window that is built once and then reused. Show
 * attaches or builds the window, Refresh redraws it from the facade's current records, and
 * Normalize scrolls to what can be claimed. Rows and cells are pooled: they are matched to records
 * by position, created when there are too few, and rewritten on each draw. A tap on a claim button
 * goes to the facade and then through Refresh again, so the window always shows the stored state
 * and keeps no claim state of its own.
 */
#include "events/collections/views/CollectionsViewLogic.h"

#include "events/collections/views/CollectionsViewBuilder.h"
#include "events/collections/views/CollectionsViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "core/localization/Loc.h"
#include "items/data/ItemNotFoundException.h"
#include "views/components/MyButton.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Collections::Views {

CollectionsViewLogic::CollectionsViewLogic() = default;
CollectionsViewLogic::~CollectionsViewLogic() = default;

void CollectionsViewLogic::Show(platform::GameObject& handle, Items::Data::EnumField field) {
    if (CollectionViewRefs* view = _view.Get()) {
        platform::GameObject& window = view->GetGameObject();
        // A window that moves to another host keeps its rows; only its position and scale are
        // reset, so that it fits the new parent.
        if (window.Parent() != &handle) {
            window.SetParent(&handle);
            window.GetTransform().localPosition = {0, 0};
            window.GetTransform().localScale = {1, 1};
        }
    } else {
        _view = MakeCollectionsWindow(handle);
    }
    // The order matters: Normalize looks rows up by the record Refresh has stored in them.
    Refresh(field);
    Normalize(field);
}

// Appends one pooled row. The listener is added here, once per row, since adding it on each redraw
// would claim several times for one tap.
CollectionUiElementRefs* CollectionsViewLogic::CreateRow() {
    CollectionUiElementRefs* row = MakeCollectionRow(*_view->contentHandler, _collections->settings, false);
    _view->uiElements.emplace_back(row);
    row->claimButton->onClick.AddListener([this, row] {
        if (!_collections)
            return;
        // The record is read at the moment of the tap, because a pooled row may show a different
        // collection by then. It is copied because the claim raises events, and a redraw from one
        // of their listeners would overwrite the row's record before its field is used below.
        const Data::CollectionData shown = row->collectionData;
        _collections->CompleteCollection(Data::ShortCollectionData(shown));
        // Redraws even if the claim was refused, which brings the button back in line with the
        // record.
        Refresh(shown.field);
    });
    return row;
}

void CollectionsViewLogic::Refresh(Items::Data::EnumField field) {
    if (!_view) {
        platform::Log::Error("View was not shown yet!");
        return;
    }
    if (!_collections)
        return;
    const auto found = _collections->Collections.find(field);
    if (found != _collections->Collections.end()) {
        // A copy: a claim's listeners may change the map while the rows are drawn.
        const CollectionsFeature::FieldCollections records = found->second;
        for (size_t k = 0; k < records.size(); ++k) {
            // Row k shows record k; a new row is built only when the pool is shorter than the
            // list.
            CollectionUiElementRefs* row = k < _view->uiElements.size() ? _view->uiElements[k].Get() : CreateRow();
            if (!row)
                continue;
            row->GetGameObject().SetActive(true);
            DrawCells(*row, records[k].collectionType);
            DrawRewardGroup(*row, records[k]);
        }
    }
    DrawFieldReward(field);
    // Layout comes last because it needs the final row heights, visibility and sibling order,
    // which the steps before it settle.
    Layout();
}

// Shows one cell per level of the type. With a highest level of 8 and a known level of 3, cells 1
// to 3 are open and 4 to 8 are closed under a question mark. Without settings for the type, the
// cells stay as they were.
void CollectionsViewLogic::DrawCells(CollectionUiElementRefs& row, Items::Data::EnumItemType type) {
    const auto* settings = _items ? _items->GetSettings(type) : nullptr;
    if (!settings) {
        platform::Log::Error(Common::Exceptions::ItemNotFoundException(type).what());
        return;
    }
    const int32_t known = _items->GetItemMaxKnownLevel(type);
    // A negative highest level is raised to 0 first, as its conversion to size_t would give a huge
    // count.
    const size_t levels = static_cast<size_t>(std::max(settings->maxLevel, 0));
    for (size_t i = 0; i < levels; ++i) {
        if (i >= row.cells.size())
            row.cells.emplace_back(MakeCollectionCell(*row.cellsHandler, _collections->settings));
        CollectionCellRefs* cell = row.cells[i].Get();
        if (!cell)
            continue;
        cell->GetGameObject().SetActive(true);
        // Levels count from 1, cell indices from 0.
        const int32_t level = static_cast<int32_t>(i) + 1;
        // Arrows run between the cells of a line of four.
        cell->arrow->SetActive(level % 4 != 0 && i + 1 != levels);
        const std::string sprite = _items->GetItemSprite(Items::Data::ItemTypeAndLevel(type, level), false);
        const bool closed = known < level;
        for (platform::ui::Image* image :
             {cell->itemIcon.Get(), cell->itemIconClosed.Get(), cell->itemIconClosedFront.Get()})
            image->sprite = sprite;
        cell->itemIcon->GetGameObject().SetActive(!closed);
        cell->itemIconClosed->GetGameObject().SetActive(closed);
        cell->itemIconClosedFront->GetGameObject().SetActive(closed);
        cell->questionMark->SetActive(closed);
    }
    // Surplus cells of a type with fewer levels are hidden rather than destroyed. They are needed
    // again for longer types, and a new cell's place is derived from the number of existing
    // children.
    for (size_t i = levels; i < row.cells.size(); ++i)
        if (CollectionCellRefs* cell = row.cells[i].Get())
            cell->GetGameObject().SetActive(false);
    FitRow(row, levels);
}

// Rounds the cell count up to whole lines. With four cells of 110 and spacing 14 per line, 4 cells
// need 84 + 124 + 10 = 218, so the configured 300 stands; 5 cells need two lines, 84 + 248 + 10 =
// 342, and the row grows to that.
void CollectionsViewLogic::FitRow(CollectionUiElementRefs& row, size_t cells) {
    // The row grows with its lines of cells, never below its authored height.
    const Settings::CollectionsSettings& look = _collections->settings;
    const size_t perLine = static_cast<size_t>(std::max(look.cellsPerLine, 1));
    const size_t lines = std::max<size_t>((cells + perLine - 1) / perLine, 1);
    const float needed = 84.0f + static_cast<float>(lines) * (look.cellSize + look.cellSpacing) + 10.0f;
    row.GetGameObject().GetTransform().size.y = std::max(look.rowHeight, needed);
}

// A claimed collection shows its completed label in place of the whole reward group; otherwise
// either the claim button or its grey double is visible.
void CollectionsViewLogic::DrawRewardGroup(CollectionUiElementRefs& row, const Data::CollectionData& record) {
    const bool completed = record.isCompleted;
    row.rewardGroup->SetActive(!completed);
    row.completedLabel->SetActive(completed);
    row.collectionLabel->text = (_items ? _items->GetItemName(record.collectionType) : std::string()) + ":";
    // Stored before the early return, because the claim listener and Normalize both identify the
    // row by this record.
    row.collectionData = record;
    if (completed)
        return;
    row.currencyIcon->sprite = _shop ? _shop->GetCurrencySprite(record.rewardType) : std::string();
    row.currencyAmount->text = std::to_string(record.reward);
    row.disabledPrice->GetGameObject().SetActive(false);
    row.rewardLabel->text = Localization::Loc::Localize("reward_d") + ":";
    // Readiness comes from the same rule that the claim tests, so the button appears exactly when
    // that rule allows a claim. Without the rules object nothing is offered.
    const bool ready = _rules && _rules->IsReady(record);
    row.claimButton->GetGameObject().SetActive(ready);
    row.disabledClaimButton->SetActive(!ready);
}

// Draws the row for the field's own reward, with one cell per collection of the field instead of
// one per level. The row and its separator are built on first use and kept, even when the field
// has no reward and both are hidden.
void CollectionsViewLogic::DrawFieldReward(Items::Data::EnumField field) {
    CollectionUiElementRefs* row = _view->fieldRewardElement.Get();
    if (!row) {
        row = MakeCollectionRow(*_view->contentHandler, _collections->settings, true);
        _view->fieldRewardElement = row;
        _separator = MakeSeparator(*_view->contentHandler);
        row->claimButton->onClick.AddListener([this, row] {
            if (!_collections)
                return;
            // The field is copied out of the row first, since a redraw during the claim may
            // replace the row's record.
            const Items::Data::EnumField shown = row->collectionData.field;
            _collections->CompleteField(shown);
            Refresh(shown);
        });
    }
    const auto reward = _collections->FieldRewards.find(field);
    if (reward == _collections->FieldRewards.end()) {
        row->GetGameObject().SetActive(false);
        // Both parts are hidden together; Layout skips inactive children, so they leave no gap at
        // the top.
        if (_separator)
            _separator->SetActive(false);
        return;
    }
    row->GetGameObject().SetActive(true);
    if (_separator)
        _separator->SetActive(true);
    const Data::CollectionFieldReward& fieldReward = reward->second;
    // The row's refs hold a collection record, so the field reward is wrapped in one with item
    // type None. The claim listener reads only its field.
    row->collectionData =
        Data::CollectionData(Items::Data::EnumItemType::None, fieldReward.reward, fieldReward.rewardType, field);
    const auto found = _collections->Collections.find(field);
    if (found != _collections->Collections.end()) {
        const auto& records = found->second;
        for (size_t i = 0; i < records.size(); ++i) {
            if (i >= row->cells.size())
                row->cells.emplace_back(MakeCollectionCell(*row->cellsHandler, _collections->settings));
            CollectionCellRefs* cell = row->cells[i].Get();
            if (!cell)
                continue;
            cell->GetGameObject().SetActive(true);
            cell->arrow->SetActive(false);
            const auto* settings = _items ? _items->GetSettings(records[i].collectionType) : nullptr;
            std::string sprite;
            // Each collection is represented by the picture of its type's highest level.
            if (settings)
                sprite = _items->GetItemSprite(
                    Items::Data::ItemTypeAndLevel(records[i].collectionType, settings->maxLevel), false);
            else
                platform::Log::Error(Common::Exceptions::ItemNotFoundException(records[i].collectionType).what());
            for (platform::ui::Image* image :
                 {cell->itemIcon.Get(), cell->itemIconClosed.Get(), cell->itemIconClosedFront.Get()})
                image->sprite = sprite;
            // A cell opens when its collection is claimed, not when it becomes ready, so the open
            // cells show the progress towards the field reward.
            const bool claimed = records[i].isCompleted;
            cell->itemIcon->GetGameObject().SetActive(claimed);
            cell->itemIconClosed->GetGameObject().SetActive(!claimed);
            cell->itemIconClosedFront->GetGameObject().SetActive(!claimed);
            cell->questionMark->SetActive(!claimed);
        }
        for (size_t i = records.size(); i < row->cells.size(); ++i)
            if (CollectionCellRefs* cell = row->cells[i].Get())
                cell->GetGameObject().SetActive(false);
    }
    if (found != _collections->Collections.end())
        FitRow(*row, found->second.size());
    const bool completed = fieldReward.isCompleted;
    row->completedLabel->SetActive(completed);
    row->rewardGroup->SetActive(!completed);
    // The reward's own currency: its picture beside the amount.
    row->currencyIcon->sprite = _shop ? _shop->GetCurrencySprite(fieldReward.rewardType) : std::string();
    row->currencyAmount->text = std::to_string(fieldReward.reward);
    row->collectionLabel->text =
        fieldReward.collectionId.empty() ? std::string() : Localization::Loc::Localize(fieldReward.collectionId);
    const bool claimable = _collections->IsFieldCollectionCanBeCollected(field);
    // A claimed reward is not claimable either, so without the test for completed the grey button
    // would be switched on for it.
    row->claimButton->GetGameObject().SetActive(claimable && !completed);
    row->disabledClaimButton->SetActive(!claimable && !completed);
    row->rewardLabel->text = Localization::Loc::Localize("reward_d") + ":";
    row->disabledPrice->text = std::to_string(fieldReward.reward);
    row->disabledPrice->GetGameObject().SetActive(false);
    // The field reward row heads the list, the separator under it.
    row->GetGameObject().SetAsFirstSibling();
    if (_separator)
        _separator->SetSiblingIndex(1);
}

// Inactive children take no room. With a field reward row of height 300, the row sits at 10, the
// separator of height 6 at 326 and the first collection at 348; if that one is also 300 high and
// the last, the content becomes 664 high.
void CollectionsViewLogic::Layout() {
    // Rows stacked top to bottom in sibling order; the content grows with them.
    platform::GameObject& content = *_view->contentHandler;
    float y = 10;
    for (int i = 0; i < content.ChildCount(); ++i) {
        platform::GameObject* child = content.Child(i);
        if (!child || !child->ActiveSelf())
            continue;
        child->GetTransform().localPosition.y = y;
        y += child->GetTransform().size.y + 16;
    }
    content.GetTransform().size.y = y;
}

// Picks the scroll position after a delay, in order of preference: the first ready collection's
// row, then the field reward's row if it can be claimed, then the top of the list.
void CollectionsViewLogic::Normalize(Items::Data::EnumField field) {
    Common::DelayedCallUtil::DelayedCall(
        *this, NormalizeDelay,
        [this, field] {
            // The window is looked up again when the call runs, since it may have gone during the
            // delay.
            CollectionViewRefs* view = _view.Get();
            if (!view || !view->scroll || !_collections)
                return;
            const auto [anyReady, ready] = _collections->TryGetReadyToCollectCollectionsOnField(field);
            // Only the first ready record counts. If no row shows its type, the field reward is
            // passed over as well and the list goes to the top.
            if (anyReady)
                for (const auto& row : view->uiElements)
                    if (row && row->collectionData.collectionType == ready.front().collectionType) {
                        view->scroll->ScrollToRectCenter(row->GetGameObject(), platform::ui::Axis::Vertical, 0);
                        return;
                    }
            if (!anyReady && _collections->IsFieldCollectionCanBeCollected(field) && view->fieldRewardElement) {
                view->scroll->ScrollToRectCenter(view->fieldRewardElement->GetGameObject(),
                                                 platform::ui::Axis::Vertical, 0);
                return;
            }
            // Top of the list (y points down: the content's first rows).
            view->scroll->SetVerticalNormalizedPosition(1.0f);
        },
        false);
}

} // namespace Collections::Views
