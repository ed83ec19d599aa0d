/*
 * Compares the clock with the time of the last check, once when the data is loaded and then every
 * frame. Both paths store the new check time before they raise OnDayChanged, so one midnight is
 * not reported again on the next frame.
 */
#include "core/time/TimeLogic.h"

#include "core/save/StoredData.h"

#include "common/TimeHelper.h"

#include <memory>

namespace Time::Logic {

void TimeLogic::OnAwake() {
    if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool complete) { AllDataLoaded(complete); });
}

void TimeLogic::OnDestroyed() {
    _onAllDataLoaded.Disconnect();
}

Data::TimeStoredData* TimeLogic::Record() const {
    if (!_saveAndLoad || !_saveAndLoad->dataLoaded || !_saveAndLoad->data)
        return nullptr;
    return _saveAndLoad->data->time.get();
}

// A last check at 23:50 UTC and a game time of 00:10 give true; exactly midnight counts as passed.
bool TimeLogic::IsDayPassed(const Data::TimeStoredData& record) const {
    return _time->nowUtc >= Helpers::TimeHelper::NextDay00(record.lastStartupTime);
}

void TimeLogic::AllDataLoaded(bool complete) {
    if (!_time || !_saveAndLoad || !_saveAndLoad->data)
        return;
    auto& record = _saveAndLoad->data->time;
    if (!record)
        record = std::make_shared<Data::TimeStoredData>();
    // Worked out before the record is overwritten below. An incomplete load raises nothing but
    // still stamps the record, so the next midnight counts from now.
    const bool dayPassed = complete && IsDayPassed(*record);
    record->lastStartupTime = _time->nowUtc;
    if (dayPassed)
        _time->OnDayChanged.Invoke();
}

void TimeLogic::OnUpdate() {
    Data::TimeStoredData* record = _time ? Record() : nullptr;
    if (!record || !IsDayPassed(*record))
        return;
    record->lastStartupTime = _time->nowUtc;
    _time->OnDayChanged.Invoke();
}

} // namespace Time::Logic
