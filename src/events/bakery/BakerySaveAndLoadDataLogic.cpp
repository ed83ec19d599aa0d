/*
 * Carries the bakery's state between the facade and the save record, driven by three events of the
 * save system. SaveData copies the facade's fields into the record, and LoadData puts them back,
 * bounding the values that serve as indexes or counts. FixData answers the all-loaded event and
 * derives the known item levels from the appliance levels in the facade, so it relies on LoadData
 * having restored them. Both load handlers do nothing when their event reports false.
 */
#include "events/bakery/BakerySaveAndLoadDataLogic.h"

#include "events/bakery/BakeryStoredData.h"

#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"

#include "platform/core/Log.h"

#include <limits>
#include <memory>

namespace Bakery {

using Data::EnumBakeryState;

// The handlers use _saveAndLoadData and _bakery unchecked, which holds because nothing is
// subscribed unless both were found.
void BakerySaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoadData || !_bakery)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
    _onAllDataLoaded = _saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool complete) { FixData(complete); });
}

void BakerySaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
    _onAllDataLoaded.Disconnect();
}

void BakerySaveAndLoadDataLogic::SaveData() {
    BakeryFeature& bakery = *_bakery;
    // Once the finished state has been written, later saves in that state leave the record as it
    // is.
    if (_isSavedAfterComplete && bakery.state == EnumBakeryState::Finished)
        return;
    if (!_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->bakery;
    if (!record)
        record = std::make_shared<Data::BakeryStoredData>();
    record->tasks.clear();
    // Only open orders are stored, as copies, so later changes to an order don't reach the record.
    // Handed-in orders survive only in the totals.
    for (const BakeryFeature::TaskPtr& task : bakery.TasksInProgress())
        record->tasks.push_back(*task);
    record->state = bakery.state;
    record->startTicks = bakery.startTicks;
    record->menuLevel = bakery.menuLevel;
    record->itemsLevelsData = bakery.itemsLevelsData;
    record->totalTasksGeneratedCount = bakery.totalTasksGeneratedCount;
    record->totalCompleteTasksCount = bakery.totalCompleteTasksCount;
    record->completeRewards = bakery.CompletedRewards();
    record->nextReward = bakery.NextReward();
    record->stars = bakery.Stars();
    record->currentStaticTask = bakery.currentStaticTask;
    record->bakeryElfPurchasesCount = bakery.bakeryElfPurchaseCount;
    record->isBakeryElfFirstPurchaseComplete = bakery.isBakeryElfFirstPurchaseComplete;
    record->eventFinishDate = bakery.eventFinishDate;
    // Set after the whole record is written; a save that returned early for lack of data leaves it
    // unset, and the next one tries again.
    if (bakery.state == EnumBakeryState::Finished)
        _isSavedAfterComplete = true;
}

void BakerySaveAndLoadDataLogic::LoadData(bool complete) {
    if (!complete || !_saveAndLoadData->data || !_saveAndLoadData->data->bakery)
        return;
    // Works on a copy, so the corrections below don't alter the loaded record.
    Data::BakeryStoredData record = *_saveAndLoadData->data->bakery;
    BakeryFeature& bakery = *_bakery;
    constexpr int32_t Most = SaveAndLoadData::MaxSavedCount;
    // An empty list is not applied, so the facade keeps the orders it has.
    if (!record.tasks.empty()) {
        BakeryFeature::Tasks tasks;
        for (const Data::MenuTaskData& task : record.tasks)
            tasks.push_back(std::make_shared<Data::MenuTaskData>(task));
        bakery.SetTasks(std::move(tasks));
    }
    // Relies on None and Finished being the lowest and highest states; a state declared outside
    // them would be read as None.
    if (record.state < EnumBakeryState::None || record.state > EnumBakeryState::Finished) {
        platform::Log::Error(
            "Bakery save: unknown state " + std::to_string(static_cast<int>(record.state)) + ", read as None", this);
        record.state = EnumBakeryState::None;
    }
    // Set before the start, menu level, counters and stars, so code run by this call still sees
    // their earlier values.
    bakery.SetEventState(record.state);
    bakery.startTicks = record.startTicks;
    // A menu level is an index into the menus.
    SaveAndLoadData::ClampSavedValue(record.menuLevel, 0, static_cast<int32_t>(bakery.settings.menus.size()),
                                     "bakery.menuLevel", this);
    bakery.menuLevel = record.menuLevel;
    if (!record.itemsLevelsData.empty())
        bakery.itemsLevelsData = record.itemsLevelsData;
    // The order maker casts this total to size_t to index the start orders; a negative one would
    // become huge and skip them all.
    SaveAndLoadData::ClampSavedValue(record.totalTasksGeneratedCount, 0, Most, "bakery.totalTasksGeneratedCount", this);
    SaveAndLoadData::ClampSavedValue(record.totalCompleteTasksCount, 0, Most, "bakery.totalCompleteTasksCount", this);
    bakery.totalTasksGeneratedCount = record.totalTasksGeneratedCount;
    bakery.totalCompleteTasksCount = record.totalCompleteTasksCount;
    if (!record.completeRewards.empty())
        bakery.SetCompletedRewards(record.completeRewards);
    bakery.SetNextReward(record.nextReward);
    bakery.SetStars(record.stars);
    bakery.SetStarsVisible(record.stars);
    // The sequence's length is not known here; the order maker restarts at 0 when the position
    // lies past its end.
    SaveAndLoadData::ClampSavedValue(record.currentStaticTask, 0, Most, "bakery.currentStaticTask", this);
    bakery.currentStaticTask = record.currentStaticTask;
    bakery.bakeryElfPurchaseCount = record.bakeryElfPurchasesCount;
    bakery.isBakeryElfFirstPurchaseComplete = record.isBakeryElfFirstPurchaseComplete;
    bakery.eventFinishDate = record.eventFinishDate;
}

void BakerySaveAndLoadDataLogic::FixData(bool complete) {
    if (!complete || !_items)
        return;
    for (const Data::BakeryItemLevelData& entry : _bakery->itemsLevelsData) {
        // Nothing bought yet: nothing to make known (the level lists always hold every tracked type).
        if (entry.level <= 0)
            continue;
        std::shared_ptr<Items::Data::ItemMetaData> meta;
        for (const auto& known : _items->itemsMetaDatas)
            if (known && known->type == entry.itemType) {
                meta = known;
                break;
            }
        // A type without metadata gets a new entry, so its known level has somewhere to go.
        if (!meta) {
            meta = std::make_shared<Items::Data::ItemMetaData>(entry.itemType);
            _items->itemsMetaDatas.push_back(meta);
        }
        // Bakery levels count from 0 and known levels from 1, so a stored level of 2 makes level 3
        // the highest known. The value replaces whatever the entry held.
        meta->maxKnownLevel = entry.level + 1;
    }
}

} // namespace Bakery
