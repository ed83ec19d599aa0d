// What the dungeon facade asks of the dungeon rules (DungeonsCoreLogic) and of the dungeon tutorial; each is
// implemented by one component and found by injection.
#pragma once

#include "events/dungeons/EnumDungeonEventState.h"

namespace Dungeons {

namespace Refs {
class TaskRefs;
}

class IDungeonsRules {
public:
    // The only writer of the event's state.
    virtual void SetDungeonStateCallback(Data::EnumDungeonEventState newState) = 0;
    // The start-up checks; each sets its check's arming and answers true when it closed or started an event.
    virtual bool TryFinishDungeonOnStartGame() = 0;
    virtual bool TryShowDungeonBubbleForWeeklyDungeonEvent() = 0;
    // The dungeon screen's task card and golden-room overlay were pressed.
    virtual void TaskBtnClicked(Refs::TaskRefs& task) = 0;
    virtual void OverlayBtnClicked() = 0;
    // The card's price can be paid now.
    virtual bool CanPayTask(const Refs::TaskRefs& task) const = 0;

protected:
    ~IDungeonsRules() = default;
};

class IDungeonsTutorial {
public:
    virtual bool TryShowTutorialOpenDungeon() = 0;
    // Hears every state request the rules get.
    virtual void SetDungeonStateCallback(Data::EnumDungeonEventState newState) = 0;

protected:
    ~IDungeonsTutorial() = default;
};

} // namespace Dungeons
