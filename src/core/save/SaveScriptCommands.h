// The headless runner's commands of the save system: `dump-save FILE.json` writes the save root in its save
// JSON form as a save would write it now (every feature's state copied in, the save's stamps applied),
// without storing it anywhere.
#pragma once

#include <functional>
#include <string>

namespace platform {
class ScriptRunner;
}

namespace FixSaveData {
class FixSaveDataFeature;
}

namespace SaveAndLoadData {

class SaveAndLoadDataFeature;

// The running scene's save facade and its fixing layer, as the boot reaches them; either none: the save
// system is not running.
struct SaveSystem {
    SaveAndLoadDataFeature* facade = nullptr;
    FixSaveData::FixSaveDataFeature* layer = nullptr;
};

// The runner outlives scenes: `save` is asked at every command.
void RegisterSaveScriptCommands(platform::ScriptRunner& runner, std::function<SaveSystem()> save);
// The text dump-save writes; false with a reason when the save system is not running.
bool CurrentSaveText(const SaveSystem& save, std::string& text, std::string& error);

} // namespace SaveAndLoadData
