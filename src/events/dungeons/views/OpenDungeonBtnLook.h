// The open-dungeon button's look and its click as pure rules over the event's state: which of its layers
// show (the castle or the cat, the start dialog, the items to make, the start mark, the lock with the level
// or the time till the next event), and what a click does. DungeonsViewLogic applies them every frame.
#pragma once

#include "events/dungeons/EnumDungeonEventState.h"

namespace Dungeons::Views {

struct OpenDungeonBtnFacts {
    Data::EnumDungeonEventState state = Data::EnumDungeonEventState::None;
    int eventsPassed = 0;
    float secondsLeft = 0.0f;
    bool isFinished = false;
    int playerLevel = 0;
    bool startQuestIdEmpty = false;
    // Some item of the start quest has no opened copy on the main board.
    bool startItemMissing = false;
};

struct OpenDungeonBtnLook {
    bool panel = false;
    bool cat = false;
    bool castle = false;
    // The locked branch: the lock, and the level text before the first event or the time till the next one.
    bool locked = false;
    bool lock = false;
    bool levelToUnlock = false;
    bool timeLeftWithLock = false;
    bool startDialog = false;
    bool createItems = false;
    bool startEvent = false;
    bool timeLeft = false;

    bool operator==(const OpenDungeonBtnLook&) const = default;
};

OpenDungeonBtnLook LookOfOpenDungeonBtn(const OpenDungeonBtnFacts& facts);

enum class OpenDungeonClick {
    Nothing,
    // The player-level pop-up: the first event has not come yet.
    ShowLevelRequired,
    PlayStartDialog,
    OpenStartWindow,
    OpenDungeon,
};

// startItemsOnBoards: every item of the start quest lies opened on some board (the click's own test).
OpenDungeonClick ClickOfOpenDungeonBtn(const OpenDungeonBtnFacts& facts, bool startItemsOnBoards);

} // namespace Dungeons::Views
