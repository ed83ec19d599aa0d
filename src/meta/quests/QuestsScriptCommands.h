// The headless runner's command of the quests: `request-quest ID STATE` appends (ID, STATE) to the quests'
// change queue, as the story hands quests out and the quests window completes them (STATE: InProgress,
// Complete or Stopped). It exists only in scripted runs. The runner outlives scenes, so the boot hands over
// how to reach the running scene's facade; asked at every command, none fails it with "the quests are not
// running".
#pragma once

#include <functional>

namespace platform {
class ScriptRunner;
}

namespace Quests {

class QuestsFeature;

void RegisterQuestsScriptCommands(platform::ScriptRunner& runner, std::function<QuestsFeature*()> quests);

} // namespace Quests
