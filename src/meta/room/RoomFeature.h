// The renovation room's state and the only way to change it: the time of day, the characters present, the
// room objects shown, the characters with a talk bubble and the dialogs offered as dialog bubbles, whether
// time changes are held back, the busy flag and the story day. Every change request is first answered by
// the room's rules (IRoomRules, implemented by RoomUnsortedLogic) and only then announced by its event;
// without rules on the scene a request is logged once and announced as asked, the lists unchanged. The four lists hold
// each value at most once, in the order the values came.
#pragma once

#include "items/logic/IRoomForBoard.h"
#include "shop/data/EnumCharacter.h"
#include "meta/room/EnumRoomObject.h"
#include "meta/room/EnumTime.h"
#include "meta/room/IRoomRules.h"
#include "meta/room/RoomSettings.h"

#include "core/audio/IRoomVisitors.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace Worlds {
class WorldsCaretaker;
}

namespace Room::Refs {
class LocationPartRefs;
class RoomCanvasRefs;
class RoomRefs;
class RoomQuestRefs;
class RoomTimeRefs;
} // namespace Room::Refs

namespace platform::animation {
class Animator;
}

namespace Room {

class IRoomObjects;
class IRoomCharacterOnScene;
class RoomPriorityBubbles;

class RoomFeature : public framework::SingleBehaviour, public Audio::IRoomVisitors, public IRoomForBoard {
public:
    using EnumCharacter = Data::EnumCharacter;
    using EnumRoomObject = Data::EnumRoomObject;
    using EnumTime = Data::EnumTime;

    // --- change events ---
    framework::Event<EnumRoomObject, bool> OnObjectSetActive;
    // A talk bubble was added or removed; a removal means the player clicked it.
    framework::Event<EnumCharacter, bool> OnBubbleSetActive;
    framework::Event<const std::string&, bool> OnBubbleDialogSetActive;
    framework::Event<EnumCharacter, bool> OnCharacterSetActive;

    // --- scene references and settings ---
    Worlds::WorldsCaretaker* _worldsCaretaker = nullptr;
    Settings::RoomSettings settings;

    // --- state ---
    EnumTime currentTime = EnumTime::None;
    // While true no story step whose results change the time can complete.
    bool isTimeChangeDisabled = false;
    std::vector<EnumCharacter> bubbles;
    std::vector<EnumRoomObject> objects;
    std::vector<EnumCharacter> characters;
    std::vector<std::string> dialogBubbles;
    // A time change, build effect or world change is playing; whoever set it clears it. Not saved.
    bool isBusy = false;
    // The story day, from the ids of the active story packs. Not saved.
    int day = 0;

    // What the game's sounds ask of the room: a character other than the girl and the cat came in.
    framework::Event<>& VisitorArrived() override { return _visitorArrived; }
    bool IsDayInRoom() const override { return currentTime == EnumTime::Day; }
    bool IsEveningInRoom() const override { return currentTime == EnumTime::Evening; }
    float BuildEffectSeconds() const override { return settings.destroyBuildEffectDelay; }
    bool IsRoomBusy() const override { return isBusy; }

    framework::Event<> OnTimeChanged;
    framework::Event<> OnTimeChangeDisabledChanged;
    framework::Event<> OnDayChanged;
    framework::Event<> OnDialogBubblesUpdated;
    framework::Event<> OnRoomSetupComplete;

    // --- the room on the screen (set by the room screen's builder; absent in a scene without it) ---
    platform::ObjectTemplate _roomTemplate;
    platform::Ref<platform::GameObject> _parentForRoom;
    platform::ObjectTemplate buildEffectTemplate;
    platform::Ref<platform::GameObject> roomBusyCover;
    platform::Ref<platform::GameObject> timeChangeView;
    platform::Ref<platform::animation::Animator> timeChangeAnimator;
    platform::Ref<platform::GameObject> worldChangeView;
    platform::Ref<platform::animation::Animator> worldChangeAnimator;
    float SecondsAnimationChangeWorld = 1.5f;
    IRoomObjects* RoomObjects = nullptr;
    IRoomCharacterOnScene* RoomCharacterOnScene = nullptr;
    RoomPriorityBubbles* PriorityBubble = nullptr;
    platform::Ref<Refs::RoomRefs> RoomRef;
    std::vector<platform::Ref<Refs::RoomTimeRefs>> timesRefs;
    framework::Event<Refs::RoomRefs*> OnLoadedRoom;
    framework::Event<Refs::RoomQuestRefs&> OnAddedQuest;
    framework::Event<Refs::LocationPartRefs&> OnAddedLocationPart;

    Worlds::WorldsCaretaker* WorldsCaretaker() const { return _worldsCaretaker; }
    const std::vector<platform::Ref<Refs::RoomQuestRefs>>& QuestsRefs() const { return _questsRefs; }
    const std::vector<platform::Ref<Refs::LocationPartRefs>>& LocationPartRefs() const { return _locationPartsRefs; }
    const std::vector<platform::Ref<Refs::RoomCanvasRefs>>& RoomCanvasesRefs() const { return _roomCanvasesRefs; }

    // --- the room on the screen ---
    // Creates the room from its template and raises OnLoadedRoom (with none when there is no template).
    void LoadRoom();
    // Registers a quest marker that came into the room; a known one is left alone.
    void AddQuest(Refs::RoomQuestRefs& marker);
    // Registers a location part that came with a container (a known one is left alone) and announces it.
    void AddLocationPart(Refs::LocationPartRefs& part);
    // Registers a sub-canvas that came with a container and sorts it by the room canvas's flag of the moment.
    void AddRoomCanvas(Refs::RoomCanvasRefs& canvas);
    void SetupLocationParts(const std::vector<platform::Ref<Refs::LocationPartRefs>>& parts);
    // With the flag on, every sub-canvas is drawn at the room canvas's order plus its own.
    void SetupRoomCanvas(const std::vector<platform::Ref<Refs::RoomCanvasRefs>>& canvases,
                         bool overridingSortingMainCanvas);
    void UpdateCanvas(Refs::RoomCanvasRefs& canvas, bool overrideSorting);

    // --- change requests (asked, then announced) ---
    void SetActiveObject(EnumRoomObject roomObject, bool isActive);
    void SetActiveBubble(EnumCharacter character, bool isActive);
    void SetActiveBubbleDialog(const std::string& dialogId, bool isActive);
    void SetActiveCharacter(EnumCharacter character, bool isActive);

    // --- direct setters ---
    // A change from a set time makes the room busy until the time change effect ends; the first time set
    // from None does not.
    void ChangeTime(EnumTime newTime);
    void SetTimeChangeDisabled(bool disabled);
    void TryChangeDay(int newDay);
    void DialogBubblesUpdated();
    void RiseRoomSetupComplete();

protected:
    void OnDestroyed() override;

private:
    // The rules' answer; true (announce as asked) when nothing implements them.
    template <class... Args> bool Allowed(bool (IRoomRules::*rule)(Args...), const char* operation, Args... args);

    void OnChangedCanvasRoomOverrideSorting(bool overrideSorting);

    std::vector<platform::Ref<Refs::RoomQuestRefs>> _questsRefs;
    std::vector<platform::Ref<Refs::LocationPartRefs>> _locationPartsRefs;
    std::vector<platform::Ref<Refs::RoomCanvasRefs>> _roomCanvasesRefs;
    framework::Connection _onCanvasSorting;
    framework::Event<> _visitorArrived;
    framework::Inject<IRoomRules> _rules{this};
    framework::MissingImplementation _missing{"RoomFeature"};
};

} // namespace Room
