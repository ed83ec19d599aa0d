// The stages of the bakery event, from its announcement to its finish.
#pragma once

namespace Bakery::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumBakeryState {
    None = 0,
    StartDialog = 1,
    StartingQuestInProgress = 2,
    TryingToSpawnBakeryDoor = 3,
    InProgress = 4,
    Finished = 5,
};

} // namespace Bakery::Data
