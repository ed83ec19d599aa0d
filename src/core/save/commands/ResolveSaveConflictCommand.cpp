/*
 * Settles the conflict on the device first and in the cloud second. OnExecute can run again on a
 * replay, so the two saved flags tell which half is already done; OnServerSaved marks the cloud
 * half when the request succeeds.
 */
#include "core/save/commands/ResolveSaveConflictCommand.h"

#include "core/commands/CommandsLogger.h"
#include "core/save/LocalSaveAndLoadDataLogic.h"

#include "platform/json/Fields.h"

#include "platform/core/Engine.h"
#include "platform/storage/KeyValueStore.h"

namespace SaveAndLoadData::Commands {

using ::Commands::EnumCommandResult;
using PlayFab::EnumPlayFabRequestResult;

ResolveSaveConflictCommand::ResolveSaveConflictCommand(std::string json) : _jsonToSave(std::move(json)) {}

void ResolveSaveConflictCommand::OnExecute() {
    platform::KeyValueStore& prefs = platform::Engine::Current().Prefs();
    prefs.SetInt(ConflictCommandCompletedKey, 0);
    // EnableDataEdit is called only by the execution that settles the conflict, not by a replay
    // that finds it settled.
    if (_saveAndLoadDataFeature && !_saveAndLoadDataFeature->localData.saveConflictResolved) {
        _saveAndLoadDataFeature->localData.saveConflictResolved = true;
        if (_playFab)
            _playFab->EnableDataEdit();
    }
    // The settled record goes to disk with the pending copy, in one save of the store.
    if (_saveAndLoadDataFeature)
        prefs.SetString(Logic::LocalSaveAndLoadDataLogic::SAVE_PATH,
                        platform::json::ToPlainJson(_saveAndLoadDataFeature->localData));
    // Stored once only: the next load takes the copy, and a replay that put it back would lay the
    // old choice over later progress.
    if (!_isJsonLocalSaved) {
        prefs.SetString(SaveAndLoadDataFeature::ConflictDataKey, _jsonToSave);
        _isJsonLocalSaved = true;
    }
    prefs.Save();
    if (_jsonSaved) {
        CompleteCommand(EnumCommandResult::Success);
        return;
    }
    if (!_playFab || !_playFab->UserData) {
        ::Commands::CommandsLogger::LogWarning(
            "The chosen save waits for the cloud account; it is written at the next replay");
        return;
    }
    const std::shared_ptr<::Commands::Command> self = shared_from_this();
    _playFab->UserData->ModifyUserDataOnServer(
        SaveAndLoadDataFeature::UserDataKey, _jsonToSave, [self](EnumPlayFabRequestResult result) {
            static_cast<ResolveSaveConflictCommand&>(*self).OnServerSaved(result);
        });
}

void ResolveSaveConflictCommand::OnServerSaved(EnumPlayFabRequestResult result) {
    // Any other result leaves the command uncompleted and the stored integer at 0, so a later
    // replay sends the text again.
    if (result != EnumPlayFabRequestResult::Completed && result != EnumPlayFabRequestResult::CompletedWithoutResult)
        return;
    platform::KeyValueStore& prefs = platform::Engine::Current().Prefs();
    // Stored before the command reports, so the record is whole when the log is written next.
    _jsonSaved = true;
    prefs.SetInt(ConflictCommandCompletedKey, 1);
    prefs.Save();
    // A command executed twice can have two requests under way; the later answer must not complete
    // it again.
    if (!IsCompleted())
        CompleteCommand(EnumCommandResult::Success);
}

} // namespace SaveAndLoadData::Commands
