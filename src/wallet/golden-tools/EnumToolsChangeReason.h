// Why a golden-tool counter changed; it travels with every change to the listeners.
#pragma once

namespace GoldenTools::Data {

enum class EnumToolsChangeReason {
    None = 0,
    DailyReward = 1,
    OpenDungeonDoor = 2,
    DebugConsole = 3,
    Solitaire = 4,
};

} // namespace GoldenTools::Data
