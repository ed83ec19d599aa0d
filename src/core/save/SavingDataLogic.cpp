#include "core/save/SavingDataLogic.h"

#include "core/commands/CommandExtensions.h"
#include "core/save/SaveFileNames.h"
#include "core/save/StoredData.h"
#include "core/save/commands/ModifyServerSaveDataCommand.h"

#include "common/EnumNames.h"
#include "common/Yield.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include <utility>

namespace SaveAndLoadData::Logic {

void SavingDataLogic::OnAwake() {
    _lastServerSaveTime = GetEngine().Clock().LocalNowTicks();
    if (!_saveAndLoad || !_saveData)
        return;
    _onInternalSave = _saveAndLoad->OnInternalSave.Subscribe([this](bool force) { InternalSaveData(force); });
    _onFixedJsonPrepared =
        _saveData->OnFixedJsonPrepared.Subscribe([this](const platform::CloudText& json) { FixedJsonPrepared(json); });
    _takeMadeText = StartRoutine(TakeMadeText());
    EnableSaving();
}

void SavingDataLogic::OnDestroyed() {
    _onInternalSave.Disconnect();
    _onFixedJsonPrepared.Disconnect();
}

void SavingDataLogic::EnableSaving() {
    StartLoops();
    if (_playFab)
        _playFab->EnableDataEdit();
}

void SavingDataLogic::StartLoops() {
    if (_deviceLoop)
        StopRoutine(_deviceLoop);
    if (_cloudLoop)
        StopRoutine(_cloudLoop);
    _deviceLoop = StartRoutine(SaveRoutine(Loop::Device));
    _cloudLoop = StartRoutine(SaveRoutine(Loop::Cloud));
}

bool SavingDataLogic::IsCloudDisabled() const {
    return _playFab && _playFab->Status() == PlayFab::PlayFabStatus::Disabled;
}

bool SavingDataLogic::IsConnected() const {
    if (_internetConnection)
        return _internetConnection->isConnected;
    return _playFab && _playFab->HasInternetReachability();
}

bool SavingDataLogic::IsSaveCanBeCompleted() const {
    if (IsCloudDisabled())
        return true;
    // No save while a loading screen still holds the game scene back (there is none in tests of saving alone).
    const bool loaded = !_loader || _loader->isLoaded;
    return _saveAndLoad && loaded && _saveAndLoad->settings.savingEnabled && _saveAndLoad->dataLoaded;
}

bool SavingDataLogic::IsBoardPlaced() const {
    return !_board || _board->IsBoardPlaced();
}

bool SavingDataLogic::IsDataReadyToWrite() const {
    return _saveAndLoad->dataLoaded && IsBoardPlaced();
}

void SavingDataLogic::StampAndPrepare() {
    Data::StoredData& data = *_saveAndLoad->data;
    _saveAndLoad->StampForSave(data);
    _saveAndLoad->PrepareData();
}

void SavingDataLogic::InternalSaveData(bool force) {
    if (!_saveAndLoad || !_saveData)
        return;
    // A save chosen in a conflict waits for the reload that loads it; the scene on its way out must not write
    // the copy the player gave up over it, on the device or in the cloud.
    if (!GetEngine().Prefs().GetString(SaveAndLoadDataFeature::ConflictDataKey, "").empty())
        return;
    // A newer version of the game wrote the save: its members this build does not know would be lost.
    if (_saveAndLoad->saveFromNewerVersion) {
        if (!std::exchange(_newerVersionLogged, true))
            platform::Log::Error("The save was written by a newer version of the game; nothing is saved until the "
                                 "game is updated",
                                 this);
        return;
    }
    if (!IsSaveCanBeCompleted() && !force)
        return;
    if (force) {
        _needSaveLocal = true;
        _localSaveForced = true;
    }
    StampAndPrepare();
    if (!IsDataReadyToWrite())
        return;
    if (SaveLocalInBackground())
        return;
    // A forced save's text is written at once (it may be handed over before the app stops); any other only
    // has its values copied here and its text written on a worker, handed over as soon as it is made.
    if (_localSaveForced || _saveAndLoad->IsExternal())
        _saveData->PrepareFixedJson(*_saveAndLoad->data);
    else
        _saveData->PrepareFixedJsonInBackground(*_saveAndLoad->data);
}

bool SavingDataLogic::SaveLocalInBackground() {
    // A forced save must be on the disk when its call returns, the cloud and an export file need the text
    // here, and a text still waiting for its handover is older: it must be written first.
    if (!_needSaveLocal || _localSaveForced || _needSaveServer || _saveAndLoad->IsExternal() ||
        _saveData->HasPreparedJson())
        return false;
    std::function<std::string()> make = _saveData->JsonMaker(*_saveAndLoad->data);
    if (!make)
        return false;
    _needSaveLocal = false;
    _saveAndLoad->handedOverSaveCount = _saveAndLoad->data->saveCount;
    auto made = std::make_shared<MadeText>();
    _madeText = made;
    platform::Log::Info("LOCAL SAVE COMPLETE", this);
    GetEngine().Prefs().SetStringInBackground(SaveAndLoadDataFeature::PlayerPrefsKey,
                                              [make = std::move(make), made]() -> std::string {
                                                  std::string text;
                                                  try {
                                                      text = make();
                                                  } catch (...) {
                                                      std::lock_guard lock(made->mutex);
                                                      made->done = true;
                                                      throw;
                                                  }
                                                  std::lock_guard lock(made->mutex);
                                                  made->text = text;
                                                  made->ok = true;
                                                  made->done = true;
                                                  return text;
                                              });
    return true;
}

platform::Routine SavingDataLogic::TakeMadeText() {
    for (;;) {
        if (_madeText) {
            std::string text;
            bool done = false, ok = false;
            {
                std::lock_guard lock(_madeText->mutex);
                done = _madeText->done;
                ok = _madeText->ok;
                if (done && ok)
                    text = std::move(_madeText->text);
            }
            if (done) {
                _madeText.reset();
                if (ok) {
                    _saveAndLoad->KeepLastText(std::move(text));
                    _saveData->JsonMade(_saveAndLoad->json);
                }
            }
        }
        co_yield nullptr;
    }
}

void SavingDataLogic::FixedJsonPrepared(const platform::CloudText& json) {
    platform::Log::Info("FixedJsonPrepared", this);
    // This text is newer than one still being made off the main thread, which is then no longer the last.
    _madeText.reset();
    _saveAndLoad->handedOverSaveCount = _saveAndLoad->data->saveCount;
    if (_needSaveLocal) {
        platform::Log::Info("FixedJsonPrepared/_needSaveLocal", this);
        _needSaveLocal = false;
        SaveLocal(json);
    }
    if (_needSaveServer) {
        platform::Log::Info("FixedJsonPrepared/_needSaveServer", this);
        _needSaveServer = false;
        if (!IsCloudDisabled())
            SaveDataOnServer(json);
    }
}

void SavingDataLogic::AdvanceServerData(const platform::CloudText& json) {
    if (!IsCloudDisabled())
        SaveDataOnServer(json);
}

void SavingDataLogic::SaveLocal(const std::string& json) {
    platform::Engine& engine = GetEngine();
    const bool forced = std::exchange(_localSaveForced, false);
    if (_saveAndLoad->IsExternal()) {
        const std::string name =
            SaveFileNames::ExportFileName(engine.Clock().LocalNowTicks(), SaveFileNames::DevSaveExtension);
        engine.Files().WriteAllText(name, json);
        return;
    }
    platform::Log::Info("LOCAL SAVE COMPLETE", this);
    engine.Prefs().SetString(SaveAndLoadDataFeature::PlayerPrefsKey, json);
    // A forced save may be the last thing the app does (paused, then killed): it is on the disk when this
    // returns. A periodic one is the store's value from here on and reaches the disk on a worker, in order.
    if (forced)
        engine.Prefs().Save();
    else
        engine.Prefs().SaveInBackground();
}

void SavingDataLogic::SaveDataOnServer(const platform::CloudText& json) {
    if (!IsConnected() && !_savingOnServer)
        return;
    if (!_saveAndLoad->localData.saveConflictResolved)
        return;
    _savingOnServer = true;
    _cloudWriteInstallId = _saveAndLoad->data->saveInstallId;
    _cloudWriteSaveCount = _saveAndLoad->data->saveCount;
    auto command = std::make_shared<Commands::ModifyServerSaveDataCommand>(SaveAndLoadDataFeature::UserDataKey, json);
    command->AddCompleteListener(this, &SavingDataLogic::OnSaveComplete);
    ::Commands::CommandExtensions::Execute(command);
}

void SavingDataLogic::OnSaveComplete(::Commands::EnumCommandResult result, ::Commands::Command&) {
    const int64_t now = GetEngine().Clock().LocalNowTicks();
    const double seconds = static_cast<double>(now - _lastServerSaveTime) / platform::TicksPerSecond;
    if (result == ::Commands::EnumCommandResult::Success) {
        platform::Log::Info(fmt::format("SERVER SAVE COMPLETE: seconds passed from last server save = {0}", seconds),
                            this);
        _lastServerSaveTime = now;
        // The cloud now holds this install's own save.
        if (!_cloudWriteInstallId.empty()) {
            _saveAndLoad->localData.knownCloudInstallId = _cloudWriteInstallId;
            _saveAndLoad->localData.knownCloudSaveCount = _cloudWriteSaveCount;
        }
    } else {
        // Not stored: the last stored write stays the one to measure from, and the next period writes again.
        platform::Log::Warning(fmt::format("SERVER SAVE FAILED ({0}): seconds passed from last server save = {1}",
                                           Extensions::EnumName(result), seconds),
                               this);
    }
    _savingOnServer = false;
    if (_internetConnection)
        _internetConnection->HideConnectionView();
}

bool SavingDataLogic::ExportSave(std::string& fileName, std::string& reason) {
    if (!_saveAndLoad || !_saveData || !_saveAndLoad->data) {
        reason = "the save system is not running";
        return false;
    }
    if (!IsSaveCanBeCompleted()) {
        reason = "saving is not allowed yet";
        return false;
    }
    StampAndPrepare();
    if (!IsDataReadyToWrite()) {
        reason = "the save has not been loaded yet";
        return false;
    }
    platform::Engine& engine = GetEngine();
    fileName = SaveFileNames::ExportFileName(engine.Clock().LocalNowTicks(), SaveFileNames::DevSaveExtension);
    if (!engine.Files().WriteAllText(fileName, _saveData->GetFixedJson(*_saveAndLoad->data))) {
        reason = "the file \"" + fileName + "\" could not be written";
        return false;
    }
    return true;
}

platform::Routine SavingDataLogic::SaveRoutine(Loop loop) {
    while (!_saveAndLoad || !_saveAndLoad->dataLoaded)
        co_yield Utils::Yield::WaitForSecondsRealtime(1.0f);
    for (;;) {
        const Settings::SaveAndLoadDataSettings& settings = _saveAndLoad->settings;
        float period = settings.savingDelayInSecondsPlayFab;
        if (loop == Loop::Device)
            period = _saveAndLoad->IsExternal() ? settings.savingDelayInSecondsExternal
                                                : settings.savingDelayInSecondsPlayerPrefs;
        // Real time, so that a time scale of 0 (an ad on screen, the console's time_speed) does not stop saving.
        co_yield Utils::Yield::WaitForSecondsRealtime(period);
        (loop == Loop::Device ? _needSaveLocal : _needSaveServer) = true;
        try {
            InternalSaveData(false);
        } catch (const std::exception& e) {
            platform::Log::Exception(e, this);
        } catch (...) {
            platform::Log::Exception("A save of the save loop failed", this);
        }
    }
}

} // namespace SaveAndLoadData::Logic
