// What the dialogs keep in the saved game: the queue of requested dialogs (oldest first), the dialog shown
// at the save, the finished dialogs and the dialogs waiting for their board or world.
#pragma once

#include <string>
#include <vector>

namespace Dialogs::Data {

struct DialogsStoredData {
    std::vector<std::string> dialogsIdsToShow;
    std::string currentDialogId;
    // Part of the saved format; nothing writes or reads it.
    std::string currentConversationId;
    std::vector<std::string> completeDialogs;
    std::vector<std::string> stoppedDialogsIds;

    template <class V> void Fields(V& v) {
        v("dialogsIdsToShow", dialogsIdsToShow);
        v("currentDialogId", currentDialogId);
        v("currentConversationId", currentConversationId);
        v("completeDialogs", completeDialogs);
        v("stoppedDialogsIds", stoppedDialogsIds);
    }
};

} // namespace Dialogs::Data
