/*
 * Answers the console command: it turns the typed text into a dialog id, checks it against the
 * table and forces that dialog through the feature, which bypasses the usual queue and its tests.
 * DialogsLogic does the playing.
 */
#include "meta/dialogs/DialogsConsoleLogic.h"

#include "meta/dialogs/DialogsFeature.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"

namespace Dialogs {

void DialogsConsoleLogic::OnAwake() {
    GetEngine().Console().Register(ConsoleCommand, "Shows all dialogs one by one. You can set dialog id to start with",
                                   [this](const std::string& args) { return ShowDialogs(args); });
}

void DialogsConsoleLogic::OnDestroyed() {
    GetEngine().Console().Unregister(ConsoleCommand);
}

std::string DialogsConsoleLogic::ShowDialogs(const std::string& text) {
    if (!_dialogs)
        return "Dialogs are not available";
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    DialogsFeature& dialogs = *_dialogs;
    std::string dialogId = text;
    while (!dialogId.empty() && dialogId.front() == ' ')
        dialogId.erase(dialogId.begin());
    while (!dialogId.empty() && dialogId.back() == ' ')
        dialogId.pop_back();
    if (dialogId == "all") {
        if (dialogs.settings.dialogs.empty())
            return "The dialog table is empty";
        // EndDialog reads this flag to go on to the next dialog without recording, and switches it
        // off after the table's last one.
        dialogs.debugReadAllDialogs = true;
        dialogId = dialogs.settings.dialogs.front().id;
    }
    // A forced ShowDialog tests nothing, so an unknown id has to be caught here.
    if (dialogs.settings.FirstRow(dialogId) < 0)
        return "Dialog " + dialogId + " not found";
    dialogs.ShowDialog(dialogId, true);
    return "Dialogs started";
}

} // namespace Dialogs
