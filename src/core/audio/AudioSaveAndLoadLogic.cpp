#include "core/audio/AudioSaveAndLoadLogic.h"

#include "core/save/StoredData.h"

#include <memory>

namespace Audio::Logic {

void AudioSaveAndLoadLogic::OnAwake() {
    if (!_saveAndLoadData)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void AudioSaveAndLoadLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void AudioSaveAndLoadLogic::LoadData(bool complete) {
    if (!_audio || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->audio;
    // A saved game without an audio record (from before sound was saved) starts with full volumes as a new
    // game does, not silenced by the record's zeros.
    if (!complete || !record) {
        record = std::make_shared<Data::AudioStoredData>();
        record->trackVolumeInPercent = 100;
        record->soundsVolumeInPercent = 100;
        if (!complete)
            return;
    }
    _audio->soundsVolumeInPercent = record->soundsVolumeInPercent;
    _audio->trackVolumeInPercent = record->trackVolumeInPercent > 0 ? 100.0f : 0.0f;
}

void AudioSaveAndLoadLogic::SaveData() {
    if (!_audio || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->audio;
    if (!record)
        record = std::make_shared<Data::AudioStoredData>();
    record->trackVolumeInPercent = _audio->trackVolumeInPercent;
    record->soundsVolumeInPercent = _audio->soundsVolumeInPercent;
}

} // namespace Audio::Logic
