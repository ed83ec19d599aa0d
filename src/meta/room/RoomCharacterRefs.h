// A character standing in the room (one copy per character container) and its quest marker, whose item
// bubbles float over it.
#pragma once

#include "meta/room/EnumCharacter.h"
#include "meta/room/RoomBubbles.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Button;
}

namespace Room::Refs {

class RoomQuestRefs : public platform::Component {
public:
    Data::EnumCharacter character = Data::EnumCharacter::None;
    platform::Ref<RoomBubbles> _roomBubbles;
    // The button of a marker for several quests.
    platform::Ref<platform::ui::Button> manyQuestsBtn;
};

class RoomCharacterRefs : public platform::Component {
public:
    platform::Ref<RoomQuestRefs> _quest;
    Data::EnumCharacter type = Data::EnumCharacter::None;
};

} // namespace Room::Refs
