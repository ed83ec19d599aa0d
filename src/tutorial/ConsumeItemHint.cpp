/*
 * Carries out the hint's life for the derived classes, which decide when to call it: Show takes an
 * item and sets the step, KeepUp renews the lift on each update, and Hide undoes both. The state
 * that links them is _item and _cell.
 */
#include "tutorial/ConsumeItemHint.h"

#include "common/DelayedCallUtil.h"
#include "items/refs/CellRefs.h"
#include "tutorial/TutorialItemsRule.h"
#include "views/View.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace Tutorial::Logic {

using Items::Data::EnumField;
using Items::Refs::ItemRefs;

namespace {
// How long the cover still counts as shown after it was hidden, so that the show rule does not fire at once.
constexpr float CoverReleaseDelay = 0.3f;
} // namespace

Items::Data::BoardItem* ConsumeItemHintLogic::FindOpened(Items::Data::ItemTypeAndLevel kind) const {
    if (!_items)
        return nullptr;
    const Items::Logic::BoardRecords found =
        _items->GetRecords(EnumField::Main, kind, Items::Data::EnumItemAccessState::Opened);
    return found.empty() ? nullptr : &*found.begin();
}

void ConsumeItemHintLogic::Show(const Cover& cover, const Items::Data::BoardItem& item, Data::EnumTutorialStep step,
                                Data::EnumTutorialStepType type) {
    // The item, step and cell are set before KeepUp, which reads the item and cell and may cancel
    // the step.
    _item.Set(&item, _items.Get());
    _tutorial->SetStep(step, type);
    _cell = _items->GetCell(item.data->field, item.data->position);
    // A throwaway pointer: if KeepUp finds the item gone, it clears this one and not the caller's.
    ItemRefs* facadeItem = nullptr;
    KeepUp(cover, facadeItem);
    if (!_cell)
        return;
    if (cover.view)
        cover.view->Show();
    if (cover.hand)
        platform::ui::RectTransform::SetWorldPosition(*cover.hand, CellCentre(*_cell));
}

void ConsumeItemHintLogic::Hide(const Cover& cover) {
    if (cover.view)
        cover.view->Hide();
    _items->HideCellFromOverlay(_cell);
    // The item's flags are reset while _item still holds it; clearing _item first would leave the
    // item unmovable.
    if (Items::Data::BoardItem* item = _item.Get()) {
        item->isOverCover = false;
        item->movingDisabled = false;
    }
    bool* isActive = cover.isActive;
    // The lambda keeps the bare flag pointer, not the Cover, so the flag itself must outlive the
    // delay.
    Common::DelayedCallUtil::DelayedCall(*this, CoverReleaseDelay, [isActive] { *isActive = false; });
    _cell = nullptr;
    _item.Set(nullptr, nullptr);
}

void ConsumeItemHintLogic::KeepUp(const Cover& cover, ItemRefs*& facadeItem) {
    Items::Data::BoardItem* item = _item.Get();
    if (!item) {
        facadeItem = nullptr;
        platform::Log::Info("Tutorial: the item of the running consume hint left the board; the step ends", this);
        // _cell stays set here, so the derived class's OnUpdate can still see that a cell is
        // lifted and call Hide.
        _tutorial->CancelStep();
        return;
    }
    _items->ShowCellOnOverlay(_cell);
    item->isOverCover = true;
    item->movingDisabled = true;
    *cover.isActive = true;
}

} // namespace Tutorial::Logic
