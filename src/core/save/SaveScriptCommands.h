// The headless runner's commands of the save system: `dump-save FILE.json` writes the save root in its save
// JSON form as a save would write it now (every feature's state copied in, the save's stamps applied),
// without storing it anywhere.
#pragma once

#include <string>

namespace platform {
class ScriptRunner;
}

namespace SaveAndLoadData {

void RegisterSaveScriptCommands(platform::ScriptRunner& runner);
// The text dump-save writes; false with a reason when the save system is not running.
bool CurrentSaveText(std::string& text, std::string& error);

} // namespace SaveAndLoadData
