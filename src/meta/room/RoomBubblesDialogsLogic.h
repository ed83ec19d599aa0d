// The talk bubbles over the room's quest markers: a character with a dialog bubble in the current world shows
// the button that plays that dialog, a character with a plain talk bubble shows it when the dialog its click
// would lead to plays in the current world. A click plays the dialog (the bubble leaves the list) or removes
// the plain bubble, which is the click the story waits for. The buttons are redrawn after every change of the
// bubble lists and when the room stops being busy, never while it is busy. The quests window's talk cards are
// clicked through BubbleClicked too.
#pragma once

#include "shop/data/EnumCharacter.h"
#include "meta/room/RoomFeature.h"
#include "meta/room/RoomRefs.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/QuestsFeature.h"

#include <string>
#include <vector>

namespace Room {

class RoomBubblesDialogsLogic : public framework::UpdateSystem {
public:
    void OnRoomSetupComplete();
    void OnAddedQuest(Refs::RoomQuestRefs& marker);
    void RefreshBubbles();
    void RefreshBubble(Refs::RoomQuestRefs& marker);
    void BubbleClicked(Data::EnumCharacter character, const std::string& dialogId);
    bool IsLoadedRoom() const { return _loadedRoom; }

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void TryRefreshBubbles();
    void RefreshBubbleInternal(Refs::RoomQuestRefs& marker);
    void SubscribeDialogBubble(Refs::RoomQuestRefs& marker);
    Worlds::Data::EnumWorld CurrentWorld() const;

    framework::Inject<RoomFeature> _room{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Events::EventsFeature> _events{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};

    int _isRoomBusy = -1;
    bool _bubblesAtRoomChanged = true;
    bool _bubblesDialogsAtRoomChanged = true;
    bool _loadedRoom = false;
    std::vector<platform::Ref<Refs::RoomQuestRefs>> _subscribed;
    std::vector<framework::Connection> _connections;
};

} // namespace Room
