/*
 * Answers the tutorial's two search events for Use steps, then reacts to each step type change by
 * lifting the chosen item's cell over the cover or putting the earlier one back. The searches fill
 * the result they are handed; ShowTutorial and HideTutorial take the item from the facade's
 * itemsForHint. The lifted item is remembered together with its data, so that a later change can
 * tell whether it is still the same one.
 */
#include "tutorial/UseTutorialLogic.h"

#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"
#include "tutorial/TutorialItemsRule.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Tutorial::Logic {

using Data::EnumTutorialStepType;
using Items::Data::EnumItemAccessState;
using Items::Refs::ItemRefs;
using Views::Data::EnumView;

void UseTutorialLogic::OnAwake() {
    // The handlers are subscribed only past this check, which is why they use _tutorial without
    // testing it.
    if (!_tutorial)
        return;
    _onFindFreeCells = _tutorial->OnFindFreeCellsForStep.Subscribe(
        [this](const Settings::TutorialStepSettings& s, Data::FindFreeCellsResult& r) { FindFreeCellsForStep(s, r); });
    _onFindItems = _tutorial->OnFindItemsForStep.Subscribe(
        [this](const Settings::TutorialStepSettings& s, Data::FindItemsResult& r) { FindItemToUse(s, r); });
    // Show before hide on every type change.
    _onShow = _tutorial->OnStepTypeChange.Subscribe([this](EnumTutorialStepType type) { ShowTutorial(type); });
    // ShowTutorial does not look at the cooldown: for an item with 5 minutes left it opens the
    // hint, and HideTutorial, running second, cancels the step and closes it. In the other order
    // the hint would stay open.
    _onHide = _tutorial->OnStepTypeChange.Subscribe([this](EnumTutorialStepType type) { HideTutorial(type); });
}

void UseTutorialLogic::OnDestroyed() {
    // The handlers capture this, so they must be disconnected before the object goes.
    _onFindFreeCells.Disconnect();
    _onFindItems.Disconnect();
    _onShow.Disconnect();
    _onHide.Disconnect();
}

// The first match in list order wins. A wanted level of 0 accepts every level, while 2 accepts
// level 2 only.
void UseTutorialLogic::FindItemToUse(const Settings::TutorialStepSettings& settings, Data::FindItemsResult& result) {
    if (settings.type != EnumTutorialStepType::Use || !_items || !_items->items)
        return;
    const Items::Data::ItemTypeAndLevel wanted = settings.itemToUse;
    for (ItemRefs* item : *_items->items) {
        if (!item || !Items::RecordOf(item)->data)
            continue;
        const Items::Data::ItemData& data = *Items::RecordOf(item)->data;
        if (data.typeAndLevel.type == wanted.type && (wanted.level == 0 || data.typeAndLevel.level == wanted.level) &&
            data.field == settings.field && data.accessState == EnumItemAccessState::Opened &&
            data.cooldownTimeLeftInMinutes <= 0) {
            result.itemsFound = true;
            result.items = {item};
            return;
        }
    }
    result.itemsFound = false;
}

void UseTutorialLogic::FindFreeCellsForStep(const Settings::TutorialStepSettings& settings,
                                            Data::FindFreeCellsResult& result) {
    // Leaves the result untouched for other step types, so this listener does not overwrite their
    // answer.
    if (settings.type != EnumTutorialStepType::Use || !_items)
        return;
    std::vector<Items::Refs::CellRefs*> free;
    for (Items::Refs::CellRefs* cell : _items->GetCells(settings.field))
        if (cell && !_items->GetItem(settings.field, cell->position))
            free.push_back(cell);
    result.freeCellsFound = !free.empty();
    result.freeCells = std::move(free);
}

// The item counts as the lifted one only while it holds the same data object; once its data is
// replaced, this gives nullptr.
ItemRefs* UseTutorialLogic::PrevItem() const {
    return _prevItemToUse && Items::RecordOf(_prevItemToUse)->data == _prevItemData ? _prevItemToUse : nullptr;
}

void UseTutorialLogic::PutBackPrevItem() {
    if (ItemRefs* prev = PrevItem()) {
        _items->HideCellFromOverlay(_items->GetCell(*Items::RecordOf(prev)));
        Items::RecordOf(prev)->isOverCover = false;
    }
    _prevItemToUse = nullptr;
    _prevItemData = nullptr;
}

void UseTutorialLogic::ShowTutorial(EnumTutorialStepType type) {
    const auto& hint = _tutorial->itemsForHint;
    if (type != EnumTutorialStepType::Use || hint.empty() || !hint[0] || !_items)
        return;
    ItemRefs* item = hint[0];
    if (_views)
        _views->SetActive(EnumView::UseItemOnFieldHint, true);
    // The earlier cell goes back before its record is overwritten below; the same item simply
    // stays lifted.
    if (PrevItem() && PrevItem() != item)
        PutBackPrevItem();
    Items::RecordOf(item)->isOverCover = true;
    Items::Refs::CellRefs* cell = _items->GetCell(*Items::RecordOf(item));
    _items->ShowCellOnOverlay(cell);
    if (_tutorial->handUseView && cell)
        SetHandPosTo(*_tutorial->handUseView, CellCentre(*cell));
    _prevItemToUse = item;
    _prevItemData = Items::RecordOf(item)->data;
}

void UseTutorialLogic::HideTutorial(EnumTutorialStepType type) {
    const auto& hint = _tutorial->itemsForHint;
    // Only a Use step whose first hinted item has no cooldown left keeps its hint; everything else
    // falls through to the closing steps.
    if (!hint.empty() && hint[0] && Items::RecordOf(hint[0])->data && type == EnumTutorialStepType::Use &&
        Items::RecordOf(hint[0])->data->cooldownTimeLeftInMinutes == 0)
        return;
    if (_tutorial->currentStepType == EnumTutorialStepType::Use)
        _tutorial->CancelStep();
    if (_views)
        _views->SetActive(EnumView::UseItemOnFieldHint, false);
    // An item still in the hint list stays lifted. One whose data has changed is forgotten without
    // touching its cell.
    if (ItemRefs* prev = PrevItem(); prev && std::find(hint.begin(), hint.end(), prev) == hint.end())
        PutBackPrevItem();
    else if (!PrevItem())
        _prevItemToUse = nullptr;
}

void UseTutorialLogic::SetHandPosTo(Refs::TutorialHandUseViewRefs& refs, platform::Vector2 sourcePos) {
    if (refs.hand)
        platform::ui::RectTransform::SetWorldPosition(*refs.hand, sourcePos);
}

} // namespace Tutorial::Logic
