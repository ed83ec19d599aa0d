// What the renovation room keeps in the saved game: the time of day, the talk bubbles, shown objects,
// characters present and dialog bubbles, whether time changes are held back, and the current world.
#pragma once

#include "core/worlds/WorldsStoredData.h"
#include "shop/data/EnumCharacter.h"
#include "meta/room/EnumRoomObject.h"
#include "meta/room/EnumTime.h"

#include <string>
#include <vector>

namespace Room::Data {

struct RoomStoredData {
    EnumTime currentTime = EnumTime::None;
    std::vector<EnumCharacter> activeBubbles;
    std::vector<EnumRoomObject> activeObjects;
    std::vector<EnumCharacter> activeCharacters;
    std::vector<std::string> dialogBubbles;
    bool isTimeChangeDisabled = false;
    Worlds::Data::WorldsStoredData worldsStoreData;

    template <class V> void Fields(V& v) {
        v("currentTime", currentTime);
        v("activeBubbles", activeBubbles);
        v("activeObjects", activeObjects);
        v("activeCharacters", activeCharacters);
        v("dialogBubbles", dialogBubbles);
        v("isTimeChangeDisabled", isTimeChangeDisabled);
        v("worldsStoreData", worldsStoreData);
    }
};

} // namespace Room::Data
