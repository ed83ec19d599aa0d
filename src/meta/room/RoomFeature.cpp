/*
 * Routes each room change through one gate and one event: a request is put to IRoomRules by
 * Allowed, and its event fires only on a yes. The functions here never write the four value lists
 * themselves. LoadRoom builds the room, hands its parts to the object and character helpers, fills
 * the marker, part and canvas lists, and raises OnLoadedRoom last. The Add functions later extend
 * those lists one entry at a time as containers bring more. The direct setters skip the rules, but
 * store the new value before raising their event and stay silent when nothing changes.
 */
#include "meta/room/RoomFeature.h"

#include "meta/room/RoomCharacterOnScene.h"
#include "meta/room/RoomObjects.h"
#include "meta/room/RoomRefs.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace Room {

// Callers spell out Args because deduction would clash for a dialog id: the rule gives const
// std::string&, the by-value argument gives std::string.
template <class... Args>
bool RoomFeature::Allowed(bool (IRoomRules::*rule)(Args...), const char* operation, Args... args) {
    IRoomRules* rules = _missing.Find(_rules, operation, "IRoomRules", this);
    // Without rules the short circuit answers true, so the null pointer is never called through.
    return !rules || (rules->*rule)(args...);
}

void RoomFeature::SetActiveObject(EnumRoomObject roomObject, bool isActive) {
    if (Allowed<EnumRoomObject, bool>(&IRoomRules::SetActiveObject, "SetActiveObject", roomObject, isActive))
        OnObjectSetActive.Invoke(roomObject, isActive);
}

void RoomFeature::SetActiveBubble(EnumCharacter character, bool isActive) {
    if (Allowed<EnumCharacter, bool>(&IRoomRules::SetActiveBubble, "SetActiveBubble", character, isActive))
        OnBubbleSetActive.Invoke(character, isActive);
}

void RoomFeature::SetActiveBubbleDialog(const std::string& dialogId, bool isActive) {
    if (Allowed<const std::string&, bool>(&IRoomRules::SetActiveBubbleDialog, "SetActiveBubbleDialog", dialogId,
                                          isActive))
        OnBubbleDialogSetActive.Invoke(dialogId, isActive);
}

void RoomFeature::SetActiveCharacter(EnumCharacter character, bool isActive) {
    if (!Allowed<EnumCharacter, bool>(&IRoomRules::SetActiveCharacter, "SetActiveCharacter", character, isActive))
        return;
    OnCharacterSetActive.Invoke(character, isActive);
    // The girl and the cat live here; everyone else is a visitor.
    if (isActive && character != EnumCharacter::Girl && character != EnumCharacter::Cat)
        _visitorArrived.Invoke();
}

void RoomFeature::ChangeTime(EnumTime newTime) {
    if (newTime == currentTime)
        return;
    // The flag is set before the event so that listeners already see a busy room. Going from None
    // to Day leaves it as it was; going from Day to Evening sets it.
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

void RoomFeature::LoadRoom() {
    platform::GameObject* parent = _parentForRoom.Get();
    platform::GameObject* instance = parent && _roomTemplate.build ? parent->Instantiate(_roomTemplate) : nullptr;
    // RoomRef is assigned before the setup below, since UpdateCanvas reads the layer from it. It
    // becomes empty when nothing was created.
    RoomRef = instance ? instance->GetComponent<Refs::RoomRefs>() : nullptr;
    if (Refs::RoomRefs* room = RoomRef.Get()) {
        if (RoomObjects)
            RoomObjects->Init(room->_roomsObjects, room->_placeForSpawnRoomObjects.Get());
        if (RoomCharacterOnScene) {
            std::vector<Refs::ContainerForCharacterRef*> containers;
            for (const auto& ref : room->_containerForCharacter)
                containers.push_back(ref.Get());
            RoomCharacterOnScene->Init(containers);
        }
        // The template's own markers are taken over as they are, without the OnAddedQuest
        // announcement that AddQuest makes; listeners pick them up through OnLoadedRoom.
        _questsRefs = room->_quests;
        SetupLocationParts(room->_locationParts);
        SetupRoomCanvas(room->_roomCanvases, room->CanvasRoomOverrideSorting());
        // Drops the subscription to a previously loaded room before the connection is replaced.
        _onCanvasSorting.Disconnect();
        _onCanvasSorting = room->OnChangedCanvasRoomOverrideSorting.Subscribe(
            [this](bool overrideSorting) { OnChangedCanvasRoomOverrideSorting(overrideSorting); });
    }
    // Raised after all lists are filled, because RoomQuestsLogic draws from QuestsRefs() during
    // this call. With no room it still fires, passing null.
    OnLoadedRoom.Invoke(RoomRef.Get());
}

void RoomFeature::AddLocationPart(Refs::LocationPartRefs& part) {
    if (std::any_of(_locationPartsRefs.begin(), _locationPartsRefs.end(),
                    [&](const auto& ref) { return ref.Get() == &part; }))
        return;
    _locationPartsRefs.emplace_back(&part);
    OnAddedLocationPart.Invoke(part);
}

void RoomFeature::AddRoomCanvas(Refs::RoomCanvasRefs& canvas) {
    if (std::any_of(_roomCanvasesRefs.begin(), _roomCanvasesRefs.end(),
                    [&](const auto& ref) { return ref.Get() == &canvas; }))
        return;
    _roomCanvasesRefs.emplace_back(&canvas);
    // Without a loaded room the flag counts as off, so the canvas is cleared.
    UpdateCanvas(canvas, RoomRef && RoomRef->CanvasRoomOverrideSorting());
}

void RoomFeature::SetupLocationParts(const std::vector<platform::Ref<Refs::LocationPartRefs>>& parts) {
    _locationPartsRefs = parts;
}

void RoomFeature::SetupRoomCanvas(const std::vector<platform::Ref<Refs::RoomCanvasRefs>>& canvases,
                                  bool overridingSortingMainCanvas) {
    _roomCanvasesRefs = canvases;
    // With the flag off the canvases are left as they are; Clear is only called for one when the
    // flag changes later or through AddRoomCanvas.
    if (overridingSortingMainCanvas)
        for (const auto& ref : _roomCanvasesRefs)
            if (ref)
                UpdateCanvas(*ref, true);
}

void RoomFeature::UpdateCanvas(Refs::RoomCanvasRefs& canvas, bool overrideSorting) {
    if (overrideSorting)
        canvas.AddToLayer(RoomRef ? RoomRef->CanvasRoomLayer() : 0);
    else
        canvas.Clear();
}

void RoomFeature::OnChangedCanvasRoomOverrideSorting(bool overrideSorting) {
    // Walks a copy, so a canvas registered during the loop cannot invalidate the iteration.
    for (const auto& ref : std::vector(_roomCanvasesRefs))
        if (ref)
            UpdateCanvas(*ref, overrideSorting);
}

void RoomFeature::OnDestroyed() {
    // The subscribed lambda holds this, so it must not outlive the feature.
    _onCanvasSorting.Disconnect();
}

void RoomFeature::AddQuest(Refs::RoomQuestRefs& marker) {
    if (std::any_of(_questsRefs.begin(), _questsRefs.end(), [&](const auto& ref) { return ref.Get() == &marker; }))
        return;
    // The talk bubble is hidden before the announcement because DrawQuest keeps the item bubbles
    // hidden while that button is active.
    if (marker.bubbleDialogBtn)
        marker.bubbleDialogBtn->GetGameObject().SetActive(false);
    // Stored before the announcement: the listener in RoomQuestsLogic goes on to
    // DrawChimneyQuests, which walks QuestsRefs() and must find the new marker there.
    _questsRefs.emplace_back(&marker);
    OnAddedQuest.Invoke(marker);
}

void RoomFeature::DialogBubblesUpdated() {
    OnDialogBubblesUpdated.Invoke();
}

void RoomFeature::RiseRoomSetupComplete() {
    OnRoomSetupComplete.Invoke();
}

} // namespace Room
