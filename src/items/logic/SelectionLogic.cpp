/*
 * Turns taps and item events into the board's selection, then brings the frames in line with it
 * once per update. Taps and drags change the selection fields and raise events immediately, while
 * the images wait for OnUpdate, which compares prevSelectedCell with selectedCell. Drawing the
 * frames and hiding the one on an empty cell are separate steps and must run in that order.
 * Subscriptions and tap listeners refer to this object, so OnDestroyed takes them all back.
 */
#include "items/logic/SelectionLogic.h"

#include "items/logic/ItemsClock.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemSettings.h"

#include "views/EnumView.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"

namespace Items::Logic {

using Refs::CellRefs;
using Refs::ItemRefs;

namespace {

// Both arguments are clock ticks; the division is done in double, so fractions of a second
// survive.
double SecondsBetween(int64_t from, int64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(platform::TicksPerSecond);
}

// Touches the object only when its state differs, which keeps the repeated calls from DrawFrames
// cheap. An unset image is ignored.
void Show(const platform::Ref<platform::ui::Image>& image, bool shown) {
    if (image && image->GetGameObject().ActiveSelf() != shown)
        image->GetGameObject().SetActive(shown);
}

} // namespace

void SelectionLogic::OnAwake() {
    if (!_items)
        return;
    ItemsFeature& items = *_items;
    _onItemDestroyed = items.OnItemDestroyed.Subscribe([this](const Data::BoardItem& item) { OnItemDestroyed(item); });
    // Picking an item up, letting it go, and the carried item going away each deselect.
    _onBeginDrag = items.OnBeginDrag.Subscribe([this](const Data::BoardItem&) { Deselect(); });
    _onEndDrag = items.OnEndDrag.Subscribe([this](const Data::BoardItem&) { Deselect(); });
    _onBeforeItemDestroyed = items.OnBeforeItemDestroyed.Subscribe([this](const Data::BoardItem& item) {
        if (_items->draggingItem && _items->draggingItem->record.get() == &item)
            Deselect();
    });
}

void SelectionLogic::OnDestroyed() {
    _onItemDestroyed.Disconnect();
    _onBeginDrag.Disconnect();
    _onEndDrag.Disconnect();
    _onBeforeItemDestroyed.Disconnect();
    // The listeners capture this and would outlive it on the catchers. A catcher may already be
    // gone, hence the check.
    for (auto& [catcher, id] : _tapListeners)
        if (catcher)
            catcher->OnClick.RemoveListener(id);
    _tapListeners.clear();
}

void SelectionLogic::OnUpdate() {
    if (!_items)
        return;
    ItemsFeature& items = *_items;
    // The cells may be filled after this logic wakes, so connecting waits for the first update
    // that finds some.
    if (!_connectedToEvents && !items.cells.empty())
        ConnectCells();
    // After a selection the two cells stay different, so the frames are redrawn each update until
    // the same cell is selected again or the selection is cleared twice. This must precede the
    // next step: DrawFrames frames an empty cell too and forgets the hidden frame, and the next
    // step hides it again in the same update.
    if (items.prevSelectedCell != items.selectedCell)
        DrawFrames();
    FollowTheSelectedCellsItem();
    const bool coverOpen = IsFieldCoverOpen();
    // Acts only in the update in which the cover opens, so a cell selected while it is open stays
    // selected.
    if (coverOpen && !_isTutorialActive)
        Deselect();
    // _field starts as None, so the first update with a real board also deselects and raises the
    // events.
    if (items.field != _field)
        Deselect();
    _isTutorialActive = coverOpen;
    _field = items.field;
}

void SelectionLogic::ConnectCells() {
    for (CellRefs* cell : _items->cells) {
        if (!cell || !cell->tapCatcher)
            continue;
        platform::GameObject& object = *cell->tapCatcher;
        // The board's scene may leave the catcher to us; one catcher per object either way.
        auto* catcher = object.GetComponent<Common::SpriteTapCatcher>();
        if (!catcher)
            catcher = object.AddComponent<Common::SpriteTapCatcher>();
        // The listener holds a reference that can be checked, not a bare pointer, so a tap after
        // the cell is gone does nothing.
        const platform::Ref<CellRefs> held(cell);
        const int id = catcher->OnClick.AddListener([this, held] {
            if (CellRefs* tapped = held.Get())
                OnCellClicked(tapped);
        });
        _tapListeners.emplace_back(catcher, id);
    }
    // Connecting happens once; cells that join the list later get no listener from here.
    _connectedToEvents = true;
}

void SelectionLogic::OnCellClicked(CellRefs* cell) {
    if (!_items || !cell)
        return;
    ItemsFeature& items = *_items;
    // A tap during a drag is dropped entirely and does not count as the first half of a double
    // tap.
    if (items.draggingItem)
        return;
    const int64_t now = ItemsClock::Now(_time.Get());
    // The limit itself is excluded: with doubleTapTime at 0.5, taps 0.25 s apart are quick and
    // taps 0.5 s apart are not.
    const bool quick = SecondsBetween(_lastSelectCellTime, now) < items.settings.doubleTapTime;
    // Fixed before any event is raised, so a listener that changes the selection on the cell's
    // double tap does not cancel the item's.
    const bool again = cell == items.selectedCell;
    if (quick && again)
        items.OnCellDoubleTapped.Invoke(cell);
    // Looked up after the cell's event, so it reflects what the listeners did to the board.
    ItemRefs* item = ItemOn(*cell);
    const bool settled =
        item && item->record->data &&
        SecondsBetween(item->record->data->spawnTimeTicks, now) >= items.settings.itemDoubleTapDelayFromSpawn;
    if (quick && settled && again)
        items.OnItemDoubleTapped.Invoke(*item->record);
    // Each accepted tap restarts the interval, so a third quick tap on a cell still selected is
    // another double tap.
    _lastSelectCellTime = now;
    SelectCell(cell);
}

void SelectionLogic::SelectCell(CellRefs* cell) {
    ItemsFeature& items = *_items;
    ItemRefs* previousItem = items.selectedItem;
    items.prevSelectedCell = items.selectedCell;
    items.selectedCell = cell;
    // With a null cell the item is cleared as well, and OnItemSelected is raised with nullptr, as
    // it is for an empty cell.
    items.selectedItem = cell ? items.GetItem(cell->field, cell->position) : nullptr;
    items.OnItemSelected.Invoke(items.selectedItem ? items.selectedItem->record.get() : nullptr);
    items.OnCellSelectionChanged.Invoke(CellSelection{cell, items.prevSelectedCell, items.selectedItem, previousItem});
}

void SelectionLogic::Deselect() {
    ItemsFeature& items = *_items;
    ItemRefs* previousItem = items.selectedItem;
    items.prevSelectedCell = items.selectedCell;
    items.selectedCell = nullptr;
    // Raised while selectedItem still holds the old item but selectedCell is already null. With no
    // item selected it is raised too, with nullptr, so listeners must accept that.
    items.OnItemDeselected.Invoke(previousItem ? previousItem->record.get() : nullptr);
    items.selectedItem = nullptr;
    items.OnCellSelectionChanged.Invoke(CellSelection{nullptr, items.prevSelectedCell, nullptr, previousItem});
}

void SelectionLogic::DrawFrames() {
    const ItemsFeature& items = *_items;
    _hiddenFrame = nullptr;
    // Goes through all cells, not just the previous and current one, so a frame left by an earlier
    // selection in the same update is cleared too.
    for (CellRefs* cell : items.cells) {
        if (!cell)
            continue;
        const bool selected = cell == items.selectedCell;
        const bool gray = selected && IsAtMaxLevel(items.index.GetRecord(cell->field, cell->position).get());
        Show(cell->selectedGrayImage, selected && gray);
        Show(cell->selectedImage, selected && !gray);
    }
}

void SelectionLogic::FollowTheSelectedCellsItem() {
    const CellRefs* cell = _items->selectedCell;
    if (!cell)
        return;
    const bool empty = ItemOn(*cell) == nullptr;
    // _hiddenFrame tells a frame put away here from one that was never shown, so only the former
    // is brought back.
    if (empty && !_hiddenFrame) {
        for (const platform::Ref<platform::ui::Image>* frame : {&cell->selectedImage, &cell->selectedGrayImage})
            if (*frame && (*frame)->GetGameObject().ActiveSelf()) {
                _hiddenFrame = *frame;
                Show(*frame, false);
            }
    } else if (!empty && _hiddenFrame) {
        Show(_hiddenFrame, true);
        _hiddenFrame = nullptr;
    }
}

void SelectionLogic::OnItemDestroyed(const Data::BoardItem& item) {
    ItemsFeature& items = *_items;
    if (!items.selectedItem || items.selectedItem->record.get() != &item)
        return;
    // Raised before selectedItem is cleared. OnCellSelectionChanged is not raised, because the
    // cell remains selected.
    items.OnItemDeselected.Invoke(items.selectedItem->record.get());
    items.selectedItem = nullptr;
}

ItemRefs* SelectionLogic::ItemOn(const CellRefs& cell) const {
    for (ItemRefs* view : *_items->items)
        if (view && view->record->data && !view->record->needToDestroy && view->record->data->field == cell.field &&
            view->record->data->position == cell.position)
            return view;
    return nullptr;
}

bool SelectionLogic::IsAtMaxLevel(const Data::BoardItem* item) const {
    if (!item || !item->data)
        return false;
    const Settings::ItemSettings* settings = item->settings;
    // The record's own settings come first, with the lookup by type as the fallback; if neither
    // exists, the item does not count as being at its highest level.
    if (!settings)
        settings = _items->settings.GetSetting(item->data->typeAndLevel.type);
    return settings && item->data->typeAndLevel.level == settings->maxLevel;
}

bool SelectionLogic::IsFieldCoverOpen() const {
    // Without a views service the cover counts as closed.
    return _views && _views->IsActive(Views::Data::EnumView::FieldCover);
}

} // namespace Items::Logic
