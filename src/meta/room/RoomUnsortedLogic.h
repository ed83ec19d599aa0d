// The room's rules, which the facade asks through IRoomRules: objects, talk
// bubbles and dialog bubbles change only when the change alters their list (each value at most once); a
// character leaves every place it holds, unless a running event keeps it (IRoomCharacterKeeper: the baker
// while the bakery event starts); offering a
// dialog bubble brings the dialog's speaker into the room first.
#pragma once

#include "meta/dialogs/DialogsFeature.h"
#include "shop/data/EnumCharacter.h"
#include "meta/room/EnumRoomObject.h"
#include "meta/room/IRoomRules.h"
#include "meta/room/RoomFeature.h"

#include "meta/room/IRoomCharacterKeeper.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <string>

namespace Room {

class RoomUnsortedLogic : public framework::SingleBehaviour, public IRoomRules {
public:
    bool SetActiveBubble(Data::EnumCharacter character, bool isActive) override;
    bool SetActiveBubbleDialog(const std::string& dialogId, bool isActive) override;
    bool SetActiveObject(Data::EnumRoomObject roomObject, bool isActive) override;
    bool SetActiveCharacter(Data::EnumCharacter character, bool isActive) override;

private:
    framework::Inject<RoomFeature> _room{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<IRoomCharacterKeeper> _keeper{this};
};

} // namespace Room
