// The room's rules, which the facade asks through IRoomRules: objects, talk
// bubbles and dialog bubbles change only when the change alters their list (each value at most once); a
// character leaves every place it holds, and the baker stays while the bakery event starts; offering a
// dialog bubble brings the dialog's speaker into the room first.
#pragma once

#include "meta/dialogs/DialogsFeature.h"
#include "meta/room/EnumCharacter.h"
#include "meta/room/EnumRoomObject.h"
#include "meta/room/IRoomRules.h"
#include "meta/room/RoomFeature.h"

#include "events/bakery/BakeryFeature.h"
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
    framework::Inject<Bakery::BakeryFeature> _bakery{this};
};

} // namespace Room
