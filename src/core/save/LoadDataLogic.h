// Loads the save once per run, in the start pass of the game scene's first activation batch: a pending
// conflict copy when there is one, otherwise the device copy or the cloud copy by a fixed rule
// (ChooseActualData), then installs the root and raises the load events in their order. Also answers the
// facade's readers of the device and the cloud copy.
//
// A stored text that is not readable JSON never stops the load: it is logged as an error, kept aside under
// its own key ("StoredData_corrupt", "ConflictData_corrupt", "UserData_corrupt"; an export file gets
// ".corrupt" appended) and the load goes on as if that copy were absent. A text that loads with values of
// the wrong type is loaded and its original kept aside the same way. When no device copy is loaded and a
// new game starts, or the device copy loaded only in part (some records start over), the save conflict is
// opened again, so that state reaches the cloud only once the conflict check has compared it with the
// cloud's copy and, when they differ, the player has chosen.
#pragma once

#include "core/save/EnumDataLoadedFrom.h"
#include "core/save/FixSaveDataFeature.h"
#include "core/save/ISavedCopies.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/commands/CommandsFeature.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace SaveAndLoadData::Logic {

// The root a load takes, where it came from and the line the load logs.
struct ActualDataChoice {
    std::shared_ptr<Data::StoredData> root;
    Data::EnumDataLoadedFrom loadedFrom = Data::EnumDataLoadedFrom::None;
    std::string_view message;
};

class LoadDataLogic : public framework::SingleBehaviour, public ISavedCopies {
    EXECUTION_ORDER(framework::Priority::High)

public:
    using StoredData = Data::StoredData;

    static constexpr const char* CorruptSuffix = "_corrupt";

    // The choice between the device copy and the cloud copy (either may be none): external mode takes the
    // device copy; without a device copy the cloud copy when the cloud is initialised, else nothing; with
    // both the device copy, unless the cloud copy asks to override and differs from it (the root's form
    // compares them).
    static ActualDataChoice ChooseActualData(const std::shared_ptr<StoredData>& local,
                                             const std::shared_ptr<StoredData>& server, bool isExternal,
                                             bool cloudInitialized, const IStoredDataForm* form);

    // The facade's device reader: "StoredData", or the newest export file in external mode; kept once read.
    std::shared_ptr<StoredData> ReadDeviceCopy() override;
    // The facade's cloud reader: the cloud copy as the user-data cache holds it now; read anew every call.
    std::shared_ptr<StoredData> ReadCloudCopy() override;

protected:
    void OnStart() override;

private:
    // Takes a pending conflict copy as the root; false when there is none (or it is not readable).
    bool TryPopConflictData();
    // The device copy is missing or loaded only in part (reason says which): the conflict with the cloud is
    // open again.
    void ReopenConflict(std::string_view reason);
    // The root taken from the cloud (or chosen in a conflict) is of this install's line of play from now on.
    void RememberCloudCopy(const StoredData& root);
    // Keeps a text that did not load (whole) under its own key, on disk at once.
    void KeepAside(const std::string& key, const std::string& text);
    void OnDataLoaded(bool complete, const std::shared_ptr<StoredData>& root);
    std::optional<std::string> GetPathToSaveFile() const;
    bool IsCloudInitialized() const;
    // The "UserData" value of the cloud user-data cache; empty when there is none.
    std::string CloudSaveText() const;

    framework::Inject<SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<FixSaveData::FixSaveDataFeature> _fixSaveData{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<Commands::CommandsFeature> _commands{this};
    std::shared_ptr<StoredData> _actualLocalData;
    // The device copy was read, but some of its records did not load and start over.
    bool _actualLocalDataInPart = false;
};

} // namespace SaveAndLoadData::Logic
