// The dialogs' facade: the dialog table and window, the queue of requested dialogs, the dialog playing,
// the finished dialogs and the dialogs waiting for their board or world. Any feature asks for a dialog by
// id (ShowDialog); DialogsLogic plays one at a time on its board and announces each finished dialog
// (OnDialogComplete), which the story and other features follow.
#pragma once

#include "items/logic/IDialogsState.h"
#include "meta/dialogs/DialogEnums.h"
#include "meta/dialogs/DialogsSettings.h"
#include "meta/dialogs/views/DialogViewRefs.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace Dialogs {

namespace Data {
struct CharacterData {
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    EnumCharacterPosition position = EnumCharacterPosition::None;
};
} // namespace Data

class DialogsFeature : public framework::SingleBehaviour, public IDialogsState {
public:
    // The first row of a dialog that was just queued.
    framework::Event<const Settings::DialogPartSettings&> OnShowDialog;
    // The current dialog's window has opened.
    framework::Event<> OnDialogShown;
    framework::Event<const std::string&> OnDialogComplete;
    // Every request as it arrives (id, forced), before it is looked at.
    framework::Event<const std::string&, bool> OnShowDialogCallback;

    Settings::DialogsSettings settings;
    platform::Ref<Refs::DialogViewRefs> dialogView;

    std::vector<std::string> dialogsIdsToShow;
    std::string conversationIdToShow;
    std::string currentDialogId;
    int currentDialogPartId = 0;
    std::vector<Settings::DialogPartSettings> currentDialogParts;
    std::vector<Data::CharacterData> characters;
    std::vector<std::string> completeDialogs;
    std::string lastCompleteDialogId;
    // From the moment a dialog asked for its window until the window is open; others ignore the player
    // meanwhile.
    bool dialogIsTryingToShow = false;
    bool IsDialogPlayingOrWaiting() const override { return !currentDialogId.empty() || dialogIsTryingToShow; }
    std::vector<std::string> stoppedDialogsIds;
    bool debugReadAllDialogs = false;
    bool forceShow = false;
    // The first row of each id; filled when DialogsLogic wakes.
    std::map<std::string, Settings::DialogPartSettings> idToSettings;

    // Requests a dialog. Forced: it replaces the queue and the current dialog, without any test. Otherwise
    // a dialog already queued, current or stopped is ignored and an unknown id is logged.
    void ShowDialog(const std::string& id, bool needForceShow);
    void ShowConversation(const std::string& id);
    // Records the dialog as finished and announces it.
    void CompleteDialog(const std::string& id);
    // The first row of that id, or null.
    const Settings::DialogPartSettings* ToSettings(const std::string& dialogId) const;
};

} // namespace Dialogs
