/*
 * Polls the board's latest match result on update: a refusal because of a locked twin opens the
 * hint, and a successful merge ends it. Show finds the two items, switches the tutorial to the
 * step and remembers both the item records and their cells. While that step type lasts, the update
 * lifts the items again through their records. Hide lowers the remembered cells, resets the step
 * and forgets everything but the last refusal.
 */
#include "tutorial/MatchWithLockedFirstTutorialLogic.h"

#include "items/data/EnumItemsTypeHelper.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"
#include "tutorial/TutorialItemsRule.h"
#include "views/ViewRefs.h"

#include "platform/core/Log.h"

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;
using Helpers::EnumItemsTypeHelper;
using Items::Data::EnumItemAccessState;
using Views::Data::EnumView;

void MatchWithLockedFirstTutorialLogic::OnUpdate() {
    if (!_tutorial || !_items)
        return;
    const Items::Logic::ItemsFeature::MatchResultPtr result = _items->matchResult;
    // Results are compared by pointer and only Show stores one, so a refusal opens the hint once.
    // A successful result stays new on later updates, but has no effect when the pop-up is down
    // and another step type is current.
    const bool newResult = result && result != _matchResultToShowMatchWithLocked;
    // A refusal that arrives during DragToStorage or while the field is hidden is not stored, so
    // it is tried again on later updates for as long as it remains the latest result.
    if (newResult && _tutorial->currentStep != EnumTutorialStep::DragToStorage && result->matchWithLockedItemFirst &&
        _views && _views->IsFieldVisible()) {
        Show(result);
    } else if (newResult && result->success) {
        // The pop-up may have been closed by its button while the step still runs: the merge ends it either way.
        const auto& popup = _tutorial->matchWithLockedItemFirstPopup;
        const bool popupUp = popup && popup->view && popup->view->isActive;
        if (popupUp || _tutorial->currentStepType == EnumTutorialStepType::MatchWithLockedFirst)
            Hide();
    }
    // Lift looks the cell up afresh each time, so an item that has moved since the hint opened is
    // lifted where it stands now.
    if (_tutorial->currentStepType == EnumTutorialStepType::MatchWithLockedFirst) {
        Lift(_sourceItem.get());
        Lift(_destinationItem.get());
    }
}

void MatchWithLockedFirstTutorialLogic::Show(const Items::Logic::ItemsFeature::MatchResultPtr& result) {
    // Stored before the checks below, so that a refusal whose items cannot be found is reported
    // once and not on each update.
    _matchResultToShowMatchWithLocked = result;
    Remembered source = result->item1 ? _items->GetRecord(result->item1->field, result->item1->position) : nullptr;
    // The lookup goes by position, and another item may stand there by now; only a record that
    // still holds the dragged item's data counts.
    if (source && source->data != result->item1)
        source = nullptr;
    Remembered destination = FindDestination(*result);
    Items::Refs::CellRefs* sourceCell = source ? _items->GetCell(*source) : nullptr;
    Items::Refs::CellRefs* destinationCell = destination ? _items->GetCell(*destination) : nullptr;
    if (!sourceCell || !destinationCell) {
        platform::Log::Error(source ? "Tutorial: a merge was refused for a locked twin, but no locked twin is on the "
                                      "board; the hint is not shown"
                                    : "Tutorial: a merge was refused for a locked twin, but the dragged item is not "
                                      "on the board; the hint is not shown",
                             this);
        return;
    }
    _tutorial->SetStep(EnumTutorialStep::MatchWithLockedFirst, EnumTutorialStepType::MatchWithLockedFirst);
    const auto& popup = _tutorial->matchWithLockedItemFirstPopup;
    if (popup && popup->view)
        popup->view->isActive = true;
    if (_views)
        _views->SetActive(EnumView::MatchItemsOnFieldHint, true);
    if (_tutorial->handMatchView && _tutorial->handMatchView->hand)
        _tutorial->ShowMatchHandAnimation(*_tutorial->handMatchView->hand, CellCentre(*sourceCell),
                                          CellCentre(*destinationCell));
    _sourceItem = source;
    _destinationItem = destination;
    Lift(source.get());
    Lift(destination.get());
    // Hide works from these cells and not from the records, because an item used up by the merge
    // no longer has a cell to ask for.
    _prevSourceCell = sourceCell;
    _prevDestinationCell = destinationCell;
}

// Picks the first Locked item on the target's field with the target's type and level. When the
// target is a booster, its own kind says nothing about the twin, so the first pass accepts any
// Locked item and the second looks on the dragged item's field for the dragged kind. Dragging a
// level 3 item onto a booster thus leads to a Locked level 3 item of the same type, or to null.
MatchWithLockedFirstTutorialLogic::Remembered
MatchWithLockedFirstTutorialLogic::FindDestination(const Items::Data::MatchResult& result) const {
    if (!result.item1 || !result.item2)
        return nullptr;
    const Items::Data::ItemData& target = *result.item2;
    const bool booster = EnumItemsTypeHelper::IsBooster(target.typeAndLevel.type);
    auto firstLocked = [this](Items::Data::EnumField field, auto matches) -> Remembered {
        for (const Items::Data::BoardItem& item : _items->GetRecords(field, EnumItemAccessState::Locked))
            if (item.data && matches(*item.data))
                return _items->GetRecord(item.data.get());
        return nullptr;
    };
    Remembered destination = firstLocked(target.field, [&](const Items::Data::ItemData& data) {
        return booster || data.typeAndLevel == target.typeAndLevel;
    });
    if (destination && booster) {
        const Items::Data::ItemData& dragged = *result.item1;
        destination = firstLocked(dragged.field, [&](const Items::Data::ItemData& data) {
            return data.typeAndLevel == dragged.typeAndLevel;
        });
    }
    return destination;
}

// Accepts null and items without a cell, so the update can call it for records that are empty or
// have left the board.
void MatchWithLockedFirstTutorialLogic::Lift(Items::Data::BoardItem* item) {
    Items::Refs::CellRefs* cell = item ? _items->GetCell(*item) : nullptr;
    if (!cell)
        return;
    item->isOverCover = true;
    _items->ShowCellOnOverlay(cell);
}

void MatchWithLockedFirstTutorialLogic::Hide() {
    const auto& popup = _tutorial->matchWithLockedItemFirstPopup;
    if (popup && popup->view)
        popup->view->isActive = false;
    if (_views)
        _views->SetActive(EnumView::MatchItemsOnFieldHint, false);
    _tutorial->SetStep(EnumTutorialStep::None, EnumTutorialStepType::None);
    // Lowers the cells noted in Show and takes the flag off whatever item stands there now; a cell
    // emptied by the merge is only lowered.
    for (Items::Refs::CellRefs** cell : {&_prevSourceCell, &_prevDestinationCell}) {
        if (!*cell)
            continue;
        if ((*cell)->item)
            Items::RecordOf((*cell)->item)->isOverCover = false;
        _items->HideCellFromOverlay(*cell);
        *cell = nullptr;
    }
    _sourceItem = {};
    _destinationItem = {};
}

} // namespace Tutorial::Logic
