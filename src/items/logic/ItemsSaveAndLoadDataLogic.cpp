#include "items/logic/ItemsSaveAndLoadDataLogic.h"

#include "items/gifts/ServerItemRecords.h"
#include "items/logic/ItemsClock.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"

#include "core/cloud/PlayFabUserDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"
#include "items/data/ItemsStoredData.h"
#include "items/storage/StorageStoredData.h"

#include "common/Yield.h"
#include "platform/cloud/CloudCredentials.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace Items::Logic {

using Data::EnumField;
using Data::ItemData;

ItemsSaveAndLoadDataLogic::ItemsSaveAndLoadDataLogic()
    : _gifts({ServerItemRecords::BoxKey, ServerItemRecords::PendingGiftKey, "gifts", "gift"}, *this, *this) {}

void ItemsSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
    // A loaded item counts as placed once the board has shown it, whatever happens to it before the next
    // save (an item eaten, merged or sold at once would otherwise be kept as never placed and come back).
    if (_items)
        _onItemSpawned = _items->OnAfterItemSpawned.Subscribe([this](const Data::BoardItem& item) {
            if (item.data && !_neverPlaced.empty())
                std::erase(_neverPlaced, item.data);
        });
    _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool complete) {
        FixData(complete);
        _gifts.ApplyUnsaved();
        StartRoutine(LoadDataFromPlayFabBoxRoutine());
    });
}

void ItemsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
    _onAllDataLoaded.Disconnect();
    _onItemSpawned.Disconnect();
}

void ItemsSaveAndLoadDataLogic::SaveData() {
    if (!_items || !_saveAndLoad->data || !_items->isItemsSpawnedAtGameStart)
        return;
    auto& record = _saveAndLoad->data->items;
    if (!record)
        record = std::make_shared<Data::ItemsStoredData>();
    RefreshItemsDataBuffer();
    record->items = _itemsDataBuffer;
    record->itemsMetaDatas = _items->itemsMetaDatas;
    record->itemsInChests = *_items->itemsInChests;
    record->boxGiftsApplied = _boxGiftsApplied;
}

bool ItemsSaveAndLoadDataLogic::IsActiveEventField(EnumField field) const {
    return _gameEvents && _gameEvents->IsActiveEventField(field);
}

void ItemsSaveAndLoadDataLogic::RefreshItemsDataBuffer() {
    const ItemsFeature& items = *_items;
    _itemsDataBuffer.clear();
    auto saved = [this](EnumField field) { return field == EnumField::Main || IsActiveEventField(field); };
    for (const Refs::ItemRefs* view : *items.items)
        if (view && !view->IsDestroyed() && view->record->data && !view->record->needToDestroy && saved(view->record->data->field))
            _itemsDataBuffer.push_back(view->record->data);
    for (const auto& request : items.itemsToSpawn)
        if (request && request->data && saved(request->data->field))
            _itemsDataBuffer.push_back(request->data);

    KeepItemsNeverPlaced();

    const auto& before = _saveAndLoad->data->items;
    for (EnumField field : items.AllFields()) {
        if (field == EnumField::Main || !IsActiveEventField(field) || !items.GetRecords(field).empty() || !before)
            continue;
        for (const auto& data : before->items)
            if (data && data->field == field)
                _itemsDataBuffer.push_back(data);
    }
    DropRepeatsFromBuffer();
}

void ItemsSaveAndLoadDataLogic::DropRepeatsFromBuffer() {
    _sortedItems.clear();
    for (size_t i = 0; i < _itemsDataBuffer.size(); ++i)
        _sortedItems.emplace_back(_itemsDataBuffer[i].get(), i);
    // By address, then by place: the first of each run of repeats is the one that keeps its place.
    std::sort(_sortedItems.begin(), _sortedItems.end());
    bool repeats = false;
    for (size_t i = 1; i < _sortedItems.size(); ++i)
        if (_sortedItems[i].first == _sortedItems[i - 1].first) {
            _itemsDataBuffer[_sortedItems[i].second] = nullptr;
            repeats = true;
        }
    if (repeats)
        std::erase(_itemsDataBuffer, nullptr);
}

void ItemsSaveAndLoadDataLogic::KeepItemsNeverPlaced() {
    // A saved item the board could not place (its board or cell missing from the packaged settings, no free
    // cell) stays in the save as it was, so nothing the player made is gone once the settings are mended.
    // An item that has been on the board once follows the board from then on.
    const ItemsFeature& items = *_items;
    if (!_neverPlaced.empty()) {
        // What is on a board or on its way to one, by address, searched once per never-placed item.
        _sortedItems.clear();
        for (const Data::BoardItem& item : BoardRecords(*items.items))
            _sortedItems.emplace_back(item.data.get(), 0);
        for (const auto& request : items.itemsToSpawn)
            if (request)
                _sortedItems.emplace_back(request->data.get(), 0);
        std::sort(_sortedItems.begin(), _sortedItems.end());
        const auto onTheBoard = [this](const std::shared_ptr<ItemData>& data) {
            const auto found = std::lower_bound(_sortedItems.begin(), _sortedItems.end(),
                                                std::pair<const ItemData*, size_t>(data.get(), 0));
            return found != _sortedItems.end() && found->first == data.get();
        };
        // The items of an event's board wait for that board to be shown: they are not lost, the save keeps
        // them while the event runs (RefreshItemsDataBuffer), and they go with the event once it is over.
        const std::vector<EnumField>& boards = items.AllFields();
        const auto waitsForItsBoard = [&boards](const std::shared_ptr<ItemData>& data) {
            return data->field != EnumField::Main && std::find(boards.begin(), boards.end(), data->field) != boards.end();
        };
        std::erase_if(_neverPlaced, [&](const std::shared_ptr<ItemData>& data) {
            return !data || onTheBoard(data) || waitsForItsBoard(data);
        });
        _itemsDataBuffer.insert(_itemsDataBuffer.end(), _neverPlaced.begin(), _neverPlaced.end());
    }
    if (_neverPlaced.size() != _loggedNeverPlaced) {
        _loggedNeverPlaced = _neverPlaced.size();
        if (_loggedNeverPlaced)
            platform::Log::Error(fmt::format("{0} saved items could not be placed on their board; they are kept in "
                                             "the save as they are",
                                             _loggedNeverPlaced),
                                 this);
    }
}

void ItemsSaveAndLoadDataLogic::LoadData(bool isComplete) {
    if (!isComplete || !_items || !_saveAndLoad->data)
        return;
    SaveAndLoadData::Data::StoredData& root = *_saveAndLoad->data;
    if (!root.items)
        root.items = std::make_shared<Data::ItemsStoredData>();
    Data::ItemsStoredData& record = *root.items;
    _boxGiftsApplied = record.boxGiftsApplied;
    for (const auto& item : record.items)
        if (item && item->lastUseTicks == 0 && item->lastGivenFirstItemTicks != 0) {
            item->lastUseTicks = item->lastGivenFirstItemTicks;
            item->lastGivenFirstItemTicks = 0;
        }
    _neverPlaced = record.items;
    _items->itemsMetaDatas = record.itemsMetaDatas;
    _items->itemsInChests = std::make_shared<const std::vector<Data::ItemInChestData>>(record.itemsInChests);
}

void ItemsSaveAndLoadDataLogic::FixData(bool isComplete) {
    if (!isComplete || !_items || !_saveAndLoad->data || !_saveAndLoad->data->items ||
        _saveAndLoad->data->items->items.empty())
        return;
    SaveAndLoadData::Data::StoredData& root = *_saveAndLoad->data;
    const int32_t playerLevel = _experience ? _experience->playerLevel : 1;
    for (const auto& item : root.items->items)
        if (item)
            FixItem(*item, playerLevel);
    if (root.storage)
        for (const auto& item : root.storage->items)
            if (item)
                FixItem(*item, playerLevel);
    for (const auto& meta : root.items->itemsMetaDatas)
        if (meta)
            meta->maxKnownLevel = std::max(meta->maxKnownLevel, meta->maxSpawnedLevel);
}

void ItemsSaveAndLoadDataLogic::FixItem(ItemData& item, int32_t playerLevel) const {
    // Stock counts are added together and counted down from: each is kept where that cannot overflow.
    using SaveAndLoadData::ClampSavedValue;
    using SaveAndLoadData::MaxSavedCount;
    ClampSavedValue(item.storedCreditItemsCountLeft, -MaxSavedCount, MaxSavedCount, "items.storedCreditItemsCountLeft",
                    this);
    ClampSavedValue(item.storedBalanceItemsCountLeft, -MaxSavedCount, MaxSavedCount,
                    "items.storedBalanceItemsCountLeft", this);
    ClampSavedValue(item.storedItemsCountLeft, -MaxSavedCount, MaxSavedCount, "items.storedItemsCountLeft", this);
    for (int32_t& count : item.givenItemsCount)
        ClampSavedValue(count, 0, MaxSavedCount, "items.givenItemsCount", this);
    // Moments that have passed: one far ahead of the clock would keep a generator resting for that long.
    const int64_t now = ItemsClock::Now(_time.Get());
    SaveAndLoadData::ClampSavedPastTicks(item.lastUseTicks, now, "items.lastUseTicks", this);
    SaveAndLoadData::ClampSavedPastTicks(item.lastEmptyfiedTicks, now, "items.lastEmptyfiedTicks", this);
    SaveAndLoadData::ClampSavedPastTicks(item.lastAutoGenerationTicks, now, "items.lastAutoGenerationTicks", this);
    const int64_t given = std::accumulate(item.givenItemsCount.begin(), item.givenItemsCount.end(), int64_t{0});
    if (given != 0 && item.openedAtPlayerLevel == 0)
        item.openedAtPlayerLevel = playerLevel;
    if (item.field == EnumField::None)
        item.field = EnumField::Main;
    if (item.storedItemsCountLeft != 0) {
        item.storedCreditItemsCountLeft = item.storedItemsCountLeft;
        item.storedItemsCountLeft = 0;
        item.storedBalanceItemsCountLeft = 0;
    }
    const Settings::StoredItemsSettings* table = _items->GetStoredSettings(item.typeAndLevel);
    if (table && table->itemsCountAtQuantityGroup.size() != item.givenItemsCount.size()) {
        item.givenItemsCount.resize(table->itemsCountAtQuantityGroup.size(), 0);
        item.storedCreditItemsCountLeft = table->FirstCreditQuantity();
    }
}

// --- server gifts ---

platform::Routine ItemsSaveAndLoadDataLogic::LoadDataFromPlayFabBoxRoutine() {
    while (!_playFab || _playFab->Status() != PlayFab::PlayFabStatus::Initialized || !_playFab->IsDataEditEnabled())
        co_yield nullptr;
    while (LoadDataFromPlayFabBox())
        co_yield Utils::Yield::WaitForSeconds(RecallDelay);
}

// The same routine keeps looking while the key stays empty (not a new one every RecallDelay seconds).
platform::Routine ItemsSaveAndLoadDataLogic::RecallDataLoadingFromBox() {
    do
        co_yield Utils::Yield::WaitForSeconds(RecallDelay);
    while (LoadDataFromPlayFabBox());
}

bool ItemsSaveAndLoadDataLogic::LoadDataFromPlayFabBox() {
    return _gifts.Look(_playFab.Get(), _internet.Get());
}

void ItemsSaveAndLoadDataLogic::ApplyGrant(const std::string& records, int32_t id) {
    AddItemsInBox(records);
    _boxGiftsApplied = id;
    if (_saveAndLoad)
        _saveAndLoad->SaveData(true);
}

void ItemsSaveAndLoadDataLogic::GrantAnswered() {
    StartRoutine(RecallDataLoadingFromBox());
}

void ItemsSaveAndLoadDataLogic::AddItemsInBox(const std::string& records) {
    if (!_items)
        return;
    const std::vector<Data::ItemInChestData> gifts = ServerItemRecords::ToChestItems(records, _items->settings);
    if (gifts.empty())
        return;
    auto chests = std::make_shared<std::vector<Data::ItemInChestData>>(
        _items->itemsInChests ? *_items->itemsInChests : std::vector<Data::ItemInChestData>{});
    chests->insert(chests->end(), gifts.begin(), gifts.end());
    // Shown at once, without a fly-in: the chest button shows the gift at its next update.
    _items->itemsInChests = chests;
    _items->itemsInChestsVisible = chests;
}

} // namespace Items::Logic
