// The scheduling properties of a screen: how it treats the field, the waiting queue and the back key.
#pragma once

namespace Views::Data {

// Persisted: the numbers are stored in scenes and settings assets and never change.
enum class EnumViewProperty {
    None = 0,
    // While a screen with it is active, the field counts as not visible.
    HidesField = 1,
    // A waiting screen with it is promoted only while the field is visible.
    NeedFieldVisible = 2,
    // An active screen with it closes when a waiting or active screen of strictly higher priority exists that
    // lacks DontHideViewsWithLowerPriority.
    HideWhenHigherPriorityViewIsActiveOrWaiting = 3,
    // The back key closes the screen when it is the most recently activated one.
    BackBtnEnabled = 4,
    // The back key raises OnCustomBackButton for the screen instead of closing it (wins over BackBtnEnabled).
    CustomBackBtnEnabled = 5,
    // This screen never makes a lower-priority screen with HideWhenHigherPriorityViewIsActiveOrWaiting close.
    DontHideViewsWithLowerPriority = 6,
};

} // namespace Views::Data
