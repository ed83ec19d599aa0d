#include "resources/energy/EnergySaveAndLoadDataLogic.h"

#include "resources/energy/EnergyFeature.h"
#include "resources/energy/EnergyStoredData.h"

#include "items/logic/ItemsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"
#include "core/time/TimeFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

#include <memory>

namespace Energy {

EnergySaveAndLoadDataLogic::EnergySaveAndLoadDataLogic() = default;
EnergySaveAndLoadDataLogic::~EnergySaveAndLoadDataLogic() = default;

void EnergySaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad || !_energy)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
    _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool complete) { FixData(complete); });
}

void EnergySaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
    _onAllDataLoaded.Disconnect();
}

void EnergySaveAndLoadDataLogic::SaveData() {
    auto& record = _saveAndLoad->data->energy;
    if (!record)
        record = std::make_shared<Data::EnergyStoredData>();
    const EnergyFeature& e = *_energy;
    record->lastEnergyGainTicks = e.lastEnergyGainTicks;
    record->energy = e.energy;
    record->energyBoughtByEmeraldsCount = e.energyBoughtByEmeraldsCount;
    record->lastEnergyBoughtByEmeraldsTicks = e.lastEnergyBoughtByEmeraldsTicks;
    record->lotteryPlayedCount = e.lotteryPlayedCount;
    record->lotteryReadyTicks = e.lotteryReadyTicks;
    record->lotteryPlayedTicks = e.lotteryPlayedTicks;
    record->lotteryPlayedOnce = e.lotteryPlayedOnce;
    record->infiniteEnergyEnabled = e.infiniteEnergyEnabled;
    record->infiniteEnergyLeftTicks = e.InfinityEnergyEndTime;
    record->rewardedForEnergyWatchCount = e.rewardedForEnergyWatchCount;
    record->lastAdWatchIsNotPayer = e.lastAdWatchIsNotPayer;
    record->subscriptionEnergyValidated = e.subscriptionEnergyValidated;
}

void EnergySaveAndLoadDataLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->energy;
    if (!complete || !record)
        return;
    EnergyFeature& e = *_energy;
    e.lastEnergyGainTicks = record->lastEnergyGainTicks;
    e.energy = record->energy;
    e.energyVisible = record->energy;
    e.energyBoughtByEmeraldsCount = record->energyBoughtByEmeraldsCount;
    e.lastEnergyBoughtByEmeraldsTicks = record->lastEnergyBoughtByEmeraldsTicks;
    e.lotteryPlayedCount = record->lotteryPlayedCount;
    e.lotteryReadyTicks = record->lotteryReadyTicks;
    e.lotteryPlayedTicks = record->lotteryPlayedTicks;
    e.lotteryPlayedOnce = record->lotteryPlayedOnce;
    e.infiniteEnergyEnabled = record->infiniteEnergyEnabled;
    e.rewardedForEnergyWatchCount = record->rewardedForEnergyWatchCount;
    // Counts that pick table entries and are counted on from.
    using SaveAndLoadData::ClampSavedValue;
    using SaveAndLoadData::MaxSavedCount;
    ClampSavedValue(e.energyBoughtByEmeraldsCount, 0, MaxSavedCount, "energy.energyBoughtByEmeraldsCount", this);
    ClampSavedValue(e.lotteryPlayedCount, 0, MaxSavedCount, "energy.lotteryPlayedCount", this);
    ClampSavedValue(e.rewardedForEnergyWatchCount, 0, MaxSavedCount, "energy.rewardedForEnergyWatchCount", this);
    e.lastAdWatchIsNotPayer = record->lastAdWatchIsNotPayer;
    e.subscriptionEnergyValidated = record->subscriptionEnergyValidated;
}

void EnergySaveAndLoadDataLogic::FixData(bool complete) {
    const auto& record = _saveAndLoad->data->energy;
    if (!complete || !record)
        return;
    EnergyFeature& e = *_energy;
    if (record->infiniteEnergyEnabledTicks == 0) {
        e.InfinityEnergyEndTime = record->infiniteEnergyLeftTicks;
        return;
    }
    const int64_t now = _time ? _time->now : GetEngine().Clock().LocalNowTicks();
    const int32_t durationMinutes = _items ? _items->settings.infiniteEnergyDuration : 0;
    float remaining =
        static_cast<float>(durationMinutes) * 60.0f -
        static_cast<float>(static_cast<double>(now - record->infiniteEnergyEnabledTicks) / platform::TicksPerSecond);
    if (remaining < 0)
        remaining = 0;
    e.InfinityEnergyEndTime =
        remaining > 0 ? now + static_cast<int64_t>(static_cast<double>(remaining) * platform::TicksPerSecond)
                      : record->infiniteEnergyLeftTicks;
}

} // namespace Energy
