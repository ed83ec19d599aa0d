/*
 * Links the app's life cycle and the developer console to the save system. Pause, focus and quit
 * all end in ForceSave, which asks the facade for a save and then has the prepared text handed
 * over. The console commands live as long as this component and answer with a line of text for the
 * console. Those that switch the save target or write a file check developer mode on each call, so
 * they stay registered but refuse when it is off.
 */
#include "core/save/SaveAndLoadSideLogic.h"

#include "core/save/SaveFileNames.h"
#include "core/save/SavingDataLogic.h"

#include "platform/core/Engine.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

namespace SaveAndLoadData::Logic {

namespace {

// The commands are registered while the component lives; their handlers hold it.
void SetExternal(bool on) {
    // The facade's IsExternal reads this integer anew on each call, so the switch shows there at
    // once. Saving the store here also keeps the choice for the next run.
    platform::KeyValueStore& prefs = platform::Engine::Current().Prefs();
    prefs.SetInt(SaveAndLoadDataFeature::ExternalOnKey, on ? 1 : 0);
    prefs.Save();
}

} // namespace

bool SaveAndLoadSideLogic::IsDeveloperMode() const {
    return framework::DevFeature::IsOn(_dev.Get());
}

std::string SaveAndLoadSideLogic::In() {
    if (!IsDeveloperMode())
        return framework::DevFeature::OnlyInDeveloperMode;
    SetExternal(false);
    return "INNER savings are ON";
}

std::string SaveAndLoadSideLogic::Out() {
    if (!IsDeveloperMode())
        return framework::DevFeature::OnlyInDeveloperMode;
    SetExternal(true);
    return "OUTER savings are ON";
}

std::string SaveAndLoadSideLogic::CopySave() const {
    const SaveAndLoadDataFeature* facade = _saveAndLoadData.Get();
    // Works outside developer mode too. Without a facade the clipboard is set to an empty text.
    platform::Engine::Current().GetDevice().SetClipboard(facade ? facade->json.str() : std::string());
    return "Local save were copied to clipboard";
}

std::string SaveAndLoadSideLogic::Export() const {
    if (!IsDeveloperMode())
        return framework::DevFeature::OnlyInDeveloperMode;
    SavingDataLogic* saving = _saving.Get();
    std::string fileName;
    // This start value is the answer when there is no save system to ask; otherwise ExportSave is
    // given the string for its own reason.
    std::string reason = "the save system is not running";
    if (!saving || !saving->ExportSave(fileName, reason))
        return "Save was not exported: " + reason;
    return "Save were exported";
}

std::string SaveAndLoadSideLogic::Release() const {
    if (!IsDeveloperMode())
        return framework::DevFeature::OnlyInDeveloperMode;
    const SaveAndLoadDataFeature* facade = _saveAndLoadData.Get();
    // prevJson is the device text as found at start, so progress made in this run is not part of
    // what is released.
    if (!facade || facade->prevJson.empty())
        return "The device store holds no save";
    platform::Engine& engine = platform::Engine::Current();
    // The clipboard is filled before the file is written, so the text is available there even when
    // the write fails.
    engine.GetDevice().SetClipboard(facade->prevJson);
    const std::string name =
        SaveFileNames::ExportFileName(engine.Clock().LocalNowTicks(), SaveFileNames::ReleaseExtension);
    if (!engine.Files().WriteAllText(name, facade->prevJson))
        return "Save was not exported: the file \"" + name + "\" could not be written";
    return "Save were exported";
}

void SaveAndLoadSideLogic::OnAwake() {
    // Each handler captures this component, so every name registered here needs its Unregister in
    // OnDestroyed; a handler left behind would point to a destroyed object.
    platform::DebugConsole& console = GetEngine().Console();
    console.Register("in", "Saves go to the device's key-value store", [this](const std::string&) { return In(); });
    console.Register("out", "Saves go to dated export files (developer mode)",
                     [this](const std::string&) { return Out(); });
    console.Register("copy_save", "Copies the last written save text to the clipboard",
                     [this](const std::string&) { return CopySave(); });
    console.Register("export", "Writes a save of the current game to a new .devsave file",
                     [this](const std::string&) { return Export(); });
    console.Register("release", "Writes the device save found at start to a new .release file and the clipboard",
                     [this](const std::string&) { return Release(); });
}

void SaveAndLoadSideLogic::OnDestroyed() {
    platform::DebugConsole& console = GetEngine().Console();
    console.Unregister("in");
    console.Unregister("out");
    console.Unregister("copy_save");
    console.Unregister("export");
    console.Unregister("release");
}

void SaveAndLoadSideLogic::OnApplicationPause(bool) {
    ForceSave();
}

void SaveAndLoadSideLogic::OnApplicationFocus(bool) {
    ForceSave();
}

void SaveAndLoadSideLogic::OnApplicationQuit() {
    ForceSave();
}

void SaveAndLoadSideLogic::ForceSave() {
    if (!_saveAndLoadData)
        return;
    // The request comes first, because the handover can only pass on text that has been prepared.
    // Without the facade nothing happens; without _fixSaveData the save is still requested, but
    // not handed over here.
    _saveAndLoadData->SaveData(true);
    if (_fixSaveData)
        _fixSaveData->HandOverPreparedJson();
}

} // namespace SaveAndLoadData::Logic
