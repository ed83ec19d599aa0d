/*
 * Spawns a character from the first entry that matches its key, applies the entry's sibling index
 * and position, and prepares its quest marker before the callback sees it.
 */
#include "meta/room/ContainerCharacters.h"

#include "meta/room/RoomCharacterRefs.h"

#include <algorithm>

namespace Room::Settings {

void ContainerCharacters::LoadCharacter(Data::EnumCharacter character, platform::GameObject& place,
                                        const std::function<void(Refs::RoomCharacterRefs*)>& onLoaded) const {
    auto entry = std::find_if(_allAvailableCharacter.begin(), _allAvailableCharacter.end(),
                              [character](const SpawnCharacterData& d) { return d.characterKey == character; });
    if (entry == _allAvailableCharacter.end() || !entry->characterTemplate.build)
        return;
    platform::GameObject* clone = place.Instantiate(entry->characterTemplate);
    if (!clone)
        return;
    clone->SetSiblingIndex(entry->siblingIndex);
    clone->GetTransform().localPosition = entry->anchorPosition;
    auto* refs = clone->GetComponent<Refs::RoomCharacterRefs>();
    // The marker takes the type stored on the clone, not the requested key. A clone without
    // RoomCharacterRefs still stays in the place, and the callback then receives null, so it must
    // check.
    if (refs && refs->_quest) {
        refs->_quest->character = refs->type;
        if (refs->_quest->_roomBubbles)
            refs->_quest->_roomBubbles->PriorityShow = _priorityShowBubbleCharacter;
    }
    if (onLoaded)
        onLoaded(refs);
}

} // namespace Room::Settings
