#include "items/logic/ItemsSaveAndLoadDataLogic.h"

#include "items/gifts/ServerItemRecords.h"
#include "items/logic/ItemsClock.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"

#include "core/cloud/PlayFabUserDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"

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

void ItemsSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
    // A loaded item counts as placed once the board has shown it, whatever happens to it before the next
    // save (an item eaten, merged or sold at once would otherwise be kept as never placed and come back).
    if (_items)
        _onItemSpawned = _items->OnAfterItemSpawned.Subscribe([this](Refs::ItemRefs* view) {
            if (view && view->data && !_neverPlaced.empty())
                std::erase(_neverPlaced, view->data);
        });
    _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool complete) {
        FixData(complete);
        ApplyUnsavedGifts();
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

void ItemsSaveAndLoadDataLogic::RefreshItemsDataBuffer() {
    const ItemsFeature& items = *_items;
    _itemsDataBuffer.clear();
    auto saved = [this](EnumField field) { return field == EnumField::Main || IsActiveEventField(field); };
    auto add = [this](const std::shared_ptr<ItemData>& data) {
        if (std::find(_itemsDataBuffer.begin(), _itemsDataBuffer.end(), data) == _itemsDataBuffer.end())
            _itemsDataBuffer.push_back(data);
    };
    for (const Refs::ItemRefs* view : *items.items)
        if (view && !view->IsDestroyed() && view->data && !view->needToDestroy && saved(view->data->field))
            add(view->data);
    for (const auto& request : items.itemsToSpawn)
        if (request && request->data && saved(request->data->field))
            add(request->data);

    KeepItemsNeverPlaced(add);

    const auto& before = _saveAndLoad->data->items;
    for (EnumField field : items.AllFields()) {
        if (field == EnumField::Main || !IsActiveEventField(field) || !items.GetItems(field).empty() || !before)
            continue;
        for (const auto& data : before->items)
            if (data && data->field == field)
                add(data);
    }
}

void ItemsSaveAndLoadDataLogic::KeepItemsNeverPlaced(const std::function<void(const std::shared_ptr<ItemData>&)>& add) {
    // A saved item the board could not place (its board or cell missing from the packaged settings, no free
    // cell) stays in the save as it was, so nothing the player made is gone once the settings are mended.
    // An item that has been on the board once follows the board from then on.
    const ItemsFeature& items = *_items;
    const auto onTheBoard = [&items](const std::shared_ptr<ItemData>& data) {
        for (const Refs::ItemRefs* view : *items.items)
            if (view && view->data == data)
                return true;
        for (const auto& request : items.itemsToSpawn)
            if (request && request->data == data)
                return true;
        return false;
    };
    std::erase_if(_neverPlaced, [&](const std::shared_ptr<ItemData>& data) { return !data || onTheBoard(data); });
    for (const auto& data : _neverPlaced)
        add(data);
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
    if (root.quests && !root.quests->itemsInChest.empty()) {
        record.itemsInChests.clear();
        for (const Data::ItemTypeAndLevel& item : root.quests->itemsInChest)
            record.itemsInChests.emplace_back(item, EnumField::Main);
        root.quests->itemsInChest.clear();
    }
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
    // A gift asked for without an answer goes first: the key may no longer show what it took.
    const PendingItemGifts kept = ReadKeptGifts();
    const auto unconfirmed =
        std::find_if(kept.gifts.begin(), kept.gifts.end(), [](const PendingItemGift& g) { return !g.Confirmed(); });
    if (unconfirmed != kept.gifts.end()) {
        platform::Log::Info(
            fmt::format("Asking the server again for gift claim {0}, whose answer never came", unconfirmed->claim),
            this);
        SendClaim(*unconfirmed);
        return false;
    }
    PlayFab::PlayFabUserDataFeature* userData = _playFab ? _playFab->UserData.Get() : nullptr;
    const PlayFab::UserDataMap* data = userData ? userData->GetUserDataFromServer() : nullptr;
    const auto found = data ? data->find(ServerItemRecords::BoxKey) : PlayFab::UserDataMap::const_iterator();
    // Nothing given: look again later, without writing anything to the server.
    if (!data || found == data->end() || found->second.empty())
        return true;
    ConsumeBox(found->second);
    return false;
}

void ItemsSaveAndLoadDataLogic::ConsumeBox(const std::string& value) {
    // On the device before the server is asked: if the game dies before the answer, the next start asks
    // again under the same claim instead of losing what the server took.
    PendingItemGifts kept = ReadKeptGifts();
    const PendingItemGift gift{0, value, platform::NewRequestId()};
    kept.gifts.push_back(gift);
    KeepGifts(kept);
    SendClaim(gift);
}

void ItemsSaveAndLoadDataLogic::SendClaim(const PendingItemGift& gift) {
    PlayFab::PlayFabUserDataFeature* userData = _playFab ? _playFab->UserData.Get() : nullptr;
    if (!userData)
        return;
    const platform::Ref<ItemsSaveAndLoadDataLogic> self(this);
    userData->ConsumeServerGrant(ServerItemRecords::BoxKey, gift.records, gift.claim,
                                 [self, gift](PlayFab::EnumPlayFabRequestResult result) {
                                     ItemsSaveAndLoadDataLogic* logic = self.Get();
                                     if (!logic)
                                         return;
                                     if (result == PlayFab::EnumPlayFabRequestResult::Failed) {
                                         // Maybe taken, maybe not: the same claim again once the connection is back.
                                         if (logic->_internet)
                                             logic->_internet->AddReconnectListener([self, gift] {
                                                 if (ItemsSaveAndLoadDataLogic* again = self.Get())
                                                     again->SendClaim(gift);
                                             });
                                         return;
                                     }
                                     if (result == PlayFab::EnumPlayFabRequestResult::Completed)
                                         logic->ApplyGift(gift.claim);
                                     else if (result == PlayFab::EnumPlayFabRequestResult::CompletedWithoutResult)
                                         logic->DropGift(gift.claim);
                                     logic->StartRoutine(logic->RecallDataLoadingFromBox());
                                 });
}

void ItemsSaveAndLoadDataLogic::ApplyGift(const std::string& claim) {
    PendingItemGifts kept = ReadKeptGifts();
    const auto gift =
        std::find_if(kept.gifts.begin(), kept.gifts.end(), [&](const PendingItemGift& g) { return g.claim == claim; });
    if (gift == kept.gifts.end() || gift->Confirmed()) {
        // A late repeat of an answer already followed: the gift is in the chest already.
        platform::Log::Warning(fmt::format("Server gift claim {0} was answered again; it is given once", claim), this);
        return;
    }
    int32_t last = _boxGiftsApplied;
    for (const PendingItemGift& g : kept.gifts)
        last = std::max(last, g.id);
    // Never 0, which marks a gift still waiting for the server, even after a damaged saved counter; it stops
    // at its end rather than wrap.
    last = std::max(last, 0);
    gift->id = last < std::numeric_limits<int32_t>::max() ? last + 1 : last;
    const PendingItemGift applied = *gift;
    // Confirmed on the device before it goes into the chest: if the game dies before a save holds it, the
    // next start puts it there from here.
    KeepGifts(kept);
    AddItemsInBox(applied.records);
    _boxGiftsApplied = applied.id;
    if (_saveAndLoad)
        _saveAndLoad->SaveData(true);
}

void ItemsSaveAndLoadDataLogic::DropGift(const std::string& claim) {
    PendingItemGifts kept = ReadKeptGifts();
    const size_t dropped =
        std::erase_if(kept.gifts, [&](const PendingItemGift& g) { return !g.Confirmed() && g.claim == claim; });
    if (dropped == 0)
        return;
    platform::Log::Info(
        fmt::format("Server gift claim {0} took nothing: the server no longer holds those records", claim), this);
    KeepGifts(kept);
}

void ItemsSaveAndLoadDataLogic::ApplyUnsavedGifts() {
    PendingItemGifts kept = ReadKeptGifts();
    if (kept.gifts.empty())
        return;
    // What the loaded board holds is done with; gifts still waiting for the server's answer stay.
    std::erase_if(kept.gifts, [this](const PendingItemGift& g) { return g.Confirmed() && g.id <= _boxGiftsApplied; });
    KeepGifts(kept);
    bool applied = false;
    for (const PendingItemGift& gift : kept.gifts) {
        if (!gift.Confirmed())
            continue;
        platform::Log::Info(fmt::format("Giving server gift {0}, which the saved game does not hold yet", gift.id),
                            this);
        AddItemsInBox(gift.records);
        _boxGiftsApplied = std::max(_boxGiftsApplied, gift.id);
        applied = true;
    }
    if (applied && _saveAndLoad)
        _saveAndLoad->SaveData(true);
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

PendingItemGifts ItemsSaveAndLoadDataLogic::ReadKeptGifts() {
    PendingItemGifts kept;
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    const std::string text = prefs.GetString(ServerItemRecords::PendingGiftKey);
    if (text.empty())
        return kept;
    std::string error;
    if (!platform::json::FromJson(text, kept, &error)) {
        platform::Log::Error("The server gifts kept on the device are unreadable and were set aside: " + error, this);
        prefs.SetString(std::string(ServerItemRecords::PendingGiftKey) + "_corrupt", text);
        prefs.DeleteKey(ServerItemRecords::PendingGiftKey);
        prefs.Save();
        return {};
    }
    return kept;
}

void ItemsSaveAndLoadDataLogic::KeepGifts(const PendingItemGifts& kept) {
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    prefs.SetString(ServerItemRecords::PendingGiftKey, platform::json::ToPlainJson(kept));
    prefs.Save();
}

} // namespace Items::Logic
