#include "core/save/SaveAndLoadSideLogic.h"

#include "platform/core/Engine.h"
#include "platform/storage/KeyValueStore.h"

namespace SaveAndLoadData::Logic {

SaveAndLoadSideLogic* SaveAndLoadSideLogic::_instance = nullptr;

namespace {

// The commands are registered only while an instance lives.
void SetExternal(bool on) {
    platform::KeyValueStore& prefs = platform::Engine::Current().Prefs();
    prefs.SetInt(SaveAndLoadDataFeature::ExternalOnKey, on ? 1 : 0);
    prefs.Save();
}

} // namespace

std::string SaveAndLoadSideLogic::In() {
    SetExternal(false);
    return "INNER savings are ON";
}

std::string SaveAndLoadSideLogic::Out() {
    SetExternal(true);
    return "OUTER savings are ON";
}

std::string SaveAndLoadSideLogic::CopySave() {
    const SaveAndLoadDataFeature* facade = _instance ? _instance->_saveAndLoadData.Get() : nullptr;
    platform::Engine::Current().GetDevice().SetClipboard(facade ? facade->json : std::string());
    return "Local save were copied to clipboard";
}

void SaveAndLoadSideLogic::OnAwake() {
    _instance = this;
    platform::DebugConsole& console = GetEngine().Console();
    console.Register("in", "Saves go to the device's key-value store", [](const std::string&) { return In(); });
    console.Register("out", "Saves go to dated export files (developer mode)",
                     [](const std::string&) { return Out(); });
    console.Register("copy_save", "Copies the last written save text to the clipboard",
                     [](const std::string&) { return CopySave(); });
}

void SaveAndLoadSideLogic::OnDestroyed() {
    if (_instance != this)
        return;
    _instance = nullptr;
    platform::DebugConsole& console = GetEngine().Console();
    console.Unregister("in");
    console.Unregister("out");
    console.Unregister("copy_save");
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
    _saveAndLoadData->SaveData(true);
    if (_fixSaveData)
        _fixSaveData->HandOverPreparedJson();
}

} // namespace SaveAndLoadData::Logic
