// The stages of the bakery event, from its announcement to its finish, and why the bakery board was left.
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

// For analytics; the numbers never change.
enum class EnumExitBakeryReason {
    None = 0,
    BackButton = 1,
    Swipe = 2,
    GamePaused = 3,
    DeviceBackButton = 4,
};

} // namespace Bakery::Data
