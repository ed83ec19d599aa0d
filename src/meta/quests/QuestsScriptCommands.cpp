/*
 * Registers a script command that checks its two arguments, fetches the running facade and posts
 * the requested state to it. Failures are reported through the error text and a false result.
 */
#include "meta/quests/QuestsScriptCommands.h"

#include "meta/quests/QuestsFeature.h"

#include "platform/runner/ScriptRunner.h"

#include <optional>

namespace Quests {

namespace {

// The match is exact and case-sensitive; any other text gives nullopt, which the command answers
// with its usage line.
std::optional<Data::EnumQuestState> StateFromName(const std::string& name) {
    if (name == "InProgress")
        return Data::EnumQuestState::InProgress;
    if (name == "Complete")
        return Data::EnumQuestState::Complete;
    if (name == "Stopped")
        return Data::EnumQuestState::Stopped;
    return std::nullopt;
}

} // namespace

void RegisterQuestsScriptCommands(platform::ScriptRunner& runner, std::function<QuestsFeature*()> quests) {
    runner.RegisterCommand("request-quest", [quests = std::move(quests)](const std::vector<std::string>& args,
                                                                         std::string& error) {
        // A wrong argument count and an unknown state share one error. The quest id is not checked
        // here, so success means the request was posted, not that a quest changed.
        const std::optional<Data::EnumQuestState> state = args.size() == 2 ? StateFromName(args[1]) : std::nullopt;
        if (!state) {
            error = "usage: request-quest ID InProgress|Complete|Stopped";
            return false;
        }
        QuestsFeature* running = quests ? quests() : nullptr;
        if (!running) {
            error = "the quests are not running";
            return false;
        }
        running->PostQuestChange({args[0], *state});
        return true;
    });
}

} // namespace Quests
