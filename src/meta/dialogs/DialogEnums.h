// The dialogs' small enumerations: where a character stands in the window, a figure's speaking state, what
// a dialog part does to one of its characters (NotShowAtRoom is read only by the room) and a dialog's
// parameters (ShowInAllWorlds is read by the room's dialog bubbles, StayInWorld keeps the world when the
// dialog is asked for).
#pragma once

namespace Dialogs::Data {

// Persisted: the numbers are stored in authored tables and never change.
enum class EnumCharacterPosition {
    None = 0,
    Left = 1,
    Right = 2,
};

enum class EnumCharacterState {
    None = 0,
    Active = 1,
    Inactive = 2,
};

// Persisted: the numbers are stored in authored tables and never change.
enum class EnumDialogState {
    None = 0,
    AppearLeft = 1,
    AppearRight = 2,
    Disappear = 3,
    NotShowAtRoom = 4,
};

// Persisted: the numbers are stored in authored tables and never change.
enum class EnumDialogParameter {
    None = 0,
    ShowInAllWorlds = 1,
    StayInWorld = 2,
};

} // namespace Dialogs::Data
