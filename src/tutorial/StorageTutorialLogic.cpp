/*
 * Runs two hints about the storage: DragToStorage, started when the board is full, and
 * OpenStorage, started once something has been stored. OnUpdate drives them in a fixed order,
 * while the open button's click and the tutorial's events end a hint or ask for the drag cover.
 * Showing that cover fills _item, _cell and itemForDragToStorage, and hiding it empties them
 * again, so the three must change as a set.
 */
#include "tutorial/StorageTutorialLogic.h"

#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "items/refs/CellRefs.h"
#include "items/settings/ItemSettings.h"
#include "tutorial/TutorialItemsRule.h"
#include "views/View.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;
using Items::Data::EnumField;
using Items::Refs::ItemRefs;

void StorageTutorialLogic::OnAwake() {
    if (!_tutorial)
        return;
    if (_storage && _storage->openBtn && _storage->openBtn->btn)
        _onOpenClicked = _storage->openBtn->btn->onClick.AddListener([this] { CompleteOpenStorageStep(); });
    _onStepTypeChange = _tutorial->OnStepTypeChange.Subscribe([this](EnumTutorialStepType) { _requestToShow = true; });
    _onStepComplete =
        _tutorial->OnStepComplete.Subscribe([this](EnumTutorialStep step) { TryHideDragToStorageStepView(step); });
}

void StorageTutorialLogic::OnDestroyed() {
    if (_onOpenClicked >= 0 && _storage && _storage->openBtn && _storage->openBtn->btn)
        _storage->openBtn->btn->onClick.RemoveListener(_onOpenClicked);
    _onOpenClicked = -1;
    _onStepTypeChange.Disconnect();
    _onStepComplete.Disconnect();
}

bool StorageTutorialLogic::IsItemCanBeStored(const Items::Data::BoardItem& item) const {
    if (!item.data || item.data->accessState != Items::Data::EnumItemAccessState::Opened ||
        item.data->field != EnumField::Main)
        return false;
    // The first settings entry for the type decides; an item whose type has no entry can't be
    // stored.
    for (const Items::Settings::ItemSettings& settings : _items->settings.items)
        if (settings.type == item.data->typeAndLevel.type)
            return !settings.cannotBeStoredAtTutorial && !settings.moveToStorageDisabled;
    return false;
}

std::vector<Items::Data::BoardItem*>
StorageTutorialLogic::RankedStorable(const Items::Logic::BoardRecords& items) const {
    std::vector<Items::Data::BoardItem*> ranked;
    for (Items::Data::BoardItem& item : items)
        if (IsItemCanBeStored(item))
            ranked.push_back(&item);
    // The lowest StoredItemsCountLeft comes first, and the stable sort leaves ties in record
    // order: with counts 3, 0, 0 the second record is ranked first. The pointers lead into the
    // records passed in, not to copies.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Items::Data::BoardItem* a, const Items::Data::BoardItem* b) {
                         return a->data->StoredItemsCountLeft() < b->data->StoredItemsCountLeft();
                     });
    return ranked;
}

bool StorageTutorialLogic::DragCoverVisible() const {
    const Refs::DragToStorageCoverRefs* cover = _tutorial->dragToStorageCover.Get();
    return cover && cover->view && cover->view->IsActive();
}

void StorageTutorialLogic::OnUpdate() {
    if (!_tutorial || !_storage || !_items || !_views)
        return;
    // A drag step started below gets its cover in the next update at the earliest, as the show has
    // already been tried in this one. Storing the first item completes the drag step, and
    // StartOpenStorageStep, coming after that, can start its hint in the same update.
    TryToShowDragToStorageStepView();
    StartDragToStorageStep();
    CompleteDragToStorageStep();
    StartOpenStorageStep();
    // Set last, because StartDragToStorageStep compares the array with the one from the previous
    // update and does nothing while they are equal.
    _itemsRefs = _items->items;
}

void StorageTutorialLogic::TryToShowDragToStorageStepView() {
    if (!_requestToShow)
        return;
    // Spent before the checks: a request that finds the board hidden is dropped, and the next step
    // type change raises a new one.
    _requestToShow = false;
    Refs::DragToStorageCoverRefs* cover = _tutorial->dragToStorageCover.Get();
    if (!cover || _tutorial->currentStep != EnumTutorialStep::DragToStorage || !_views->IsFieldVisible() ||
        DragCoverVisible())
        return;
    const std::vector<Items::Data::BoardItem*> ranked = RankedStorable(_items->GetRecords(EnumField::Main));
    // The cover lifts the item's view: the first record ranked gives it.
    ItemRefs* item = ranked.empty() ? nullptr : _items->ToRefs(ranked.front()->data.get());
    if (!item)
        return;
    if (cover->view)
        cover->view->Show();
    _cell = _items->GetCell(EnumField::Main, ranked.front()->data->position);
    _items->ShowCellOnOverlay(_cell);
    ranked.front()->isOverCover = true;
    _item.Set(ranked.front(), _items.Get());
    _tutorial->itemForDragToStorage = item;
    if (cover->hand && _cell && _storage->openBtn)
        _tutorial->ShowMatchHandAnimation(
            *cover->hand, CellCentre(*_cell),
            platform::ui::RectTransform::WorldPosition(_storage->openBtn->GetGameObject()));
}

void StorageTutorialLogic::StartDragToStorageStep() {
    if (_items->items == _itemsRefs || _tutorial->currentStep != EnumTutorialStep::None || !_storage->isUnlocked ||
        _tutorial->IsComplete(EnumTutorialStep::DragToStorage))
        return;
    // Only a full board starts the hint: with 9 cells, 8 items return here and 9 go on.
    if (static_cast<int64_t>(_items->GetRecords(EnumField::Main).size()) <
        static_cast<int64_t>(_items->GetCells(EnumField::Main).size()))
        return;
    if (RankedStorable(_items->GetRecords(EnumField::Main, Items::Data::EnumItemAccessState::Opened)).empty())
        return;
    _tutorial->SetStep(EnumTutorialStep::DragToStorage, EnumTutorialStepType::DragToStorage);
}

void StorageTutorialLogic::CompleteDragToStorageStep() {
    // Doesn't ask whether the step is current: an item stored before the hint ever ran completes
    // it too, and the hint then won't start.
    if (!_tutorial->IsComplete(EnumTutorialStep::DragToStorage) && !_storage->storedItems.empty())
        _tutorial->CompleteStep(EnumTutorialStep::DragToStorage);
}

void StorageTutorialLogic::TryHideDragToStorageStepView(EnumTutorialStep) {
    // Called for each completed step, so the cover has to stay if another step completed while the
    // drag step is still current on a visible board.
    if ((_tutorial->currentStep == EnumTutorialStep::DragToStorage && _views && _views->IsFieldVisible()) ||
        !DragCoverVisible())
        return;
    if (Items::Data::BoardItem* item = _item.Get())
        item->isOverCover = false;
    _item.Set(nullptr, nullptr);
    _tutorial->itemForDragToStorage = nullptr;
    _items->HideCellFromOverlay(_cell);
    _cell = nullptr;
    // The guard above has returned unless the cover and its view exist, so neither is tested
    // again.
    _tutorial->dragToStorageCover->view->Hide();
}

void StorageTutorialLogic::StartOpenStorageStep() {
    Refs::TutorialCoverRefs* hint = _tutorial->hintOpenStorage.Get();
    if (!hint || _tutorial->currentStep != EnumTutorialStep::None ||
        _tutorial->IsComplete(EnumTutorialStep::OpenStorage) || _storage->storedItems.empty() ||
        !_views->IsFieldVisible())
        return;
    _tutorial->SetStep(EnumTutorialStep::OpenStorage, EnumTutorialStepType::OpenStorage);
    if (hint->isActive)
        return;
    if (hint->view)
        hint->view->Show();
    // Lets the button sort apart from its parent canvas, so that it can be drawn over the cover;
    // CompleteOpenStorageStep has to switch this back.
    if (_storage->openBtn && _storage->openBtn->canvas)
        _storage->openBtn->canvas->overrideSorting = true;
}

void StorageTutorialLogic::CompleteOpenStorageStep() {
    // The listener stays on the button between hints, so clicks made outside this step must end
    // here.
    if (!_tutorial || _tutorial->currentStep != EnumTutorialStep::OpenStorage)
        return;
    _tutorial->CompleteStep(EnumTutorialStep::OpenStorage);
    if (Refs::TutorialCoverRefs* hint = _tutorial->hintOpenStorage.Get(); hint && hint->view)
        hint->view->Hide();
    if (_storage && _storage->openBtn && _storage->openBtn->canvas)
        _storage->openBtn->canvas->overrideSorting = false;
    if (_items && _items->items)
        for (ItemRefs* item : *_items->items)
            if (item && Items::RecordOf(item)->isOverCoverPrev)
                _items->HideItemFromOverlay(item);
}

} // namespace Tutorial::Logic
