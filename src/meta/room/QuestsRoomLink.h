// The room's side of the quests window: it answers IQuestsRoomLink from the room's facade, the dialogs and
// the story, and relays the room's bubble and marker events to the window. A talk card's click goes through
// the room's dialog bubbles, so it behaves like a click on the character's bubble in the room. Built with the
// room screen, next to the bubbles it clicks; this is the one place where the window meets the room.
#pragma once

#include "meta/room/RoomBubblesDialogsLogic.h"
#include "meta/room/RoomFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/views/IQuestsRoomLink.h"

#include <optional>
#include <string>
#include <vector>

namespace Room {

class QuestsRoomLink : public framework::SingleBehaviour, public Quests::Views::IQuestsRoomLink {
public:
    framework::Event<EnumCharacter, bool>& BubbleSetActiveEvent() override { return _onBubbleSetActive; }
    framework::Event<const std::string&, bool>& BubbleDialogSetActiveEvent() override {
        return _onBubbleDialogSetActive;
    }
    framework::Event<Refs::RoomQuestRefs&>& AddedQuestEvent() override { return _onAddedQuest; }

    std::vector<EnumCharacter> Bubbles() const override;
    std::vector<std::string> DialogBubbles() const override;
    bool RoomIsBusy() const override;
    // The dialog's asker and world; none for a dialog the dialogs do not know.
    std::optional<Quests::Views::QuestsDialogPart> DialogPart(const std::string& dialogId) const override;
    // The room's world; the main world before the worlds are set up.
    EnumWorld CurrentWorld() const override;
    void ChangeWorld(EnumWorld world) override;
    // Taking a bubble away is the player's click on it in the room; adding one asks the room.
    void SetActiveBubble(EnumCharacter character, bool isActive) override;
    void SetActiveBubbleDialog(const std::string& dialogId, bool isActive) override;
    bool DialogBusy() const override;
    bool DialogTryingToShow() const override;
    bool LastPackComplete() const override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    // The part that does the operation's work; none, reported once per operation, when it is not on the scene.
    RoomFeature* RoomOf(const char* operation) const;
    const Dialogs::DialogsFeature* DialogsOf(const char* operation) const;

    framework::Inject<RoomFeature> _room{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Events::EventsFeature> _events{this};
    framework::Inject<RoomBubblesDialogsLogic> _talk{this};
    framework::MissingImplementation _missing{"QuestsRoomLink"};

    framework::Event<EnumCharacter, bool> _onBubbleSetActive;
    framework::Event<const std::string&, bool> _onBubbleDialogSetActive;
    framework::Event<Refs::RoomQuestRefs&> _onAddedQuest;
    std::vector<framework::Connection> _connections;
};

} // namespace Room
