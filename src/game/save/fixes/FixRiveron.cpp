/*
 * Replaces one character value with another in the events of a single story pack and then in the
 * room's active lists, all in place on the save just read.
 */
#include "game/save/fixes/FixRiveron.h"

#include "game/save/StoredDataRecords.h"

#include <algorithm>
#include <vector>

namespace FixSaveData::Fixes::_1_61_29 {

namespace {

using Room::Data::EnumCharacter;

void Rename(std::vector<EnumCharacter>& characters) {
    // Length and order stay the same, and a list that already holds MainWorldRiveron ends up with
    // it twice.
    std::replace(characters.begin(), characters.end(), EnumCharacter::Riveron, EnumCharacter::MainWorldRiveron);
}

} // namespace

void FixRiveron::AfterDeserialized(StoredData* data, const DeserializationResult&) {
    if (!data || !data->events)
        return;
    const auto& packs = data->events->packs;
    const auto pack = std::find_if(packs.begin(), packs.end(), [](const auto& p) { return p && p->id == PackId; });
    // A save without this pack returns here, so its room lists keep the old character too.
    if (pack == packs.end())
        return;
    for (const auto& event : (*pack)->events) {
        if (!event)
            continue;
        Rename(event->results.bubbles);
        Rename(event->results.appearCharacters);
        Rename(event->results.disappearCharacters);
        if (event->conditions.bubble == EnumCharacter::Riveron)
            event->conditions.bubble = EnumCharacter::MainWorldRiveron;
    }
    if (data->room) {
        Rename(data->room->activeBubbles);
        Rename(data->room->activeCharacters);
    }
}

} // namespace FixSaveData::Fixes::_1_61_29
