/*
 * Copies the quests' state between the facade and the save's quests record, one way on OnLoad and
 * the other on OnSave. A single list of field pairs serves both directions, so a field added there
 * is loaded and saved alike. The per-type counters are a map in the facade but two parallel arrays
 * in the record, so both directions convert them by hand after the pairs. Loading also limits
 * three counts.
 */
#include "meta/quests/QuestsSaveAndLoadDataLogic.h"

#include "meta/quests/QuestsFeature.h"

#include "core/save/FieldPairs.h"
#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"
#include "meta/quests/QuestsStoredData.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <memory>

namespace Quests::Logic {

namespace {

// The fields saved as they are and loaded back as they are; the counters by type are two arrays in the record.
struct QuestsFieldPairs {
    // Facade and Record are template parameters so that one body accepts a const record when
    // loading and a const facade when saving; the pair object passed in decides which side is
    // written.
    template <class Pair, class Facade, class Record> void operator()(Pair& pair, Facade& q, Record& r) const {
        pair(q.quests, r.quests);
        pair(q.lastRefreshDailyQuestsTicks, r.lastRefreshDailyQuestsTicks);
        pair(q.completeDailyQuestsPacksIds, r.completeDailyQuestsPacksIds);
        pair(q.dailiesRefreshesCount, r.dailiesRefreshesCount);
        pair(q.isOrdersWasSpawned, r.isOrdersWasSpawned);
        pair(q.dailiesCanBeGenerated, r.dailiesCanBeGenerated);
        pair(q.dailiesWereUpdatedByTime, r.dailiesWereUpdatedByTime);
        pair(q.currentDailyPackId, r.currentDailyPackId);
        pair(q.currentDailyPack, r.currentDailyPack);
        pair(q.allOrdersCompleteCount, r.allOrdersCompleteCount);
        pair(q.currentOrdersRewardsId, r.currentOrdersRewardsId);
        pair(q.needToGiveOrdersReward, r.needToGiveOrdersReward);
        pair(q.collectedOrdersRewardsCount, r.collectedOrdersRewardsCount);
    }
};

} // namespace

void QuestsSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoadData)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

// The subscribed handlers capture this, so they must not outlive the component.
void QuestsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void QuestsSaveAndLoadDataLogic::LoadData(bool complete) {
    if (!complete || !_quests || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->quests;
    // Returning before LoadFields matters: the facade keeps the values it has instead of taking
    // over those of the new, blank record.
    if (!record) {
        platform::Log::Warning("The saved game has no quests record; the quests start empty", this);
        record = std::make_shared<Data::QuestsStoredData>();
        return;
    }
    QuestsFeature& quests = *_quests;
    const Data::QuestsStoredData& saved = *record;
    SaveAndLoadData::LoadFields(QuestsFieldPairs{}, quests, saved);
    // Counts that pick ladder entries and reward stages and are counted on from.
    using SaveAndLoadData::ClampSavedValue;
    using SaveAndLoadData::MaxSavedCount;
    // The limits apply to the facade's copy and so must follow LoadFields; the record keeps what
    // was read until the next save overwrites it.
    ClampSavedValue(quests.dailiesRefreshesCount, 0, MaxSavedCount, "quests.dailiesRefreshesCount", this);
    ClampSavedValue(quests.allOrdersCompleteCount, 0, MaxSavedCount, "quests.allOrdersCompleteCount", this);
    ClampSavedValue(quests.collectedOrdersRewardsCount, 0, MaxSavedCount, "quests.collectedOrdersRewardsCount", this);
    // emplace does not overwrite an existing key, so counters left from before the load would win
    // over the saved ones without this clear.
    quests.completeQuestTypesAmounts.clear();
    const auto& keys = saved.completeQuestTypesAmountsKeys;
    const auto& values = saved.completeQuestTypesAmountsValues;
    if (keys.size() != values.size())
        // The two arrays are written together; the keys govern, and a key without a value counts from zero.
        platform::Log::Error(fmt::format("The saved quest counters have {0} types but {1} values; missing values "
                                         "count as zero",
                                         keys.size(), values.size()),
                             this);
    // Keys {A, B} with values {5} load as A = 5 and B = 0; values beyond the last key are ignored.
    for (size_t i = 0; i < keys.size(); ++i)
        quests.completeQuestTypesAmounts.emplace(keys[i], i < values.size() ? values[i] : 0);
}

void QuestsSaveAndLoadDataLogic::SaveData() {
    if (!_quests || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->quests;
    if (!record)
        record = std::make_shared<Data::QuestsStoredData>();
    const QuestsFeature& quests = *_quests;
    Data::QuestsStoredData& saved = *record;
    SaveAndLoadData::SaveFields(QuestsFieldPairs{}, quests, saved);
    // The record is reused from save to save. Without clearing, each save would append a second
    // set of pairs, and the next load would keep the older count of a repeated type.
    saved.completeQuestTypesAmountsKeys.clear();
    saved.completeQuestTypesAmountsValues.clear();
    // Key and value are pushed in the same pass, which keeps both arrays equally long and index i
    // of each on the same type, as LoadData expects.
    for (const auto& [type, amount] : quests.completeQuestTypesAmounts) {
        saved.completeQuestTypesAmountsKeys.push_back(type);
        saved.completeQuestTypesAmountsValues.push_back(amount);
    }
}

} // namespace Quests::Logic
