// What the room asks before it sends a character away (implemented by the bakery event's facade, found by
// injection): whether a running event still needs that character in the room. Without one on the scene
// every character may go.
#pragma once

#include "shop/data/EnumCharacter.h"

namespace Room {

class IRoomCharacterKeeper {
public:
    virtual bool KeepsCharacterInRoom(Data::EnumCharacter character) const = 0;

protected:
    ~IRoomCharacterKeeper() = default;
};

} // namespace Room
