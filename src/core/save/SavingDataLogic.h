// Turns save requests into writes on the device and in the cloud. Two loops run once the save is loaded: the
// device loop asks for a device save every savingDelayInSecondsPlayerPrefs seconds (savingDelayInSecondsExternal
// in developer external mode), the cloud loop for a cloud save every savingDelayInSecondsPlayFab seconds;
// features and the app's pause, focus and quit force device saves through the facade. A save lets every
// feature copy its state into the root (OnSave), stamps it and has the save JSON layer write its text; the
// handed-over text goes to the key-value store under "StoredData" and the store is saved to disk (in
// external mode to a new dated ".devsave" file instead), and, when the cloud loop asked for it, to the cloud
// user data "UserData" through the logged command ModifyServerSaveDataCommand. A periodic device save that
// goes nowhere else takes only a copy of the root's values on the main thread: its text is written and made
// durable on the store's worker, in order with every other write, and comes back as the last save text. A
// cloud save (and any other save that is not forced) takes the copy too: its text is written on a worker and
// handed over by the save JSON layer at its first update that finds it written, before any later text.
//
// Nothing is written before the save has been loaded (and, once the board exists, placed): until then the
// root is a new game's and would replace the player's save. A board that is empty after that is saved like
// any other. Nothing goes to the cloud while this install's save conflict is open, or while the device is
// offline and no cloud write is in flight, and nothing at all while a save chosen in a conflict waits for
// the reload that loads it. Either loop outlives an exception of a save: it is logged and the loop goes on.
#pragma once

#include "core/cloud/PlayFabFeature.h"
#include "core/commands/Command.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "core/loading/LoaderFeature.h"
#include "core/save/FixSaveDataFeature.h"
#include "core/save/IBoardPlacement.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace SaveAndLoadData::Logic {

class SavingDataLogic : public framework::SingleBehaviour {
    EXECUTION_ORDER(framework::Priority::High)

public:
    // The listener id of OnSaveComplete in the command log; never changes.
    static constexpr const char* SaveCompleteListenerId = "SaveAndLoadData.SavingDataLogic.OnSaveComplete";

    // Every SaveData(force) of the facade lands here.
    void InternalSaveData(bool force);
    // A text handed over by the save JSON layer.
    void FixedJsonPrepared(const platform::CloudText& json);
    // Whether a save that is not forced may go ahead now.
    bool IsSaveCanBeCompleted() const;
    // Starts both loops again and lets the cloud user data be written.
    void EnableSaving();
    // Writes this text to the cloud unless the cloud account is Disabled.
    void AdvanceServerData(const platform::CloudText& json);
    // The end of a cloud write, whatever its result.
    void OnSaveComplete(::Commands::EnumCommandResult result, ::Commands::Command& command);
    // A cloud write has been issued and has not ended yet.
    bool IsSavingOnServer() const { return _savingOnServer; }
    // Local ticks of the last cloud write that was stored (the time the logic woke until then).
    int64_t LastServerSaveTime() const { return _lastServerSaveTime; }

    // Makes a save of the root now and writes its text to a new ".devsave" export file, whatever the mode;
    // false with the reason when the save may not be written yet.
    bool ExportSave(std::string& fileName, std::string& reason);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    enum class Loop { Device, Cloud };
    platform::Routine SaveRoutine(Loop loop);
    void StartLoops();
    // The root may be written: it is the loaded save, not a new game's stand-in.
    bool IsDataReadyToWrite() const;
    // The board has placed its items once (a scene without a board, as in tests of saving alone, counts as
    // placed), so a quit before the first spawn pass never saves an empty board over the player's.
    bool IsBoardPlaced() const;
    bool IsCloudDisabled() const;
    bool IsConnected() const;
    void StampAndPrepare();
    void SaveLocal(const std::string& json);
    void SaveDataOnServer(const platform::CloudText& json);
    // A periodic device save alone, written off the main thread; false when this save must go the plain way.
    bool SaveLocalInBackground();
    // Every frame: takes the text of the last save written off the main thread, once made, as the last save
    // text.
    platform::Routine TakeMadeText();

    framework::Inject<SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<FixSaveData::FixSaveDataFeature> _saveData{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<InternetConnection::InternetConnectionFeature> _internetConnection{this};
    framework::Inject<Loader::LoaderFeature> _loader{this};
    // The board of the same scene; none in a scene without one (tests of saving alone).
    framework::Inject<IBoardPlacement> _board{this};
    framework::Connection _onInternalSave;
    framework::Connection _onFixedJsonPrepared;
    platform::RoutineHandle _deviceLoop;
    platform::RoutineHandle _cloudLoop;
    int64_t _lastServerSaveTime = 0;
    bool _savingOnServer = false;
    // The writer and count of the save text in the cloud write in flight.
    std::string _cloudWriteInstallId;
    int64_t _cloudWriteSaveCount = 0;

    bool _needSaveLocal = false;
    // The next device write was forced (pause, focus, quit, a feature's request): it reaches the disk before
    // the call returns, where a periodic one is made durable on a worker.
    bool _localSaveForced = false;
    bool _needSaveServer = false;

    // The text of a save written off the main thread, handed back by the worker that made it.
    struct MadeText {
        std::mutex mutex;
        bool done = false;
        bool ok = false;
        std::string text;
    };
    std::shared_ptr<MadeText> _madeText;
    platform::RoutineHandle _takeMadeText;
    // The refusal to save over a newer version's save has been logged.
    bool _newerVersionLogged = false;
};

} // namespace SaveAndLoadData::Logic
