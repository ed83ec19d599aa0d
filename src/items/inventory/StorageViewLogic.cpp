/*
 * Draws the inventory from StorageFeature's state and turns clicks into requests to that feature,
 * the item board and the wallet. Item, tool and quest events only raise flags; OnUpdate checks
 * these and the remembered values, redraws once if something differs, then remembers the new
 * state. A click on a cell acts on the record the last redraw left in it. A release comes back as
 * a change of the stored items and a purchase as a completed transaction, so neither draws cells
 * itself.
 */
#include "items/inventory/StorageViewLogic.h"

#include "items/data/ItemSpawnData.h"
#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "items/inventory/views/StorageItemRefs.h"
#include "items/inventory/views/StorageViewRefs.h"
#include "items/refs/CellRefs.h"
#include "views/EnumView.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Storage {

using Items::Data::ItemData;
using Refs::StorageItemRefs;

namespace {

// A reference that is not set is skipped, so a cell view or the button may lack optional parts.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

void SetCellActive(StorageItemRefs& cell, bool active) {
    if (cell.GetGameObject().ActiveSelf() != active)
        cell.GetGameObject().SetActive(active);
}

} // namespace

// ---- wake-up ----------------------------------------------------------------------------------------

void StorageViewLogic::OnAwake() {
    StorageFeature& storage = *_storage;
    if (storage.openBtn && storage.openBtn->btn)
        _openBtnListener = storage.openBtn->btn->onClick.AddListener([this] { ShowView(); });
    // The wallet, experience, tools and quests are optional: without one of them its subscription
    // is left out and the rest of the window still works.
    if (_shop)
        _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const Shop::Data::CurrencyTransactionPtr& transaction) { OnTransactionComplete(transaction); });
    _onItemsChanged = storage.OnItemsChanged.Subscribe([this](const auto&) { _storageItemsChanged = true; });
    // Only the state changes here; the next OnUpdate sees that it differs from _storageUnlocked
    // and redraws, which also updates the button.
    if (_experience)
        _onLeveledUp = _experience->OnLeveledUp.Subscribe([this] { _storage->isUnlocked = PlayerLevel() > 0; });
    // The dungeon's check mark counts the golden tools owned.
    if (_tools)
        _onToolsAmountChanged = _tools->SubscribeToolsAmountChanged([this] { _toolsAmountChanged = true; });
    // The quest marks follow the quests.
    if (_quests)
        _onQuestChangesApplied = _quests->SubscribeQuestChangesApplied([this] { _questsChanged = true; });
}

void StorageViewLogic::OnStart() {
    StorageFeature& storage = *_storage;
    // Remembered before the start count replaces a 0 below. In a new game the first update
    // therefore sees growth from 0 to, say, 5 and scrolls to the bottom, while a loaded count
    // causes no such scroll.
    _openedCellsCount = storage.openedCellsCount;
    if (storage.view) {
        for (auto* cells : {&storage.view->items, &storage.view->eventItems})
            for (auto& cell : *cells)
                if (cell) {
                    // Views placed in the scene get their listeners here, those made later in
                    // CreateCellView. Each view must be bound only once, because listeners add up
                    // and one click would then act twice.
                    BindInfoButton(*cell);
                    BindCell(*cell);
                }
    }
    if (storage.openedCellsCount == 0)
        storage.openedCellsCount = storage.settings.openedCellsCountAtStart;
    storage.isUnlocked = PlayerLevel() > 0;
}

void StorageViewLogic::OnDestroyed() {
    _onItemsChanged.Disconnect();
    _onTransactionComplete.Disconnect();
    _onLeveledUp.Disconnect();
    _onToolsAmountChanged.Disconnect();
    _onQuestChangesApplied.Disconnect();
    // An index of -1 means no listener was added on waking.
    if (_storage && _storage->openBtn && _storage->openBtn->btn && _openBtnListener >= 0)
        _storage->openBtn->btn->onClick.RemoveListener(_openBtnListener);
}

// ---- per frame --------------------------------------------------------------------------------------

void StorageViewLogic::OnUpdate() {
    if (NeedsRedraw())
        Redraw();
    // Runs after Redraw, which may have added cell views, so that new views get their background
    // in the same frame.
    DrawBackgrounds();
    // Everything NeedsRedraw looks at is brought up to date from here on. A new trigger has to be
    // added in both places, or the window would redraw on every frame once it fired.
    const StorageFeature& storage = *_storage;
    _openedCellsCount = storage.openedCellsCount;
    _moneyVisible = _shop ? _shop->moneyVisible : 0;
    _storageUnlocked = storage.isUnlocked;
    _previousEventHolderActiveState = storage.isEventInventoryActive;
    _storageItemsChanged = false;
    _toolsAmountChanged = false;
    _questsChanged = false;
    _refreshView = false;
}

bool StorageViewLogic::NeedsRedraw() const {
    const StorageFeature& storage = *_storage;
    return _storageItemsChanged || _toolsAmountChanged || _refreshView ||
           _openedCellsCount != storage.openedCellsCount || _moneyVisible != (_shop ? _shop->moneyVisible : 0) ||
           _storageUnlocked != storage.isUnlocked || _questsChanged ||
           _previousEventHolderActiveState != storage.isEventInventoryActive;
}

void StorageViewLogic::Redraw() {
    StorageFeature& storage = *_storage;
    // Has to be worked out before the next line overwrites the remembered count.
    const bool grew = _openedCellsCount < storage.openedCellsCount;
    _openedCellsCount = storage.openedCellsCount;
    Refs::StorageViewRefs* view = storage.view.Get();
    if (view) {
        // The opened cells are switched on as they are filled. For the event cells only the
        // contents are set, and whether the views themselves are active is left alone.
        FillCells(view->items, storage.storedItems, storage.openedCellsCount, true);
        FillCells(view->eventItems, storage.bonusStoredItems, StorageFeature::EventCellsCount, false);

        const int32_t opened = storage.openedCellsCount;
        // The buy cell sits right after the last opened one: with 7 cells open it is index 7, so
        // the list needs at least 8 views. Once the sheet plus the season pass cells are all open,
        // no buy cell is set up.
        if (opened < view->MaxCountSheet + storage.purchasedAdditionalCells) {
            while (static_cast<int32_t>(view->items.size()) <= opened && CreateCellView(view->items)) {
            }
            if (static_cast<int32_t>(view->items.size()) > opened && view->items[static_cast<size_t>(opened)]) {
                StorageItemRefs& buy = *view->items[static_cast<size_t>(opened)];
                // With no record, a click on the buy cell's item or info button does nothing.
                buy.data = nullptr;
                SetCellActive(buy, true);
                SetActive(buy.itemObj, false);
                SetActive(buy.buyCellObj, true);
                if (buy.costText)
                    buy.costText->text = std::to_string(storage.settings.CellCost(opened));
            }
        }
        // Surplus views are switched off and kept for later. With 7 cells open hiding starts at
        // index 8, past the buy cell; the lower bound of 0 keeps a negative start from wrapping to
        // a huge index.
        for (size_t i = static_cast<size_t>(std::max(opened + 1, 0)); i < view->items.size(); ++i)
            if (view->items[i])
                SetCellActive(*view->items[i], false);
    }
    DrawCheckMarks();
    if (storage.openBtn && storage.openBtn->btn)
        storage.openBtn->btn->SetInteractable(storage.isUnlocked);
    if (view && view->scroll) {
        view->scroll->vertical = storage.openedCellsCount >= view->minOpenedCellsCountForScroll;
        if (grew)
            ScrollTo(0.0f);
    }
}

void StorageViewLogic::FillCells(std::vector<platform::Ref<StorageItemRefs>>& cells,
                                 const StorageFeature::ItemList& records, int32_t places, bool switchOn) {
    // CreateCellView returns null when it cannot make a view, which ends the loop instead of
    // repeating it forever.
    while (static_cast<int32_t>(cells.size()) < places && CreateCellView(cells)) {
    }
    for (size_t i = 0; i < records.size(); ++i) {
        if (i >= cells.size() && !CreateCellView(cells))
            break;
        // Record i belongs to view i, so a missing view leaves its record undrawn and does not
        // shift the later ones.
        if (cells[i])
            DrawRecord(*cells[i], records[i], switchOn);
    }
    // Empties the places after the last record. The buy part is switched off because this view may
    // have been the buy cell: after a purchase with 5 cells open, index 5 becomes an ordinary
    // empty cell and Redraw then turns index 6 into the buy cell.
    for (size_t i = records.size(); static_cast<int32_t>(i) < places && i < cells.size(); ++i) {
        if (!cells[i])
            continue;
        cells[i]->data = nullptr;
        if (switchOn)
            SetCellActive(*cells[i], true);
        SetActive(cells[i]->itemObj, false);
        SetActive(cells[i]->buyCellObj, false);
    }
    // Raised once per list, so twice in a redraw. At the first one the event cells and the buy
    // cell have not been drawn yet.
    _storage->OnItemsViewsUpdated.Invoke();
}

void StorageViewLogic::DrawRecord(StorageItemRefs& cell, const StorageFeature::ItemDataPtr& record, bool switchOn) {
    // The click handlers read this pointer when clicked, so a view can change its record without
    // being bound again.
    cell.data = record;
    if (switchOn)
        SetCellActive(cell, true);
    SetActive(cell.itemObj, true);
    SetActive(cell.buyCellObj, false);
    if (!record)
        return;
    if (cell.itemImage && _items)
        cell.itemImage->sprite = _items->GetItemSprite(*record, false);
    if (cell.levelText)
        cell.levelText->text = std::to_string(record->typeAndLevel.level);
    const Quests::Views::EnumQuestItemMark mark = QuestMark(*record);
    const bool quest = mark == Quests::Views::EnumQuestItemMark::Green;
    const bool order = mark == Quests::Views::EnumQuestItemMark::Blue;
    SetActive(cell.readyGreenObj, quest);
    // The weekly dungeon's task items come with the dungeon.
    SetActive(cell.readyYellowObj, false);
    SetActive(cell.readyBlueObj, order);
    // The time left is kept in minutes and the text is made from seconds: 1.5 minutes are passed
    // on as 90.
    const bool cooling = record->cooldownTimeLeftInMinutes > 0.0f;
    SetActive(cell.cooldownObj, cooling);
    if (cooling && cell.cooldownText && _items)
        cell.cooldownText->text = _items->SecondsToString(record->cooldownTimeLeftInMinutes * 60.0f, false, false);
}

void StorageViewLogic::DrawCheckMarks() {
    StorageFeature& storage = *_storage;
    if (!storage.openBtn)
        return;
    bool quest = false;
    bool order = false;
    for (const auto& item : storage.Items()) {
        if (!item)
            continue;
        const Quests::Views::EnumQuestItemMark mark = QuestMark(*item);
        quest = quest || mark == Quests::Views::EnumQuestItemMark::Green;
        order = order || mark == Quests::Views::EnumQuestItemMark::Blue;
    }
    SetActive(storage.openBtn->greenCheckMark, quest);
    SetActive(storage.openBtn->yellowCheckMark, false);
    // Different items can set both flags, and the quest mark then wins: one item wanted by a quest
    // and another by a daily order show only the green mark.
    SetActive(storage.openBtn->blueCheckMark, order && !quest);
}

void StorageViewLogic::DrawBackgrounds() {
    const StorageFeature& storage = *_storage;
    const Refs::StorageViewRefs* view = storage.view.Get();
    if (!view)
        return;
    const GameEvents::Data::EnumGameEventType type =
        _gameEvents ? _gameEvents->RunningOrLastEventType() : GameEvents::Data::EnumGameEventType::None;
    const std::string& opened = storage.resourcesSettings.GetCellSprite(GameEvents::Data::EnumGameEventType::None);
    const std::string& event = type == GameEvents::Data::EnumGameEventType::None
                                   ? opened
                                   : storage.resourcesSettings.GetCellSprite(type);
    // The view counts are part of the comparison because a newly created view still needs its
    // picture, even when the event and the sprites are the same.
    if (_painted.view == view && _painted.cells == view->items.size() &&
        _painted.eventCells == view->eventItems.size() && _painted.type == type && _painted.opened == opened &&
        _painted.event == event)
        return;
    _painted = {view, view->items.size(), view->eventItems.size(), type, opened, event};
    auto paint = [](StorageItemRefs* cell, const std::string& sprite) {
        // An empty name means no background is set for the kind, and the cell then keeps the
        // picture it has.
        if (cell && cell->bgImage && !sprite.empty() && cell->bgImage->sprite != sprite)
            cell->bgImage->sprite = sprite;
    };
    for (const auto& cell : view->items)
        paint(cell.Get(), opened);
    // With no event to take a picture from, the event cells keep their current background.
    if (type == GameEvents::Data::EnumGameEventType::None)
        return;
    for (const auto& cell : view->eventItems)
        paint(cell.Get(), event);
}

Quests::Views::EnumQuestItemMark StorageViewLogic::QuestMark(const ItemData& item) const {
    // The board's item markers follow the same rule.
    if (!_quests || item.needRepair)
        return Quests::Views::EnumQuestItemMark::None;
    return _quests->QuestMarkOf(item.typeAndLevel);
}

// The new view is appended, so callers that need index n keep calling until the list is longer
// than n. Null means the window, its prefab or its content area is missing, or that no view was
// made.
StorageItemRefs* StorageViewLogic::CreateCellView(std::vector<platform::Ref<StorageItemRefs>>& cells) {
    Refs::StorageViewRefs* view = _storage->view.Get();
    if (!view || !view->PrefabsItems || !view->contentRect)
        return nullptr;
    StorageItemRefs* cell = view->PrefabsItems(*view->contentRect);
    if (!cell)
        return nullptr;
    cells.emplace_back(cell);
    BindInfoButton(*cell);
    BindCell(*cell);
    return cell;
}

void StorageViewLogic::BindCell(StorageItemRefs& cell) {
    platform::Ref<StorageItemRefs> held(&cell);
    if (cell.itemBtn)
        cell.itemBtn->onClick.AddListener([this, held] {
            if (held)
                Release(*held);
        });
    // Bound on ordinary cells too, since any view can become the buy cell as the count grows.
    if (cell.buyBtn)
        cell.buyBtn->onClick.AddListener([this] { BuyCell(); });
}

void StorageViewLogic::BindInfoButton(StorageItemRefs& cell) {
    if (!cell.infoBtn)
        return;
    platform::Ref<StorageItemRefs> held(&cell);
    cell.infoBtn->onClick.AddListener([this, held] {
        if (held && held->data && _itemInfo)
            _itemInfo->ShowItemInfo(held->data->typeAndLevel, ItemInfo::Data::EnumSource::Storage,
                                    ItemInfo::Data::EnumItemInfoPage::None, held->collectableSpawnZone.Get());
    });
}

// ---- opening, releasing, buying -----------------------------------------------------------------------

float StorageViewLogic::ScrollTarget(int32_t openedCellsCount, int32_t storedItemsCount,
                                     Common::Vec2Int scrollOffsets) {
    // The extra cell stands for the buy cell in the opened count and for the first free cell in
    // the stored count. 29 opened cells make 30 / 5 = 6 rows; 12 stored items make 13 / 5 = 2.6,
    // rounded up to row 3. The division must be in floats, or the fraction would be lost before
    // rounding up.
    auto rowsFor = [](int32_t cells) {
        return std::min(MaxRows, static_cast<int32_t>(std::ceil((cells + 1) / static_cast<float>(CellsPerRow))));
    };
    const int32_t rows = rowsFor(openedCellsCount);
    const int32_t row = rowsFor(storedItemsCount);
    const int32_t x = scrollOffsets.x;
    const int32_t y = scrollOffsets.y;
    if (row <= x)
        return 1.0f;
    if (row >= rows - y)
        return 0.0f;
    // Here x < row < rows - y holds, so the divisor is at least 2. With 6 rows, row 3 and offsets
    // of 1 and 1 the result is 1 - 2 / 4 = 0.5, halfway down.
    const float target = 1.0f - static_cast<float>(row - x) / static_cast<float>(rows - x - y);
    return std::clamp(target, 0.0f, 1.0f);
}

void StorageViewLogic::ShowView() {
    const StorageFeature& storage = *_storage;
    if (_views)
        _views->SetActive(Views::Data::EnumView::Storage, true);
    ScrollTo(ScrollTarget(storage.openedCellsCount, static_cast<int32_t>(storage.storedItems.size()),
                          storage.settings.scrollOffsets));
    // Forces a redraw at the next update even if nothing compared has changed. Cooldown texts
    // depend on this, as the passing of time alone triggers no redraw.
    _refreshView = true;
}

void StorageViewLogic::Release(StorageItemRefs& cell) {
    // A copy of the pointer, so the steps below keep working on the same record even if the cell
    // is given another one meanwhile.
    const StorageFeature::ItemDataPtr record = cell.data;
    if (!record || !_items)
        return;
    // The free cell is looked up before anything is removed, so with a full board the item simply
    // stays in the inventory.
    Items::Refs::CellRefs* free = _items->GetFreeCell(record->field);
    if (!free)
        return;
    record->position = free->position;
    // The cell keeps its record until the next redraw, so a second click can arrive with an item
    // already taken out. The removal then fails and the item is not spawned twice.
    if (!_storage->RemoveItem(record))
        return;
    _items->AddItemInSpawnOrder(
        std::make_shared<Items::Data::ItemSpawnData>(record, Items::Data::EnumItemSpawnReason::Storage, 0.0f));
    PlaySound(Audio::Data::EnumSound::ItemFromStorage);
}

void StorageViewLogic::BuyCell() {
    if (!_shop)
        return;
    const int32_t opened = _storage->openedCellsCount;
    const int32_t price = _storage->settings.CellCost(opened);
    // The amount is negative because coins are spent. With 5 cells open and a price of 50 this is
    // "cell_5" for -50, and whether the coins suffice is passed along. The cell itself is opened
    // only when the completed transaction comes back.
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        "cell_" + std::to_string(opened), Shop::Data::EnumCurrencyChangeCategory::BuyCellAtStorage,
        Shop::Data::EnumCurrencyType::Coins, -price, _shop->money >= price, false);
    _shop->CreateTransaction(transaction);
}

void StorageViewLogic::OnTransactionComplete(const Shop::Data::CurrencyTransactionPtr& transaction) {
    // The wallet reports other transactions through the same event, so only successful cell
    // purchases may pass.
    if (!transaction || !transaction->success ||
        transaction->category != Shop::Data::EnumCurrencyChangeCategory::BuyCellAtStorage)
        return;
    // The next update notices the larger count, draws the new cell and scrolls down. The count is
    // raised before OnCellUnlocked so that its listeners already read the new value.
    _storage->openedCellsCount += 1;
    PlaySound(Audio::Data::EnumSound::BuyStorageCell);
    _storage->OnCellUnlocked.Invoke();
}

// ---- helpers ----------------------------------------------------------------------------------------

int32_t StorageViewLogic::PlayerLevel() const {
    // Without the experience wallet the level is 0, which keeps the inventory locked.
    return _experience ? _experience->playerLevel : 0;
}

void StorageViewLogic::PlaySound(Audio::Data::EnumSound sound) {
    if (_audio)
        _audio->soundsToPlay.push_back({sound, 1.0f});
}

void StorageViewLogic::ScrollTo(float target) {
    Refs::StorageViewRefs* view = _storage->view.Get();
    if (!view || !view->scroll)
        return;
    // A scroll still running is stopped first, otherwise two tweens would move the same position
    // towards different targets.
    platform::tween::Tweens::Kill(*view->scroll);
    platform::tween::Tweens::VerticalNormalizedPosition(*view->scroll, target,
                                                        _storage->settings.newCellOpenedScrollTime);
}

} // namespace Storage
