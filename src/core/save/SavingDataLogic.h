// Turns save requests into writes on the device. A loop asks for a device save every
// savingDelayInSecondsPlayerPrefs seconds (savingDelayInSecondsExternal in developer external mode) once the
// save is loaded; features and the app's pause, focus and quit force saves through the facade. A save lets
// every feature copy its state into the root (OnSave), stamps it and has the save JSON layer write its
// text; the handed-over text goes to the key-value store under "StoredData" and the store is saved to disk
// (in external mode to a new dated ".devsave" file instead).
//
// Nothing is written before the save has been loaded (and, once the board exists, placed): until then the
// root is a new game's and would replace the player's save.
//
// The cloud side joins here: its loop on savingDelayInSecondsPlayFab, which sets _needSaveServer, and the
// cloud write through the command log at the cloud seam of FixedJsonPrepared.
#pragma once

#include "core/cloud/PlayFabFeature.h"
#include "core/save/FixSaveDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Routine.h"

#include <string>

namespace SaveAndLoadData::Logic {

class SavingDataLogic : public framework::SingleBehaviour {
    EXECUTION_ORDER(framework::Priority::High)

public:
    // Every SaveData(force) of the facade lands here.
    void InternalSaveData(bool force);
    // A text handed over by the save JSON layer.
    void FixedJsonPrepared(const std::string& json);
    // Whether a save that is not forced may go ahead now.
    bool IsSaveCanBeCompleted() const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    platform::Routine SaveLocalRoutine();
    // The root may be written: it is the loaded save, not a new game's stand-in.
    bool IsDataReadyToWrite() const;
    // The board has placed its items once (a scene without a board, as in tests of saving alone, counts as
    // placed), so a quit before the first spawn pass never saves an empty board over the player's.
    bool IsBoardPlaced() const;
    bool IsCloudDisabled() const;
    void SaveLocal(const std::string& json);

    framework::Inject<SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<FixSaveData::FixSaveDataFeature> _saveData{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    Core::Connection _onInternalSave;
    Core::Connection _onFixedJsonPrepared;
    bool _needSaveLocal = false;
    bool _needSaveServer = false;
};

} // namespace SaveAndLoadData::Logic
