/*
 * Two pure decisions over the same facts: which layers the button shows and what a click on it
 * does. Both build on DialogStep and NotRunning. In both, the dialog and quest steps escape the
 * locked outcome even with no time left; the click also spares WaitingToStart.
 */
#include "events/dungeons/views/OpenDungeonBtnLook.h"

namespace Dungeons::Views {

using Data::EnumDungeonEventState;

namespace {

bool DialogStep(EnumDungeonEventState state) {
    return state == EnumDungeonEventState::BubbleDialog || state == EnumDungeonEventState::Dialog;
}

bool NotRunning(const OpenDungeonBtnFacts& f) {
    return f.secondsLeft <= 0.0f || f.isFinished;
}

} // namespace

OpenDungeonBtnLook LookOfOpenDungeonBtn(const OpenDungeonBtnFacts& f) {
    OpenDungeonBtnLook look;
    const bool dialog = DialogStep(f.state);
    const bool missing = f.state == EnumDungeonEventState::Quest && f.startItemMissing;
    const bool startReady =
        (f.state == EnumDungeonEventState::Quest && !f.startItemMissing) || (dialog && f.startQuestIdEmpty);
    look.cat = dialog || f.state == EnumDungeonEventState::Quest;
    look.castle = !look.cat;
    look.panel = f.playerLevel != 0;
    // Locked shows one of two texts: the level when eventsPassed is 0, the time till the next
    // event when it is 1 or more. Returning here leaves the start marks and the plain time off.
    if (!look.cat && NotRunning(f)) {
        look.locked = true;
        look.lock = true;
        look.timeLeftWithLock = f.eventsPassed > 0;
        look.levelToUnlock = f.eventsPassed == 0;
        return look;
    }
    // While the cat shows, exactly one of these three is on. A dialog step with an empty start
    // quest id counts as ready, so it gets the start mark instead of the dialog.
    look.startDialog = dialog && !startReady;
    look.createItems = missing;
    look.startEvent = startReady;
    look.timeLeft = true;
    return look;
}

OpenDungeonClick ClickOfOpenDungeonBtn(const OpenDungeonBtnFacts& f, bool startItemsOnBoards) {
    const bool beforeStart = f.state == EnumDungeonEventState::BubbleDialog ||
                             f.state == EnumDungeonEventState::Dialog || f.state == EnumDungeonEventState::Quest ||
                             f.state == EnumDungeonEventState::WaitingToStart;
    // Once an event has passed, the same state falls through: InProgress with eventsPassed 2 and
    // no time left ends in Nothing.
    if (!beforeStart && NotRunning(f) && f.eventsPassed == 0)
        return OpenDungeonClick::ShowLevelRequired;
    if (DialogStep(f.state))
        return OpenDungeonClick::PlayStartDialog;
    if ((f.state == EnumDungeonEventState::Quest && startItemsOnBoards) ||
        f.state == EnumDungeonEventState::WaitingToStart)
        return OpenDungeonClick::OpenStartWindow;
    if (f.secondsLeft > 0.0f && f.state == EnumDungeonEventState::InProgress)
        return OpenDungeonClick::OpenDungeon;
    return OpenDungeonClick::Nothing;
}

} // namespace Dungeons::Views
