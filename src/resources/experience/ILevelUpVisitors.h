// What the level-up window asks of the story to name who comes next: which characters the story brings at
// a level (implemented by EventsFeature) and how a character looks (implemented by QuestsFeature), both
// found by injection. Without the story no visitor is named; without a character's look it is not drawn.
#pragma once

#include "shop/data/EnumCharacter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Experience {

class IStoryArrivals {
public:
    // The characters the story's steps of that player level bring (bubbles, the first speakers of bubble
    // dialogs, appearing characters), in story order, each once.
    virtual std::vector<Room::Data::EnumCharacter> CharactersArrivingAtLevel(int32_t level) const = 0;

protected:
    ~IStoryArrivals() = default;
};

// A character's portrait, name key and whether the level-up window may show it.
struct CharacterLook {
    std::string sprite;
    std::string nameKey;
    bool showAtPlayerLevelUp = false;
};

class ICharacterLooks {
public:
    // None when the character has no settings.
    virtual std::optional<CharacterLook> LookOf(Room::Data::EnumCharacter character) const = 0;

protected:
    ~ICharacterLooks() = default;
};

} // namespace Experience
