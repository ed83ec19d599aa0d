/*
 * Runs the event cells from two sides: each update refreshes the active flag and the countdown,
 * while events from the inventory, the game events and the views call UpdateBlock, which shows the
 * block or drains the leftover records. UpdateBlock moves records only; emptied cells are hidden
 * by HideEmptyEventCells after the item views are updated, because it judges a cell by its item
 * object. The active flag lives in the storage feature, where it also decides the cell counts and
 * whether a store may use the event cells.
 */
#include "items/inventory/EventStorageLogic.h"

#include "core/localization/Loc.h"
#include "items/inventory/views/StorageItemRefs.h"
#include "items/inventory/views/StorageViewRefs.h"
#include "views/EnumView.h"
#include "views/TimeText.h"

#include "platform/core/GameObject.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace Storage {

using GameEvents::Data::EnumGameEventType;

namespace {

// The localization key of an event's name, or null for a type without one; UpdateBlock then leaves
// the label's text as it was.
const char* EventNameTerm(EnumGameEventType type) {
    switch (type) {
    case EnumGameEventType::Bakery:
        return "bakery_event";
    case EnumGameEventType::Astronomy:
        return "astronomy_event";
    case EnumGameEventType::Xmas:
        return "xmas_event";
    default:
        return nullptr;
    }
}

// A duration in the engine's default time-span form: [d.]hh:mm:ss[.fffffff].
std::string TimeSpanText(float seconds) {
    // Rounding to whole ticks before splitting keeps the parts consistent: 3661.5 seconds become
    // 36,615,000,000 ticks, that is 3661 seconds and a fraction of 5,000,000, printed as
    // 01:01:01.5000000.
    const auto ticks = static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 10'000'000.0));
    const int64_t totalSeconds = ticks / 10'000'000;
    const int64_t fraction = ticks % 10'000'000;
    const int64_t days = totalSeconds / 86400;
    // The day part appears from 24 hours on: 90000 seconds give 1.01:00:00.
    std::string text = days > 0 ? fmt::format("{0}.", days) : std::string();
    text += fmt::format("{0:02}:{1:02}:{2:02}", totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60);
    if (fraction != 0)
        text += fmt::format(".{0:07}", fraction);
    return text;
}

} // namespace

void EventStorageLogic::OnAwake() {
    // The storage feature is required and used unchecked; the game events and the views may be
    // absent, and their subscriptions are then left out.
    StorageFeature& storage = *_storage;
    _onItemRemoved = storage.OnItemRemoved.Subscribe([this](const auto&) { UpdateBlock(); });
    _onCellUnlocked = storage.OnCellUnlocked.Subscribe([this] { UpdateBlock(); });
    _onItemsViewsUpdated = storage.OnItemsViewsUpdated.Subscribe([this] { HideEmptyEventCells(); });
    if (_gameEvents)
        _onEventStateChanged = _gameEvents->SubscribeEventStateChanged([this] { UpdateBlock(); });
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe([this](Views::Data::EnumView view, bool isActive) {
            if (view == Views::Data::EnumView::Storage && isActive)
                UpdateBlock();
        });
}

void EventStorageLogic::OnDestroyed() {
    _onItemRemoved.Disconnect();
    _onCellUnlocked.Disconnect();
    _onEventStateChanged.Disconnect();
    _onSetActive.Disconnect();
    _onItemsViewsUpdated.Disconnect();
}

void EventStorageLogic::CheckIfAnyEventActive() {
    _storage->isEventInventoryActive = _gameEvents && _gameEvents->RunningEventType().has_value();
}

void EventStorageLogic::OnUpdate() {
    CheckIfAnyEventActive();
    const Refs::StorageViewRefs* view = _storage->view.Get();
    if (!view || !view->timer)
        return;
    // The flag can only be true when the game events exist, so this dereference relies on
    // CheckIfAnyEventActive having run just above.
    const std::optional<float> running =
        _storage->isEventInventoryActive ? _gameEvents->RunningEventTimeLeftInSeconds() : std::nullopt;
    platform::GameObject& timer = view->timer->GetGameObject();
    if (timer.ActiveSelf() != running.has_value())
        timer.SetActive(running.has_value());
    if (!running)
        return;
    const float left = *running;
    view->timer->text = TimeSpanText(left);
    if (view->timeText)
        view->timeText->SetTime(left);
}

void EventStorageLogic::UpdateBlock() {
    StorageFeature& storage = *_storage;
    // Refreshed here as well, since an event can arrive between two updates while the flag still
    // holds the earlier state.
    CheckIfAnyEventActive();
    Refs::StorageViewRefs* view = storage.view.Get();

    // The last event counts too, so the block keeps its name while leftovers wait after the end.
    const EnumGameEventType type = _gameEvents ? _gameEvents->RunningOrLastEventType() : EnumGameEventType::None;
    if (const char* term = EventNameTerm(type); term && view && view->eventNameLabel)
        view->eventNameLabel->text = Localization::Loc::Localize(term);

    auto setHolder = [view](bool active) {
        if (view && view->eventInventoryHolder && view->eventInventoryHolder->ActiveSelf() != active)
            view->eventInventoryHolder->SetActive(active);
    };
    if (storage.isEventInventoryActive) {
        setHolder(true);
        if (view)
            for (auto& cell : view->eventItems)
                if (cell && !cell->GetGameObject().ActiveSelf())
                    cell->GetGameObject().SetActive(true);
        return;
    }
    if (storage.bonusStoredItems.empty()) {
        setHolder(false);
        return;
    }
    // The event is over: the records move into free opened cells, still stored and with their clocks
    // stopped, so no store or removal is announced.
    while (static_cast<int32_t>(storage.storedItems.size()) < storage.openedCellsCount &&
           !storage.bonusStoredItems.empty()) {
        // Taken from the front, so the leftovers keep their order. With 12 opened cells, 11 stored
        // records and 2 leftovers, the first moves and the second waits for a later call.
        storage.storedItems.push_back(storage.bonusStoredItems.front());
        storage.bonusStoredItems.erase(storage.bonusStoredItems.begin());
    }
}

void EventStorageLogic::HideEmptyEventCells() {
    const StorageFeature& storage = *_storage;
    // During an event empty cells stay visible, as they can still take items; UpdateBlock turns
    // hidden ones back on when an event runs.
    if (storage.isEventInventoryActive || !storage.view)
        return;
    for (auto& cell : storage.view->eventItems)
        if (cell && (!cell->itemObj || !cell->itemObj->ActiveSelf()) && cell->GetGameObject().ActiveSelf())
            cell->GetGameObject().SetActive(false);
}

} // namespace Storage
