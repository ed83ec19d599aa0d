/*
 * Carries the clock's fields between the save root and TimeFeature. On load the record is first
 * brought into range, then copied to the clock, and the clock is anchored last; on save the fields
 * are copied back without changing the clock.
 */
#include "core/time/TimeSaveAndLoadDataLogic.h"

#include "core/save/SavedValueRange.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <utility>

#include "core/save/StoredData.h"

#include <memory>

namespace Time::Logic {

namespace {

// A root without a time record gets a new one, so loading and saving both have a record to work
// on.
Data::TimeStoredData& RecordOf(SaveAndLoadData::Data::StoredData& root) {
    if (!root.time)
        root.time = std::make_shared<Data::TimeStoredData>();
    return *root.time;
}

} // namespace

void TimeSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoadData)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void TimeSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

// The flag is ignored: the clock has to be anchored whether or not the load was complete.
void TimeSaveAndLoadDataLogic::LoadData(bool) {
    if (!_time || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    Data::TimeStoredData& record = RecordOf(*_saveAndLoadData->data);
    // The clock adds these up every frame: out of range they would overflow it or throw it centuries away.
    using SaveAndLoadData::ClampSavedValue;
    ClampSavedValue(record.timeShiftTicks, -TimeFeature::MaxTimeShiftTicks, TimeFeature::MaxTimeShiftTicks,
                    "time.timeShiftTicks", this);
    // The pairs hold pointers, so the clamp corrects the record itself and not a copy.
    for (auto [value, name] : {std::pair{&record.gamePausedTimeUtc, "time.gamePausedTimeUtc"},
                               std::pair{&record.startTimeUtcTicks, "time.startTimeUtcTicks"},
                               std::pair{&record.firstStartGameTicks, "time.firstStartGameTicks"},
                               std::pair{&record.lastStartupTime, "time.lastStartupTime"}})
        ClampSavedValue(*value, int64_t{0}, TimeFeature::MaxDateTicks, name, this);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // replaced as well.
    if (!(record.realtimeSinceStartup >= 0.0f && record.realtimeSinceStartup <= TimeFeature::MaxSavedRealtimeSeconds)) {
        platform::Log::Error(fmt::format("The saved \"time.realtimeSinceStartup\" is {0}, outside 0..{1}; 0 is used",
                                         record.realtimeSinceStartup, TimeFeature::MaxSavedRealtimeSeconds),
                             this);
        record.realtimeSinceStartup = 0.0f;
    }
    TimeFeature& time = *_time;
    time.timeShiftTicks = record.timeShiftTicks;
    time.gamePausedTimeUtc = record.gamePausedTimeUtc;
    time.startTimeUtc = record.startTimeUtcTicks;
    time.realtimeSinceStartup = record.realtimeSinceStartup;
    time.firstStartGameTicks = record.firstStartGameTicks;
    // Must come after the copies: it reads the anchor and the elapsed seconds, then replaces them
    // with a new anchor and 0.
    time.InitializeTimeSimple();
}

void TimeSaveAndLoadDataLogic::SaveData() {
    if (!_time || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    Data::TimeStoredData& record = RecordOf(*_saveAndLoadData->data);
    const TimeFeature& time = *_time;
    record.timeShiftTicks = time.timeShiftTicks;
    // This is the full game time, shift included, while the anchor and the elapsed seconds are
    // stored without it. The next load can therefore add the shift once.
    record.gamePausedTimeUtc = time.nowUtc;
    record.startTimeUtcTicks = time.startTimeUtc;
    // The record holds a float, so long sessions are stored more coarsely: at 86,400 seconds, one
    // day, the step is 1/128 second.
    record.realtimeSinceStartup = static_cast<float>(time.realtimeSinceStartup);
    record.firstStartGameTicks = time.firstStartGameTicks;
}

} // namespace Time::Logic
