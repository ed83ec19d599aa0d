// The save facade: the live save root every feature reads and writes its member record in, the events of
// loading and saving, and the device-only record of this install. Loading is done by LoadDataLogic, saving
// by SavingDataLogic; this class only holds the state and raises what they ask it to.
//
// A feature's save-and-load component subscribes when it wakes (OnAwake) and keeps the connections:
//
//     _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) {
//         auto& record = _saveAndLoad->data->energy;   // copy out; a null member gets a new default record
//         if (!record) record = std::make_shared<Energy::Data::EnergyStoredData>();
//         ...
//     });
//     _onSave = _saveAndLoad->OnSave.Subscribe([this] { /* copy the feature's state into its record */ });
//
// OnLoad and OnAllDataLoaded run once per run, in the order their handlers were added (the order of waking);
// OnLoadingComplete follows in every case, then dataLoaded turns true.
#pragma once

#include "core/save/ConflictResolveResult.h"
#include "core/save/EnumDataLoadedFrom.h"
#include "core/save/ISavedCopies.h"
#include "core/save/LocalStoredData.h"
#include "core/save/SaveAndLoadDataSettings.h"
#include "core/save/conflict/SaveDataConflictSettings.h"
#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"
#include "platform/cloud/CloudText.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class KeyValueStore;
}

namespace SaveAndLoadData::Data {
struct StoredData;
}

namespace SaveAndLoadData::Views {
class SaveDataConflictViewRefs;
class SaveConflictResolveViewRefs;
} // namespace SaveAndLoadData::Views

namespace SaveAndLoadData {

class IStoredDataForm;

class SaveAndLoadDataFeature : public framework::SingleBehaviour {
public:
    using StoredData = Data::StoredData;

    static constexpr const char* PlayerPrefsKey = "StoredData";
    static constexpr const char* UserDataKey = "UserData";
    static constexpr const char* ConflictDataKey = "ConflictData";
    static constexpr const char* ExternalOnKey = "ExternalON";
    // Rounds of OnApplyPendingChanges before a save gives up waiting for the queues to settle.
    static constexpr int MaxApplyPendingRounds = 8;
    // The form of the save text this build writes, under its own top-level key; raised when a change of the
    // form would be misread by an older build.
    static constexpr const char* SaveFormatVersionKey = "saveFormatVersion";
    static constexpr int64_t SaveFormatVersion = 1;

    SaveAndLoadDataFeature();
    ~SaveAndLoadDataFeature() override;

    // --- events ---
    // Raised before OnSave, again and again while any handler applied something (at most
    // MaxApplyPendingRounds times): every feature that queues changes for its own update (quest changes,
    // chest batches, energy transactions) applies what is queued now, so a save in the frame of a change
    // writes it with what caused it. Applying one queue may fill another (a completed quest queues its reward
    // batch), which the next round applies. A handler sets the flag when it applied anything and leaves it
    // alone otherwise.
    framework::Event<bool&> OnApplyPendingChanges;
    // Every feature copies its state into its member record.
    framework::Event<> OnSave;
    // A save request (force); SavingDataLogic carries it out.
    framework::Event<bool> OnInternalSave;
    framework::Event<Data::ConflictResolveResult> OnConflictResolved;
    // Raised once per run by LoadDataLogic.
    framework::Event<bool> OnLoad;
    framework::Event<bool> OnAllDataLoaded;
    framework::Event<> OnLoadingComplete;
    framework::Event<const std::shared_ptr<StoredData>&> OnConflictDataExtracted;

    // --- scene references ---
    Settings::SaveAndLoadDataSettings settings;
    Settings::SaveDataConflictSettings conflictSettings;
    // The two save-conflict screens: the boxes, and the confirmation of a pick.
    platform::Ref<Views::SaveDataConflictViewRefs> saveConflictView;
    platform::Ref<Views::SaveConflictResolveViewRefs> saveConflictResolveView;

    // --- state ---
    // The live save root; a new game's until the load installs the saved one.
    std::shared_ptr<StoredData> data;
    Data::EnumDataLoadedFrom loadedFrom = Data::EnumDataLoadedFrom::None;
    // The loaded root holds no board: this run starts a new game (the start layout, full energy). Set by the
    // load before its events; a damaged session counter never decides it.
    bool isNewGame = false;
    // The device or cloud copy found at start was written by a newer version of the game (a higher save
    // format version): this build saves nothing over it, on the device or in the cloud, and the player is
    // told to update the game.
    bool saveFromNewerVersion = false;
    Data::LocalStoredData localData;
    bool dataLoaded = false;
    // The save conflict check of this scene has not settled yet: until it has compared the device copy with
    // the cloud's, no cloud write goes out (one replayed from the command log waits for it).
    bool conflictCheckPending = false;
    // The device copy's text as found at start.
    std::string prevJson;
    // The last save text written (set through KeepLastText), shared with the cloud write that sends it.
    platform::CloudText json;
    // The save count of the last text handed over to be written; none before the first.
    std::optional<int64_t> handedOverSaveCount;

    // --- operations ---
    // Makes `text` the last save text written. The text it replaces was made on a worker: a large one is
    // let go of on a worker too (platform::ThreadPool::Drop), never freed on the main thread here.
    void KeepLastText(std::string text);
    // Asks for a save; a forced one goes ahead even when saving is not yet allowed.
    void SaveData(bool force);
    // Stamps a root about to be written: no override, the save time, this install as its writer and the next
    // save count (one more than the last text handed over, however often it is stamped before the next).
    void StampForSave(StoredData& root) const;
    // Lets every feature apply its pending changes (OnApplyPendingChanges, until no queue holds anything) and
    // copy its state into the root (OnSave). The one place where queues are drained outside their owners'
    // updates: every save goes through it.
    void PrepareData();
    // Applies what every feature has queued, round after round until nothing was applied; false (logged)
    // when the queues still filled after the last round.
    bool ApplyPendingChanges();
    // The conflict check has settled (None: nothing to choose) or the player has chosen a copy.
    void ResolveConflict(Data::ConflictResolveResult result);
    // Developer external mode: developer mode is on and the device integer "ExternalON" is 1.
    bool IsExternal() const;
    // The device copy as read now (ISavedCopies; none, logged once, without a reader on the scene).
    std::shared_ptr<StoredData> ActualLocalData() const;
    // The cloud copy as read now (ISavedCopies; none, logged once, without a reader on the scene).
    std::shared_ptr<StoredData> ServerData() const;
    // The device string "StoredData" is not empty and reads as a record (read with the root's form).
    static bool IsLocalSaveExists(const platform::KeyValueStore& prefs, const IStoredDataForm& form);

private:
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<ISavedCopies> _copies{this};
    framework::MissingImplementation _missing{"SaveAndLoadDataFeature"};
};

} // namespace SaveAndLoadData
