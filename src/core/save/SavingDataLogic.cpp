#include "core/save/SavingDataLogic.h"

#include "items/logic/ItemsFeature.h"

#include "core/save/SaveFileNames.h"
#include "core/save/StoredData.h"

#include "common/Yield.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

namespace SaveAndLoadData::Logic {

void SavingDataLogic::OnAwake() {
    if (!_saveAndLoad || !_saveData)
        return;
    _onInternalSave = _saveAndLoad->OnInternalSave.Subscribe([this](bool force) { InternalSaveData(force); });
    _onFixedJsonPrepared =
        _saveData->OnFixedJsonPrepared.Subscribe([this](const std::string& json) { FixedJsonPrepared(json); });
    StartRoutine(SaveLocalRoutine());
    if (_playFab)
        _playFab->EnableDataEdit();
}

void SavingDataLogic::OnDestroyed() {
    _onInternalSave.Disconnect();
    _onFixedJsonPrepared.Disconnect();
}

bool SavingDataLogic::IsCloudDisabled() const {
    return _playFab && _playFab->Status() == PlayFab::PlayFabStatus::Disabled;
}

bool SavingDataLogic::IsSaveCanBeCompleted() const {
    if (IsCloudDisabled())
        return true;
    // The loader's "loaded" check joins here with the loading scene.
    return _saveAndLoad && _saveAndLoad->settings.savingEnabled && _saveAndLoad->dataLoaded;
}

bool SavingDataLogic::IsBoardPlaced() const {
    auto* board = GetEngine().FindObjectOfType<Items::Logic::ItemsFeature>(true);
    return !board || board->isItemsSpawnedAtGameStart;
}

bool SavingDataLogic::IsDataReadyToWrite() const {
    return _saveAndLoad->dataLoaded && IsBoardPlaced();
}

void SavingDataLogic::InternalSaveData(bool force) {
    if (!_saveAndLoad || !_saveData)
        return;
    if (!IsSaveCanBeCompleted() && !force)
        return;
    if (force)
        _needSaveLocal = true;
    Data::StoredData& data = *_saveAndLoad->data;
    data.overrideData = false;
    data.saveTime = GetEngine().Clock().LocalNowTicks();
    _saveAndLoad->PrepareData();
    if (!IsDataReadyToWrite())
        return;
    _saveData->PrepareFixedJson(data);
}

void SavingDataLogic::FixedJsonPrepared(const std::string& json) {
    platform::Log::Info("FixedJsonPrepared", this);
    if (_needSaveLocal) {
        platform::Log::Info("FixedJsonPrepared/_needSaveLocal", this);
        _needSaveLocal = false;
        SaveLocal(json);
    }
    if (_needSaveServer) {
        platform::Log::Info("FixedJsonPrepared/_needSaveServer", this);
        _needSaveServer = false;
        // Cloud seam: unless the cloud is Disabled, the cloud write (ModifyServerSaveDataCommand) goes here.
    }
}

void SavingDataLogic::SaveLocal(const std::string& json) {
    platform::Engine& engine = GetEngine();
    if (_saveAndLoad->IsExternal()) {
        const std::string name =
            SaveFileNames::ExportFileName(engine.Clock().LocalNowTicks(), SaveFileNames::DevSaveExtension);
        engine.Files().WriteAllText(name, json);
        return;
    }
    platform::Log::Info("LOCAL SAVE COMPLETE", this);
    engine.Prefs().SetString(SaveAndLoadDataFeature::PlayerPrefsKey, json);
    engine.Prefs().Save();
}

platform::Routine SavingDataLogic::SaveLocalRoutine() {
    while (!_saveAndLoad || !_saveAndLoad->dataLoaded)
        co_yield Utils::Yield::WaitForSecondsRealtime(1.0f);
    for (;;) {
        const Settings::SaveAndLoadDataSettings& settings = _saveAndLoad->settings;
        const float period = _saveAndLoad->IsExternal() ? settings.savingDelayInSecondsExternal
                                                        : settings.savingDelayInSecondsPlayerPrefs;
        // Real time, so that a time scale of 0 (an ad on screen, the console's time_speed) does not stop saving.
        co_yield Utils::Yield::WaitForSecondsRealtime(period);
        _needSaveLocal = true;
        try {
            InternalSaveData(false);
        } catch (const std::exception& e) {
            platform::Log::Exception(e, this);
        }
    }
}

} // namespace SaveAndLoadData::Logic
