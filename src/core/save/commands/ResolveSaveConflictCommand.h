// Carries out the player's choice in a save conflict and is never undone: it marks the conflict settled,
// stores the chosen save as the pending conflict copy "ConflictData" (which the next load takes) and writes
// it to the cloud user data "UserData". While the cloud has not stored it, the device integer
// "ConflictCommandCompleted" is 0 (which holds the conflict check) and the command stays in the command
// log, so every replay of the log (each later load) tries the cloud write again.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"
#include "core/cloud/PlayFabFeature.h"
#include "core/commands/CommandInject.h"
#include "core/commands/NonCancelableCommand.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include <string>

namespace SaveAndLoadData::Commands {

class ResolveSaveConflictCommand : public ::Commands::NonCancelableCommand {
public:
    // The command log's kind id; never changes.
    static constexpr const char* KindId = "ResolveSaveConflict";
    static constexpr const char* ConflictCommandCompletedKey = "ConflictCommandCompleted";

    ResolveSaveConflictCommand() = default;
    // The chosen save in the plain-record form.
    explicit ResolveSaveConflictCommand(std::string json);

    const std::string& JsonToSave() const { return _jsonToSave; }
    bool IsJsonSaved() const { return _jsonSaved; }
    bool IsJsonLocalSaved() const { return _isJsonLocalSaved; }

    template <class V> void Fields(V& v) {
        v("_jsonToSave", _jsonToSave);
        v("_jsonSaved", _jsonSaved);
        v("_isJsonLocalSaved", _isJsonLocalSaved);
    }

protected:
    void OnExecute() override;

private:
    void OnServerSaved(PlayFab::EnumPlayFabRequestResult result);

    std::string _jsonToSave;
    bool _jsonSaved = false;
    bool _isJsonLocalSaved = false;
    ::Commands::CommandInject<PlayFab::PlayFabFeature> _playFab{this};
    ::Commands::CommandInject<SaveAndLoadDataFeature> _saveAndLoadDataFeature{this};
};

} // namespace SaveAndLoadData::Commands
