/*
 * Carries the energy state between the live feature and its record in the save, driven by three
 * events of the save feature. Saving and loading share one list of field pairs, so the two
 * directions cannot drift apart. Loading copies the fields and limits the counts; the moments in
 * time and the end of infinite energy wait for the event that closes the whole load, where they
 * are checked against the current clock.
 */
#include "resources/energy/EnergySaveAndLoadDataLogic.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/EnergyStoredData.h"

#include "items/logic/ItemsFeature.h"

#include "core/save/FieldPairs.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"
#include "core/time/TimeFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

#include <memory>

namespace Energy {

namespace {

// The fields saved as they are and loaded back as they are.
struct EnergyFieldPairs {
    // SaveFields and LoadFields both walk this list, so a field added here travels in both
    // directions. The end of infinite energy is left out because its source depends on what the
    // record holds; SaveData and FixData handle it.
    template <class Pair, class Facade, class Record> void operator()(Pair& pair, Facade& e, Record& r) const {
        pair(e.lastEnergyGainTicks, r.lastEnergyGainTicks);
        pair(e.energy, r.energy);
        pair(e.energyBoughtByEmeraldsCount, r.energyBoughtByEmeraldsCount);
        pair(e.lastEnergyBoughtByEmeraldsTicks, r.lastEnergyBoughtByEmeraldsTicks);
        pair(e.lotteryPlayedCount, r.lotteryPlayedCount);
        pair(e.lotteryReadyTicks, r.lotteryReadyTicks);
        pair(e.lotteryPlayedTicks, r.lotteryPlayedTicks);
        pair(e.lotteryPlayedOnce, r.lotteryPlayedOnce);
        pair(e.infiniteEnergyEnabled, r.infiniteEnergyEnabled);
        pair(e.rewardedForEnergyWatchCount, r.rewardedForEnergyWatchCount);
        pair(e.lastAdWatchIsNotPayer, r.lastAdWatchIsNotPayer);
        pair(e.subscriptionEnergyValidated, r.subscriptionEnergyValidated);
    }
};

} // namespace

EnergySaveAndLoadDataLogic::EnergySaveAndLoadDataLogic() = default;
EnergySaveAndLoadDataLogic::~EnergySaveAndLoadDataLogic() = default;

void EnergySaveAndLoadDataLogic::OnAwake() {
    // The handlers use both features without checking them, so nothing is subscribed unless both
    // exist. Items and time may be absent; FixData has a fallback for each.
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
    // The first save creates the record; later ones write into the same object.
    if (!record)
        record = std::make_shared<Data::EnergyStoredData>();
    SaveAndLoadData::SaveFields(EnergyFieldPairs{}, *_energy, *record);
    // Read back once the whole save is in (FixData).
    record->infiniteEnergyLeftTicks = _energy->InfinityEnergyEndTime;
}

void EnergySaveAndLoadDataLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->energy;
    // After an incomplete load, or with no energy record in the save, the feature keeps the values
    // it already has.
    if (!complete || !record)
        return;
    SaveAndLoadData::LoadFields(EnergyFieldPairs{}, *_energy, *record);
    // The shown value starts at the saved balance, so nothing counts up or down on screen after a
    // load.
    _energy->energyVisible = record->energy;
    // Counts that pick table entries and are counted on from.
    using SaveAndLoadData::ClampSavedValue;
    using SaveAndLoadData::MaxSavedCount;
    EnergyFeature& e = *_energy;
    ClampSavedValue(e.energyBoughtByEmeraldsCount, 0, MaxSavedCount, "energy.energyBoughtByEmeraldsCount", this);
    ClampSavedValue(e.lotteryPlayedCount, 0, MaxSavedCount, "energy.lotteryPlayedCount", this);
    ClampSavedValue(e.rewardedForEnergyWatchCount, 0, MaxSavedCount, "energy.rewardedForEnergyWatchCount", this);
    // Energy is spent and added in arithmetic: a damaged balance below zero or near the 32-bit limit would
    // block every tap or overflow at the next gain.
    if (!ClampSavedValue(e.energy, 0, MaxSavedCount, "energy.energy", this))
        _energy->energyVisible = e.energy;
}

void EnergySaveAndLoadDataLogic::FixData(bool complete) {
    const auto& record = _saveAndLoad->data->energy;
    if (!complete || !record)
        return;
    EnergyFeature& e = *_energy;
    // The clock is read once, so the checks and the remaining time below share the same moment.
    const int64_t now = Time::NowOr(_time.Get(), GetEngine().Clock().LocalNowTicks());
    // Moments that have passed: one far ahead of the clock would hold the refill and the lottery back.
    using SaveAndLoadData::ClampSavedPastTicks;
    ClampSavedPastTicks(e.lastEnergyGainTicks, now, "energy.lastEnergyGainTicks", this);
    ClampSavedPastTicks(e.lastEnergyBoughtByEmeraldsTicks, now, "energy.lastEnergyBoughtByEmeraldsTicks", this);
    ClampSavedPastTicks(e.lotteryReadyTicks, now, "energy.lotteryReadyTicks", this);
    ClampSavedPastTicks(e.lotteryPlayedTicks, now, "energy.lotteryPlayedTicks", this);
    // Zero is the record's default and means that no start time was stored; the end time is then
    // taken as saved.
    if (record->infiniteEnergyEnabledTicks == 0) {
        e.InfinityEnergyEndTime = record->infiniteEnergyLeftTicks;
        return;
    }
    const int32_t durationMinutes = _items ? _items->settings.infiniteEnergyDuration : 0;
    // What is left of the period, in seconds: with a duration of 30 minutes and a start 10 minutes
    // ago, 1800 - 600 = 1200, so the end is set 20 minutes from now. Without the items feature the
    // duration is 0, and a start in the past leaves nothing.
    float remaining =
        static_cast<float>(durationMinutes) * 60.0f -
        static_cast<float>(static_cast<double>(now - record->infiniteEnergyEnabledTicks) / platform::TicksPerSecond);
    if (remaining < 0)
        remaining = 0;
    // When the period is used up, the stored end time decides. EnergyLogic's update switches
    // infinite energy off once that time is reached.
    e.InfinityEnergyEndTime =
        remaining > 0 ? now + static_cast<int64_t>(static_cast<double>(remaining) * platform::TicksPerSecond)
                      : record->infiniteEnergyLeftTicks;
}

} // namespace Energy
