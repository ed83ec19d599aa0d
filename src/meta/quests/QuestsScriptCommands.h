// The headless runner's command of the quests: `request-quest ID STATE` appends (ID, STATE) to the quests'
// change queue, as the story hands quests out and the quests window completes them (STATE: InProgress,
// Complete or Stopped). It exists only in scripted runs.
#pragma once

namespace platform {
class ScriptRunner;
}

namespace Quests {

void RegisterQuestsScriptCommands(platform::ScriptRunner& runner);

} // namespace Quests
