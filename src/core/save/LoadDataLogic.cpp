/*
 * Picks the save a starting game goes on from and gives it to the save facade. OnStart first takes
 * a copy left by a resolved conflict, and otherwise weighs the device copy against the cloud copy;
 * both paths end in OnDataLoaded, which sets the facade's data, fires the load events and then
 * marks loading as done. The two read methods turn stored text into roots and put text that failed
 * to load whole under a separate key or file name. Reading has side effects that the choice relies
 * on, so both copies are read before any flag is checked.
 */
#include "core/save/LoadDataLogic.h"

#include "core/save/LocalSaveAndLoadDataLogic.h"
#include "core/save/SaveFileNames.h"
#include "core/save/IStoredDataForm.h"
#include "core/save/StoredData.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace SaveAndLoadData::Logic {

using Data::EnumDataLoadedFrom;

// Depends only on its arguments; each outcome has its own numbered message, so the log shows which
// rule decided. The returned root can be none even when the source is given as Server: with no
// device copy and an initialized cloud that holds nothing, the result is message 3 without a root.
ActualDataChoice LoadDataLogic::ChooseActualData(const std::shared_ptr<StoredData>& local,
                                                 const std::shared_ptr<StoredData>& server, bool isExternal,
                                                 bool cloudInitialized, const IStoredDataForm* form) {
    // In external mode the device-side copy is final, even when it is none; the cloud copy is not
    // looked at.
    if (isExternal)
        return {local, EnumDataLoadedFrom::Local, " GetActualData() 1"};
    if (!local) {
        if (cloudInitialized)
            return {server, EnumDataLoadedFrom::Server, "GetActualData() 3"};
        return {nullptr, EnumDataLoadedFrom::Local, "GetActualData() 2"};
    }
    if (!server)
        return {local, EnumDataLoadedFrom::Local, "GetActualData() 4"};
    // An overriding cloud copy wins only when its content differs. If both plain forms are the
    // same text, the device root is kept and the source stays Local (message 6); one differing
    // field gives the cloud root (message 7).
    if (server->overrideData) {
        // Without the root's form the two copies cannot be compared; the overriding one is taken.
        if (!form || !form->Equal(*server, *local))
            return {server, EnumDataLoadedFrom::Server, "GetActualData() 7"};
        return {local, EnumDataLoadedFrom::Local, "GetActualData() 6"};
    }
    // Both copies exist and the cloud one does not ask to override, so the device copy wins
    // without a comparison, even where the two differ.
    return {local, EnumDataLoadedFrom::Local, "GetActualData() 5"};
}

void LoadDataLogic::OnStart() {
    if (!_saveAndLoad)
        return;
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    // Taken before TryPopConflictData, which may put the chosen copy's text under this same key;
    // prevJson keeps what was stored before that.
    _saveAndLoad->prevJson = prefs.GetString(SaveAndLoadDataFeature::PlayerPrefsKey, "");
    if (!_saveAndLoad->settings.loadingEnabled)
        return;
    if (TryPopConflictData())
        return;

    // These reads come before the checks below because reading sets the state they use:
    // ReadDeviceCopy notes a save that loaded only in part, and a text of a newer format marks
    // saveFromNewerVersion.
    const std::shared_ptr<StoredData> local = _saveAndLoad->ActualLocalData();
    const std::shared_ptr<StoredData> server = _saveAndLoad->ServerData();
    const ActualDataChoice choice = ChooseActualData(local, server, _saveAndLoad->IsExternal(), IsCloudInitialized(),
                                                        _fixSaveData ? _fixSaveData->form : nullptr);
    platform::Log::Info(choice.message, this);
    if (_saveAndLoad->saveFromNewerVersion) {
        const char* message = "This game was saved by a newer version of Merge Game. Please update the game to "
                              "go on with it; until then nothing is saved over it.";
        platform::Log::Error(message, this);
        GetEngine().GetDevice().ShowToast(message);
    }
    // Set before OnDataLoaded runs the load handlers, so they can already see which copy was
    // taken.
    _saveAndLoad->loadedFrom = choice.loadedFrom;
    // Covers a cloud that was not reached as well as one that was reached and empty: in both cases
    // no root was chosen and a new game begins. The second case compares pointers, so a damaged
    // device save that lost to the cloud copy does not reopen the conflict.
    if (!choice.root && !_saveAndLoad->IsExternal())
        ReopenConflict("No device save was loaded; the new game");
    else if (choice.root && choice.root == local && _actualLocalDataInPart && !_saveAndLoad->IsExternal())
        ReopenConflict("The device save loaded only in part; it");
    if (choice.root && choice.loadedFrom == EnumDataLoadedFrom::Server)
        RememberCloudCopy(*choice.root);
    OnDataLoaded(choice.root != nullptr, choice.root);
}

void LoadDataLogic::ReopenConflict(std::string_view reason) {
    // A new game starts because the device holds no readable save, or some records of the device save start
    // over. The cloud may still hold this player's whole game (the device copy was cut short, damaged,
    // emptied or removed, or the cloud was not reached in time): what the device holds must not reach the
    // cloud before the conflict check has compared the two and, when they differ, let the player choose.
    if (!_saveAndLoad->localData.saveConflictResolved)
        return;
    // Reached only when the flag was still true, so a conflict that is already open is neither
    // logged nor written again.
    platform::Log::Warning(
        fmt::format("{0} waits for the save conflict check before it may be saved to the cloud", reason), this);
    _saveAndLoad->localData.saveConflictResolved = false;
    LocalSaveAndLoadDataLogic::WriteNow(GetEngine().Prefs(), _saveAndLoad->localData);
}

// Install id and save count describe one cloud copy and change together. A root without an install
// id leaves the former pair as it was, rather than joining an empty id to a new count.
void LoadDataLogic::RememberCloudCopy(const StoredData& root) {
    if (root.saveInstallId.empty())
        return;
    _saveAndLoad->localData.knownCloudInstallId = root.saveInstallId;
    _saveAndLoad->localData.knownCloudSaveCount = root.saveCount;
}

// True means the load is complete and OnStart must stop; false lets it go on to the device and
// cloud copies.
bool LoadDataLogic::TryPopConflictData() {
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    const std::string text = prefs.GetString(SaveAndLoadDataFeature::ConflictDataKey, "");
    if (text.empty())
        return false;
    // The normal path after the player chose a copy: the chosen copy waits here for this load.
    platform::Log::Info("PopConflictLocalData", this);
    std::string error;
    const std::shared_ptr<StoredData> root = _fixSaveData ? _fixSaveData->GetFixedData(text, &error) : nullptr;
    if (!root && !error.empty()) {
        const std::string aside = std::string(SaveAndLoadDataFeature::ConflictDataKey) + CorruptSuffix;
        platform::Log::Error(fmt::format("The pending conflict copy is not readable ({0}); it is kept under \"{1}\" "
                                         "and the game loads its other copies",
                                         error, aside),
                             this);
        // The text is stored under the other key and the pending key is emptied before a single
        // Save, so the next start finds no pending copy and does not stumble over the same text.
        prefs.SetString(aside, text);
        prefs.SetString(SaveAndLoadDataFeature::ConflictDataKey, "");
        prefs.Save();
        return false;
    }
    if (!error.empty()) {
        const std::string aside = std::string(SaveAndLoadDataFeature::ConflictDataKey) + CorruptSuffix;
        platform::Log::Error(fmt::format("The pending conflict copy did not load whole ({0}); its original text is "
                                         "kept under \"{1}\"",
                                         error, aside),
                             this);
        KeepAside(aside, text);
    }
    // The chosen text becomes the device save in the same step that empties the pending key, so
    // later starts load it in the ordinary way.
    prefs.SetString(SaveAndLoadDataFeature::ConflictDataKey, "");
    prefs.SetString(SaveAndLoadDataFeature::PlayerPrefsKey, text);
    prefs.Save();
    if (_commands)
        _commands->ClearAll();
    // The chosen copy is what the cloud gets (or had): this install's line of play goes on from it.
    RememberCloudCopy(*root);
    // Subscribers get the root before OnDataLoaded makes it the facade's data.
    _saveAndLoad->OnConflictDataExtracted.Invoke(root);
    OnDataLoaded(true, root);
    return true;
}

void LoadDataLogic::OnDataLoaded(bool complete, const std::shared_ptr<StoredData>& root) {
    // Without a root the facade keeps the data it already holds, and the new-game flag is judged
    // from that: it is true when there is no data or the data has no items.
    if (root)
        _saveAndLoad->data = root;
    _saveAndLoad->isNewGame = !_saveAndLoad->data || !_saveAndLoad->data->items;
    // One guard for both events: a failing handler skips the handlers behind it in both.
    try {
        _saveAndLoad->OnLoad.Invoke(complete);
        _saveAndLoad->OnAllDataLoaded.Invoke(complete);
    } catch (const std::exception& e) {
        platform::Log::Exception(e, this);
    } catch (...) {
        platform::Log::Exception("A load handler failed", this);
    }
    // Saving waits for dataLoaded, so it must turn true whatever the handlers of the last event do.
    try {
        _saveAndLoad->OnLoadingComplete.Invoke();
    } catch (const std::exception& e) {
        platform::Log::Exception(e, this);
    } catch (...) {
        platform::Log::Exception("A loading-complete handler failed", this);
    }
    _saveAndLoad->dataLoaded = true;
}

// A root is read once and then shared by later calls, so the choice in OnStart sees the same
// object. A result of none is not remembered, and the next call reads the store again.
std::shared_ptr<LoadDataLogic::StoredData> LoadDataLogic::ReadDeviceCopy() {
    if (_actualLocalData)
        return _actualLocalData;
    if (!_saveAndLoad || !_fixSaveData)
        return nullptr;
    platform::Engine& engine = GetEngine();
    std::string text;
    std::optional<std::string> file;
    if (!_saveAndLoad->IsExternal()) {
        text = engine.Prefs().GetString(SaveAndLoadDataFeature::PlayerPrefsKey, "");
    } else {
        file = GetPathToSaveFile();
        if (!file || !engine.Files().ReadAllText(*file, text))
            return nullptr;
    }
    if (text.empty())
        return nullptr;

    std::string error;
    _actualLocalData = _fixSaveData->GetFixedData(text, &error);
    // An empty error does not promise a root: FixSaveDataLogic::Read gives none without a
    // complaint for a text such as {}. Such a save is treated as absent and its key is left alone.
    if (error.empty())
        return _actualLocalData;
    // Only external mode sets file. An export that loaded in part stays in place beside its copy,
    // while an unreadable one is moved away.
    if (file) {
        const std::string aside = *file + ".corrupt";
        if (_actualLocalData) {
            platform::Log::Error(fmt::format("Export file \"{0}\" did not load whole ({1}); a copy is kept as "
                                             "\"{2}\"",
                                             *file, error, aside),
                                 this);
            engine.Files().WriteAllText(aside, text);
        } else {
            platform::Log::Error(
                fmt::format("Export file \"{0}\" is not readable ({1}); it is renamed to \"{2}\"", *file, error, aside),
                this);
            engine.Files().Replace(*file, aside, "");
        }
        return _actualLocalData;
    }
    const std::string aside = std::string(SaveAndLoadDataFeature::PlayerPrefsKey) + CorruptSuffix;
    if (_actualLocalData) {
        // Loaded, but some records start over: the original text stays aside before the first save
        // overwrites it.
        _actualLocalDataInPart = true;
        platform::Log::Error(fmt::format("The device save did not load whole ({0}); its original text is kept "
                                         "under \"{1}\"",
                                         error, aside),
                             this);
        KeepAside(aside, text);
        return _actualLocalData;
    }
    platform::Log::Error(fmt::format("The device save is not readable ({0}); it is kept under \"{1}\" and the "
                                     "game goes on without it",
                                     error, aside),
                         this);
    // Copy first, delete second, each with its own Save: a game that stops between the two still
    // has the text under at least one key.
    KeepAside(aside, text);
    engine.Prefs().DeleteKey(SaveAndLoadDataFeature::PlayerPrefsKey);
    engine.Prefs().Save();
    // No root is left at this point, since the branch above returned any that was read.
    return _actualLocalData;
}

// A second text under the same key replaces the first. A failed write is only logged, so that
// loading goes on.
void LoadDataLogic::KeepAside(const std::string& key, const std::string& text) {
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    prefs.SetString(key, text);
    if (!prefs.Save())
        platform::Log::Error(fmt::format("The copy kept aside under \"{0}\" could not be written to disk", key), this);
}

// Unlike the device copy this is not cached: every call parses the text again and returns a new
// root, so two results must be compared by content and not by pointer.
std::shared_ptr<LoadDataLogic::StoredData> LoadDataLogic::ReadCloudCopy() {
    const std::string text = CloudSaveText();
    if (text.empty() || !_fixSaveData)
        return nullptr;
    std::string error;
    std::shared_ptr<StoredData> root = _fixSaveData->GetFixedData(text, &error);
    if (!error.empty()) {
        const std::string aside = std::string(SaveAndLoadDataFeature::UserDataKey) + CorruptSuffix;
        // Read anew at every call: the copy is kept aside only once per text.
        if (GetEngine().Prefs().GetString(aside, "") != text) {
            platform::Log::Error(fmt::format("The cloud save {0} ({1}); a copy is kept under \"{2}\"",
                                             root ? "did not load whole" : "is not readable", error, aside),
                                 this);
            KeepAside(aside, text);
        }
    }
    return root;
}

std::optional<std::string> LoadDataLogic::GetPathToSaveFile() const {
    return SaveFileNames::NewestExportFile(GetEngine().Files().ListFiles());
}

// A missing PlayFab feature counts as not initialized, which makes ChooseActualData return no root
// when the device has none either.
bool LoadDataLogic::IsCloudInitialized() const {
    return _playFab && _playFab->Status() == PlayFab::PlayFabStatus::Initialized;
}

// No feature, no user data, no cache and no save entry all give an empty text, which ReadCloudCopy
// takes as no cloud copy and not as a damaged one.
std::string LoadDataLogic::CloudSaveText() const {
    if (!_playFab || !_playFab->UserData)
        return {};
    const PlayFab::UserDataMap* cache = _playFab->UserData->GetUserDataFromServer();
    if (!cache)
        return {};
    const auto found = cache->find(SaveAndLoadDataFeature::UserDataKey);
    return found == cache->end() ? std::string() : found->second.str();
}

} // namespace SaveAndLoadData::Logic
