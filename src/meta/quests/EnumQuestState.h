// A quest's state. Stopped: handed out but held back while more quests of its type are in progress than
// the window shows.
#pragma once

namespace Quests::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumQuestState {
    None = 0,
    InProgress = 1,
    Complete = 2,
    Stopped = 3,
};

} // namespace Quests::Data
