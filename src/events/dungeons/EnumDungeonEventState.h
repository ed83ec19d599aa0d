// The stages of a weekly dungeon event, from the room's start bubble to its finish.
#pragma once

namespace Dungeons::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumDungeonEventState {
    None = 0,
    BubbleDialog = 1,
    Dialog = 2,
    Quest = 3,
    WaitingToStart = 4,
    InProgress = 5,
    Finished = 6,
};

} // namespace Dungeons::Data
