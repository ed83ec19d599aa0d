/*
 * Works from three tutorial events: one asks for a step's items and is answered through the result
 * passed along, a change of step type shows the hint, and a completed step takes it down. The
 * finder and the show part meet only through the tutorial: what is shown is read from its
 * itemsForHint. The two remembered cells link showing and hiding, and both lower old cells through
 * ClearPreviousCells.
 */
#include "tutorial/MatchTutorialLogic.h"

#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"
#include "tutorial/TutorialItemsRule.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tutorial::Logic {

using Data::EnumTutorialStepType;
using Items::Data::EnumItemAccessState;
using Items::Refs::CellRefs;
using Items::Refs::ItemRefs;
using Views::Data::EnumView;

void MatchTutorialLogic::OnAwake() {
    // Without the tutorial nothing is subscribed, which is why the handlers below use _tutorial
    // with no check of their own.
    if (!_tutorial)
        return;
    _onFindItems = _tutorial->OnFindItemsForStep.Subscribe(
        [this](const Settings::TutorialStepSettings& record, Data::FindItemsResult& result) {
            FindItemsToMatch(record, result);
        });
    _onStepTypeChange =
        _tutorial->OnStepTypeChange.Subscribe([this](EnumTutorialStepType type) { TryShowTutorial(type); });
    _onStepComplete = _tutorial->OnStepComplete.Subscribe([this](Data::EnumTutorialStep) { TryHideTutorial(); });
}

void MatchTutorialLogic::OnDestroyed() {
    // The handlers capture this, so they must be cut off before the object goes.
    _onFindItems.Disconnect();
    _onStepTypeChange.Disconnect();
    _onStepComplete.Disconnect();
}

void MatchTutorialLogic::FindItemsToMatch(const Settings::TutorialStepSettings& record, Data::FindItemsResult& result) {
    // For a step of another type the result is left untouched, so an answer already in it stands.
    if (record.type != EnumTutorialStepType::Match || !_items)
        return;
    if (record.itemsToMatch.size() != 2) {
        platform::Log::Error(fmt::format("Tutorial: match step {0} lists {1} items to merge instead of two; it "
                                         "does not start",
                                         int(record.step), record.itemsToMatch.size()),
                             this);
        result.itemsFound = false;
        return;
    }
    const std::vector<Items::Data::BoardItem*> candidates = SortedCandidates(*_items, _items->field);
    // The first match in candidate order wins. Only the source has to be Opened; the destination
    // is chosen by type and level alone.
    const auto source = std::find_if(candidates.begin(), candidates.end(), [&](const Items::Data::BoardItem* item) {
        return item->data->accessState == EnumItemAccessState::Opened &&
               item->data->typeAndLevel == record.itemsToMatch[0];
    });
    const auto destination =
        source == candidates.end()
            ? candidates.end()
            : std::find_if(candidates.begin(), candidates.end(), [&](const Items::Data::BoardItem* item) {
                  // Matters when a step lists the same kind twice. With candidates A (not Opened)
                  // and B (Opened), both of that kind, B is the source and A the destination;
                  // without this test B could be paired with itself.
                  return item != *source && item->data->typeAndLevel == record.itemsToMatch[1];
              });
    // The hint draws on the two items' views.
    ItemRefs* sourceView = source == candidates.end() ? nullptr : _items->ToRefs((*source)->data.get());
    ItemRefs* destinationView = destination == candidates.end() ? nullptr : _items->ToRefs((*destination)->data.get());
    if (!sourceView || !destinationView) {
        result.itemsFound = false;
        return;
    }
    result.itemsFound = true;
    result.items = {sourceView, destinationView};
}

void MatchTutorialLogic::TryShowTutorial(EnumTutorialStepType type) {
    const auto& hint = _tutorial->itemsForHint;
    if (type != EnumTutorialStepType::Match || hint.size() < 2 || !hint[0] || !hint[1] || !_items)
        return;
    ItemRefs* source = hint[0];
    ItemRefs* destination = hint[1];
    Items::Refs::CellRefs* sourceCell = _items->GetCell(*Items::RecordOf(source));
    Items::Refs::CellRefs* destinationCell = _items->GetCell(*Items::RecordOf(destination));
    if (!sourceCell || !destinationCell) {
        platform::Log::Error("Tutorial: the match hint's items have no cells; the hint is not shown", this);
        return;
    }
    if (_views)
        _views->SetActive(EnumView::MatchItemsOnFieldHint, true);
    // Has to run before the remembered cells are overwritten below, or a cell lifted by an earlier
    // hint would stay on the overlay with nothing left that knows to lower it.
    ClearPreviousCells();
    if (_tutorial->handMatchView && _tutorial->handMatchView->hand)
        _tutorial->ShowMatchHandAnimation(*_tutorial->handMatchView->hand, CellCentre(*sourceCell),
                                          CellCentre(*destinationCell));
    Items::RecordOf(source)->isOverCover = true;
    _items->ShowCellOnOverlay(sourceCell);
    Items::RecordOf(destination)->isOverCover = true;
    // With disableDestinationItemDragging the destination is still flagged as over the cover, but
    // its cell is not put on the overlay. A step without settings counts as not disabling it.
    const Settings::TutorialStepSettings* record = _tutorial->ToSettings(_tutorial->currentStep);
    if (!record || !record->disableDestinationItemDragging)
        _items->ShowCellOnOverlay(destinationCell);
    _prevSourceCell = sourceCell;
    _prevDestinationCell = destinationCell;
}

void MatchTutorialLogic::TryHideTutorial() {
    const EnumTutorialStepType type = _tutorial->currentStepType;
    // MatchWithLockedFirst uses the same hint screen, so that screen must stay open while either
    // step type is current.
    if (type == EnumTutorialStepType::Match || type == EnumTutorialStepType::MatchWithLockedFirst)
        return;
    if (_views)
        _views->SetActive(EnumView::MatchItemsOnFieldHint, false);
    ClearPreviousCells();
}

void MatchTutorialLogic::ClearPreviousCells() {
    const auto& hint = _tutorial->itemsForHint;
    // Walks over the addresses of the two fields, so that a lowered cell can be forgotten in
    // place. If cells A and B are remembered and the new hint's items stand on B and C, A is
    // lowered and set to null while B keeps its lift.
    for (CellRefs** remembered : {&_prevSourceCell, &_prevDestinationCell}) {
        CellRefs* cell = *remembered;
        if (!cell)
            continue;
        // The hint names items, not cells, so the two are matched by field and position.
        const bool pointedAtAgain = std::any_of(hint.begin(), hint.end(), [cell](const ItemRefs* item) {
            const Items::Data::ItemData* data = Items::DataOf(item);
            return data && data->field == cell->field && data->position == cell->position;
        });
        if (pointedAtAgain)
            continue;
        // The cell may be empty by now, for example after its item was merged into another.
        if (cell->item)
            Items::RecordOf(cell->item)->isOverCover = false;
        _items->HideCellFromOverlay(cell);
        *remembered = nullptr;
    }
}

} // namespace Tutorial::Logic
