// What the quests window needs of the room, the dialogs and the story, found by injection: the talk bubbles
// and dialog bubbles in the room (with their change events), the quest markers coming into the room, the
// room's busy flag, a dialog's asker and world, the room's world, the dialog in progress and the story's
// last pack. Until a component on the scene implements it, the window sees a room without bubbles that is
// never busy, in the main world, and a story whose last pack is not complete.
#pragma once

#include "core/worlds/EnumWorld.h"
#include "shop/data/EnumCharacter.h"
#include "meta/room/RoomCharacterRefs.h"

#include "framework/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Quests::Views {

// Who starts a dialog and in which world it plays.
struct QuestsDialogPart {
    Room::Data::EnumCharacter initiator = Room::Data::EnumCharacter::None;
    Worlds::Data::EnumWorld world = Worlds::Data::EnumWorld::None;
};

class IQuestsRoomLink {
public:
    using EnumCharacter = Room::Data::EnumCharacter;
    using EnumWorld = Worlds::Data::EnumWorld;

    // A plain talk bubble came (true) or went (false).
    virtual framework::Event<EnumCharacter, bool>& BubbleSetActiveEvent() = 0;
    // A dialog bubble came (true) or went (false).
    virtual framework::Event<const std::string&, bool>& BubbleDialogSetActiveEvent() = 0;
    // A quest marker came into the room (a character spawned, a room object built).
    virtual framework::Event<Room::Refs::RoomQuestRefs&>& AddedQuestEvent() = 0;

    virtual std::vector<EnumCharacter> Bubbles() const = 0;
    virtual std::vector<std::string> DialogBubbles() const = 0;
    virtual bool RoomIsBusy() const = 0;
    virtual std::optional<QuestsDialogPart> DialogPart(const std::string& dialogId) const = 0;
    virtual EnumWorld CurrentWorld() const = 0;
    virtual void ChangeWorld(EnumWorld world) = 0;
    virtual void SetActiveBubble(EnumCharacter character, bool isActive) = 0;
    virtual void SetActiveBubbleDialog(const std::string& dialogId, bool isActive) = 0;
    // A dialog is showing or queued, or one is trying to show.
    virtual bool DialogBusy() const = 0;
    virtual bool DialogTryingToShow() const = 0;
    virtual bool LastPackComplete() const = 0;

protected:
    ~IQuestsRoomLink() = default;
};

} // namespace Quests::Views
