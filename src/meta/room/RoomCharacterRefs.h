// A character standing in the room (one copy per character container) and its quest marker, whose item
// bubbles float over it.
#pragma once

#include "shop/data/EnumCharacter.h"
#include "meta/room/RoomBubbles.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>

namespace platform::ui {
class Button;
}

namespace Room::Refs {

class RoomQuestRefs : public platform::Component {
public:
    Data::EnumCharacter character = Data::EnumCharacter::None;
    platform::Ref<RoomBubbles> _roomBubbles;
    // The button of a marker for several quests, with its ready marks.
    platform::Ref<platform::ui::Button> manyQuestsBtn;
    platform::Ref<platform::GameObject> completeBlueImage;
    platform::Ref<platform::GameObject> completeGreenImage;
    // The talk bubble; a click plays dialogId, or only tells the story when it is empty.
    platform::Ref<platform::ui::Button> bubbleDialogBtn;
    platform::Ref<platform::GameObject> bubblesWithItemsObj;
    int32_t questId = -1;
    std::string dialogId;

    RoomBubbles* Bubbles() const { return _roomBubbles.Get(); }
};

class RoomCharacterRefs : public platform::Component {
public:
    platform::Ref<RoomQuestRefs> _quest;
    Data::EnumCharacter type = Data::EnumCharacter::None;
};

} // namespace Room::Refs
