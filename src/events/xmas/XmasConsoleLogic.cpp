/*
 * Puts one text command on the engine's console and answers each call with a reply string. Run
 * checks developer mode first, then that both Christmas components exist, and only then compares
 * the whole argument text.
 */
#include "events/xmas/XmasConsoleLogic.h"

#include "platform/core/Engine.h"

namespace Xmas {

void XmasConsoleLogic::OnAwake() {
    GetEngine().Console().Register(Command, "Christmas event: start (places the door) or complete (the first task)",
                                   [this](const std::string& args) { return Run(args); });
}

// The registered handler captures this object, so the command must go before the object does.
void XmasConsoleLogic::OnDestroyed() {
    GetEngine().Console().Unregister(Command);
}

std::string XmasConsoleLogic::Run(const std::string& args) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_xmas || !_lifecycle)
        return "The Christmas event is not on the scene";
    if (args == "start") {
        // Checked here as well as in TrySpawnXmasDoor, which returns silently when the event is
        // not idle.
        if (_xmas->EventState() != GameEvents::Data::EnumEventState::None)
            return "The Christmas event is not idle";
        _lifecycle->TrySpawnXmasDoor();
        return "The Christmas door is placed";
    }
    if (args == "complete")
        return _xmas->tasksCaretaker.CompleteFirstActiveTask() ? "The first Christmas task is completed"
                                                               : "No Christmas task is on offer";
    return "Usage: xmas start|complete";
}

} // namespace Xmas
