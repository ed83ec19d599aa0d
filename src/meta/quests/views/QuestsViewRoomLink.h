// What the quests window needs of the room, the dialogs and the story: the talk bubbles and dialog bubbles in
// the room (with their change events), the quest markers coming into the room, the room's busy flag, a dialog's asker
// and world, the room's world, the dialog in progress and the story's last pack. The story binds these slots and raises
// the two events once its room and dialogs are in the scene; until then the window sees a room without bubbles that is
// never busy, in the main world, and a story whose last pack is not complete.
#pragma once

#include "core/worlds/EnumWorld.h"
#include "meta/room/EnumCharacter.h"
#include "meta/room/RoomCharacterRefs.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quests::Views {

// Who starts a dialog and in which world it plays.
struct QuestsDialogPart {
    Room::Data::EnumCharacter initiator = Room::Data::EnumCharacter::None;
    Worlds::Data::EnumWorld world = Worlds::Data::EnumWorld::None;
};

class QuestsViewRoomLink : public framework::SingleBehaviour {
public:
    using EnumCharacter = Room::Data::EnumCharacter;
    using EnumWorld = Worlds::Data::EnumWorld;

    // A plain talk bubble came (true) or went (false).
    framework::Event<EnumCharacter, bool> OnBubbleSetActive;
    // A dialog bubble came (true) or went (false).
    framework::Event<const std::string&, bool> OnBubbleDialogSetActive;
    // A quest marker came into the room (a character spawned, a room object built).
    framework::Event<Room::Refs::RoomQuestRefs&> OnAddedQuest;

    std::function<std::vector<EnumCharacter>()> GetBubbles;
    std::function<std::vector<std::string>()> GetDialogBubbles;
    std::function<bool()> IsRoomBusy;
    std::function<std::optional<QuestsDialogPart>(const std::string&)> GetDialogPart;
    std::function<EnumWorld()> GetCurrentWorld;
    std::function<void(EnumWorld)> ChangeWorld;
    std::function<void(EnumCharacter, bool)> SetActiveBubble;
    std::function<void(const std::string&, bool)> SetActiveBubbleDialog;
    // A dialog is showing or queued, or one is trying to show.
    std::function<bool()> IsDialogBusy;
    std::function<bool()> IsDialogTryingToShow;
    std::function<bool()> IsLastPackComplete;

    std::vector<EnumCharacter> Bubbles() const { return GetBubbles ? GetBubbles() : std::vector<EnumCharacter>(); }
    std::vector<std::string> DialogBubbles() const {
        return GetDialogBubbles ? GetDialogBubbles() : std::vector<std::string>();
    }
    bool RoomIsBusy() const { return IsRoomBusy && IsRoomBusy(); }
    std::optional<QuestsDialogPart> DialogPart(const std::string& id) const {
        return GetDialogPart ? GetDialogPart(id) : std::nullopt;
    }
    EnumWorld CurrentWorld() const { return GetCurrentWorld ? GetCurrentWorld() : EnumWorld::Main; }
    bool DialogBusy() const { return IsDialogBusy && IsDialogBusy(); }
    bool DialogTryingToShow() const { return IsDialogTryingToShow && IsDialogTryingToShow(); }
    bool LastPackComplete() const { return IsLastPackComplete && IsLastPackComplete(); }
};

} // namespace Quests::Views
