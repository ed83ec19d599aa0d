// The open-dungeon button: its look for each step of the event's start and run, and what a click does.
#include "events/dungeons/views/OpenDungeonBtnLook.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Dungeons::Data::EnumDungeonEventState;
using Dungeons::Views::ClickOfOpenDungeonBtn;
using Dungeons::Views::LookOfOpenDungeonBtn;
using Dungeons::Views::OpenDungeonBtnFacts;
using Dungeons::Views::OpenDungeonBtnLook;
using Dungeons::Views::OpenDungeonClick;
using State = EnumDungeonEventState;

// Builds the input of one case; the defaults stand for a player of level 5 with a start quest set
// and no start item missing, so a row names only what differs. The three flags sit side by side
// and are passed by position: Facts(State::Quest, 0, 0, false, false, true) sets startItemMissing
// alone, and swapping two parameters would still compile while changing what the rows test.
OpenDungeonBtnFacts Facts(State state, int eventsPassed, float secondsLeft, bool finished = false,
                          bool questIdEmpty = false, bool itemMissing = false, int level = 5) {
    OpenDungeonBtnFacts f;
    f.state = state;
    f.eventsPassed = eventsPassed;
    f.secondsLeft = secondsLeft;
    f.isFinished = finished;
    f.startQuestIdEmpty = questIdEmpty;
    f.startItemMissing = itemMissing;
    f.playerLevel = level;
    return f;
}

// The visible layers, in a fixed order, for readable failures.
struct Layers {
    // The table rows fill these by position, so this order, the order in Of and the column heads
    // above the rows must stay the same; a new layer goes into all of them and into the printer.
    bool panel, cat, castle, lock, levelText, opensIn, startDialog, createItems, startEvent, timeLeft;
    bool operator==(const Layers&) const = default;
};

// Two layers change name on the way: levelToUnlock becomes levelText and timeLeftWithLock becomes
// opensIn.
Layers Of(const OpenDungeonBtnLook& l) {
    return {l.panel,       l.cat,         l.castle,     l.lock,    l.levelToUnlock, l.timeLeftWithLock,
            l.startDialog, l.createItems, l.startEvent, l.timeLeft};
}

// GoogleTest finds this operator through the namespace of Layers and uses it when EXPECT_EQ fails;
// without it the message would show raw bytes. The flags print as 0 or 1.
std::ostream& operator<<(std::ostream& out, const Layers& l) {
    return out << "panel " << l.panel << " cat " << l.cat << " castle " << l.castle << " lock " << l.lock << " level "
               << l.levelText << " opensIn " << l.opensIn << " dialog " << l.startDialog << " items " << l.createItems
               << " start " << l.startEvent << " time " << l.timeLeft;
}

struct LookCase {
    const char* name;
    OpenDungeonBtnFacts facts;
    Layers look;
    OpenDungeonClick click;
};

// In the rows that show the lock, eventsPassed picks the text beside it: 0 gives the level text, 1
// or 2 gives opensIn. The last row differs from the first only in its player level of 0, which
// takes away the panel and leaves the click as it was.
TEST(OpenDungeonBtn, EachStateShowsItsLayersAndItsClickDoesItsStep) {
    //                                 panel  cat    castle lock   level  opensIn dialog items  start  time
    const std::vector<LookCase> cases{
        {"before the first event",
         Facts(State::None, 0, 0),
         {true, false, true, true, true, false, false, false, false, false},
         OpenDungeonClick::ShowLevelRequired},
        {"between two weekly events",
         Facts(State::Finished, 1, 0, true),
         {true, false, true, true, false, true, false, false, false, false},
         OpenDungeonClick::Nothing},
        {"the room bubble of the start dialog",
         Facts(State::BubbleDialog, 1, 0),
         {true, true, false, false, false, false, true, false, false, true},
         OpenDungeonClick::PlayStartDialog},
        {"the start dialog of an event without a start quest",
         Facts(State::Dialog, 1, 0, false, true),
         {true, true, false, false, false, false, false, false, true, true},
         OpenDungeonClick::PlayStartDialog},
        {"the start quest with an item missing",
         Facts(State::Quest, 0, 0, false, false, true),
         {true, true, false, false, false, false, false, true, false, true},
         OpenDungeonClick::Nothing},
        {"the start quest with every item on the board",
         Facts(State::Quest, 0, 0),
         {true, true, false, false, false, false, false, false, true, true},
         OpenDungeonClick::OpenStartWindow},
        {"waiting to start",
         Facts(State::WaitingToStart, 1, 0),
         {true, false, true, true, false, true, false, false, false, false},
         OpenDungeonClick::OpenStartWindow},
        {"running",
         Facts(State::InProgress, 0, 3600),
         {true, false, true, false, false, false, false, false, false, true},
         OpenDungeonClick::OpenDungeon},
        {"the first event run out of time",
         Facts(State::InProgress, 0, 0),
         {true, false, true, true, true, false, false, false, false, false},
         OpenDungeonClick::ShowLevelRequired},
        // The last road ended the event before its clock: the lock shows, the screen still opens on the
        // cleared dungeon.
        {"finished with time on the clock",
         Facts(State::InProgress, 2, 600, true),
         {true, false, true, true, false, true, false, false, false, false},
         OpenDungeonClick::OpenDungeon},
        {"no player level yet",
         Facts(State::None, 0, 0, false, false, false, 0),
         {false, false, true, true, true, false, false, false, false, false},
         OpenDungeonClick::ShowLevelRequired},
    };
    // The checks inside are EXPECTs, so a failing row stops neither its own click check nor the
    // later rows, and the trace adds the row's name to the message.
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Of(LookOfOpenDungeonBtn(c.facts)), c.look);
        // The click's own test: every start item anywhere on the boards unless one is missing.
        EXPECT_EQ(ClickOfOpenDungeonBtn(c.facts, !c.facts.startItemMissing), c.click);
    }
}

// Both clicks get the same facts, with startItemMissing true; only the second argument differs, so
// the click must follow that argument and not the flag.
TEST(OpenDungeonBtn, TheClickLooksForTheStartItemsOnEveryBoardWhileTheLookAsksTheMainBoard) {
    // An item only on an event board: the button still shows it missing, and the click opens the window.
    const OpenDungeonBtnFacts facts = Facts(State::Quest, 0, 0, false, false, true);
    EXPECT_TRUE(LookOfOpenDungeonBtn(facts).createItems);
    EXPECT_EQ(ClickOfOpenDungeonBtn(facts, true), OpenDungeonClick::OpenStartWindow);
    EXPECT_EQ(ClickOfOpenDungeonBtn(facts, false), OpenDungeonClick::Nothing);
}

} // namespace
