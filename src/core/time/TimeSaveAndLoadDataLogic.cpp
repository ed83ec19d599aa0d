#include "core/time/TimeSaveAndLoadDataLogic.h"

#include "core/save/StoredData.h"

#include <memory>

namespace Time::Logic {

namespace {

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

void TimeSaveAndLoadDataLogic::LoadData(bool) {
    if (!_time || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    const Data::TimeStoredData& record = RecordOf(*_saveAndLoadData->data);
    TimeFeature& time = *_time;
    time.timeShiftTicks = record.timeShiftTicks;
    time.gamePausedTimeUtc = record.gamePausedTimeUtc;
    time.startTimeUtc = record.startTimeUtcTicks;
    time.realtimeSinceStartup = record.realtimeSinceStartup;
    time.firstStartGameTicks = record.firstStartGameTicks;
    time.InitializeTimeSimple();
}

void TimeSaveAndLoadDataLogic::SaveData() {
    if (!_time || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    Data::TimeStoredData& record = RecordOf(*_saveAndLoadData->data);
    const TimeFeature& time = *_time;
    record.timeShiftTicks = time.timeShiftTicks;
    record.gamePausedTimeUtc = time.nowUtc;
    record.startTimeUtcTicks = time.startTimeUtc;
    record.realtimeSinceStartup = static_cast<float>(time.realtimeSinceStartup);
    record.firstStartGameTicks = time.firstStartGameTicks;
}

} // namespace Time::Logic
