/*
 * Keeps the queue of requested dialogs and the record of finished ones. ShowDialog starts nothing
 * itself: it fills the queue, DialogsLogic takes from it during its update, plays the dialog and
 * reports back through CompleteDialog.
 */
#include "meta/dialogs/DialogsFeature.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Dialogs {

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

void DialogsFeature::ShowDialog(const std::string& id, bool needForceShow) {
    OnShowDialogCallback.Invoke(id, needForceShow);
    forceShow = needForceShow;
    if (needForceShow) {
        // With no current dialog, DialogsLogic's next update can take the forced one, even if
        // another is playing now.
        currentDialogId.clear();
        dialogsIdsToShow.assign(1, id);
        return;
    }
    if (Holds(dialogsIdsToShow, id) || currentDialogId == id || Holds(stoppedDialogsIds, id))
        return;
    const int first = settings.FirstRow(id);
    if (first < 0) {
        platform::Log::Error("Dialog with ID " + id + " not found! Make sure that dialog \"" + id +
                                 "\" exists in the config and that the dialog ID contains no spaces",
                             this);
        return;
    }
    dialogsIdsToShow.push_back(id);
    OnShowDialog.Invoke(settings.dialogs[static_cast<size_t>(first)]);
}

void DialogsFeature::ShowConversation(const std::string& id) {
    conversationIdToShow = id;
}

void DialogsFeature::CompleteDialog(const std::string& id) {
    lastCompleteDialogId = id;
    // Cleared before the announcement, so a listener may request the same dialog again without
    // ShowDialog taking it for the current one.
    currentDialogId.clear();
    if (!Holds(completeDialogs, id))
        completeDialogs.push_back(id);
    OnDialogComplete.Invoke(id);
}

const Settings::DialogPartSettings* DialogsFeature::ToSettings(const std::string& dialogId) const {
    const auto found = idToSettings.find(dialogId);
    return found == idToSettings.end() ? nullptr : &found->second;
}

} // namespace Dialogs
