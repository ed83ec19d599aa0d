// What the quests need of the story and the room beyond the story facade's pack queries: the ids of the
// player's story packs, whether the room is playing a change, its time of day, which characters it shows, and
// the request to bring a character in. The story binds these slots once its pack and room logics are in the
// scene (and calls QuestsLogic::RemoveAllQuestsFromPack when a pack completes); until then the quests see
// no packs, a room that is never busy, at no time of day and empty, and they ask it for nothing.
#pragma once

#include "meta/room/EnumCharacter.h"
#include "meta/room/EnumTime.h"

#include "framework/SingleBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Quests::Logic {

class QuestsStoryLink : public framework::SingleBehaviour {
public:
    std::function<std::vector<std::string>()> GetPackIds;
    std::function<bool()> IsRoomBusy;
    std::function<Room::Data::EnumTime()> GetRoomTime;
    std::function<bool(Room::Data::EnumCharacter)> IsCharacterInRoom;
    std::function<void(Room::Data::EnumCharacter, bool)> SetActiveCharacter;

    std::vector<std::string> PackIds() const { return GetPackIds ? GetPackIds() : std::vector<std::string>(); }
    bool RoomIsBusy() const { return IsRoomBusy && IsRoomBusy(); }
    Room::Data::EnumTime RoomTime() const { return GetRoomTime ? GetRoomTime() : Room::Data::EnumTime::None; }
    bool CharacterIsInRoom(Room::Data::EnumCharacter character) const {
        return IsCharacterInRoom && IsCharacterInRoom(character);
    }
    void BringCharacter(Room::Data::EnumCharacter character) {
        if (SetActiveCharacter)
            SetActiveCharacter(character, true);
    }
};

} // namespace Quests::Logic
