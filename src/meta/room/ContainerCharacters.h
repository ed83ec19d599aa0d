// Where and how characters stand in one kind of character container: the characters it can show (the first
// entry of a character wins), each with its drawing position, place and template, and the bubble priority it
// gives the quest markers of the characters it spawns. A container in the scene points at its kind.
#pragma once

#include "shop/data/EnumCharacter.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Room::Refs {
class RoomCharacterRefs;
}

namespace Room::Settings {

struct SpawnCharacterData {
    Data::EnumCharacter characterKey = Data::EnumCharacter::None;
    int32_t siblingIndex = 0;
    platform::Vector2 anchorPosition;
    platform::ObjectTemplate characterTemplate;
};

class ContainerCharacters {
public:
    std::vector<SpawnCharacterData> _allAvailableCharacter;
    int32_t _priorityShowBubbleCharacter = 0;

    int32_t PriorityShowBubbleCharacter() const { return _priorityShowBubbleCharacter; }
    // Clones the character's template into the place and hands its record to the callback; nothing (and no
    // callback) for a character this kind cannot show.
    void LoadCharacter(Data::EnumCharacter character, platform::GameObject& place,
                       const std::function<void(Refs::RoomCharacterRefs*)>& onLoaded) const;
};

} // namespace Room::Settings

namespace Room::Refs {

class ContainerForCharacterRef : public platform::Component {
public:
    const Settings::ContainerCharacters* _containerConfig = nullptr;

    const Settings::ContainerCharacters* ContainerConfig() const { return _containerConfig; }
};

} // namespace Room::Refs
