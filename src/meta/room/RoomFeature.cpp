#include "meta/room/RoomFeature.h"

namespace Room {

namespace {

// Asks the rules, when there are any, whether the change was made.
template <class Slot, class... Args> bool Allowed(const Slot& slot, const Args&... args) {
    return !slot || slot(args...);
}

} // namespace

void RoomFeature::SetActiveObject(EnumRoomObject roomObject, bool isActive) {
    if (Allowed(OnSetActiveObject, roomObject, isActive))
        OnObjectSetActive.Invoke(roomObject, isActive);
}

void RoomFeature::SetActiveBubble(EnumCharacter character, bool isActive) {
    if (Allowed(OnSetActiveBubble, character, isActive))
        OnBubbleSetActive.Invoke(character, isActive);
}

void RoomFeature::SetActiveBubbleDialog(const std::string& dialogId, bool isActive) {
    if (Allowed(OnSetActiveBubbleDialog, dialogId, isActive))
        OnBubbleDialogSetActive.Invoke(dialogId, isActive);
}

void RoomFeature::SetActiveCharacter(EnumCharacter character, bool isActive) {
    if (Allowed(OnSetActiveCharacter, character, isActive))
        OnCharacterSetActive.Invoke(character, isActive);
}

void RoomFeature::ChangeTime(EnumTime newTime) {
    if (newTime == currentTime)
        return;
    if (currentTime != EnumTime::None)
        isBusy = true;
    currentTime = newTime;
    OnTimeChanged.Invoke();
}

void RoomFeature::SetTimeChangeDisabled(bool disabled) {
    if (disabled == isTimeChangeDisabled)
        return;
    isTimeChangeDisabled = disabled;
    OnTimeChangeDisabledChanged.Invoke();
}

void RoomFeature::TryChangeDay(int newDay) {
    if (newDay == day)
        return;
    day = newDay;
    OnDayChanged.Invoke();
}

void RoomFeature::DialogBubblesUpdated() {
    OnDialogBubblesUpdated.Invoke();
}

void RoomFeature::RiseRoomSetupComplete() {
    OnRoomSetupComplete.Invoke();
}

} // namespace Room
