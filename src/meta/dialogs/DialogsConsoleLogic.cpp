#include "meta/dialogs/DialogsConsoleLogic.h"

#include "meta/dialogs/DialogsFeature.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"

namespace Dialogs {

DialogsConsoleLogic* DialogsConsoleLogic::_instance = nullptr;

void DialogsConsoleLogic::OnAwake() {
    _instance = this;
    GetEngine().Console().Register(ConsoleCommand, "Shows all dialogs one by one. You can set dialog id to start with",
                                   ShowDialogs);
}

void DialogsConsoleLogic::OnDestroyed() {
    if (_instance != this)
        return;
    _instance = nullptr;
    GetEngine().Console().Unregister(ConsoleCommand);
}

std::string DialogsConsoleLogic::ShowDialogs(const std::string& text) {
    DialogsConsoleLogic* logic = _instance;
    if (!logic || !logic->_dialogs)
        return "Dialogs are not available";
    if (!framework::DevFeature::IsOn(logic->_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    DialogsFeature& dialogs = *logic->_dialogs;
    std::string dialogId = text;
    while (!dialogId.empty() && dialogId.front() == ' ')
        dialogId.erase(dialogId.begin());
    while (!dialogId.empty() && dialogId.back() == ' ')
        dialogId.pop_back();
    if (dialogId == "all") {
        if (dialogs.settings.dialogs.empty())
            return "The dialog table is empty";
        dialogs.debugReadAllDialogs = true;
        dialogId = dialogs.settings.dialogs.front().id;
    }
    if (dialogs.settings.FirstRow(dialogId) < 0)
        return "Dialog " + dialogId + " not found";
    dialogs.ShowDialog(dialogId, true);
    return "Dialogs started";
}

} // namespace Dialogs
