/*
 * Assembles the room screen and wires it to the room's facade, leaving it hidden until something
 * opens it. The fixed frame (effect views, tap cover, back button) is made at once, while the
 * room, its characters, the bubbles and the late objects are only described as templates, whose
 * build functions run when something creates them. Those functions outlive the calls that made
 * them, so they keep copies of their data; the exception is the character kinds, which sit in a
 * component on the facade's object. While the room is built, the helpers enter its switchable
 * pieces in RoomRefs, through which the view logic reaches them. Siblings created later are drawn
 * over earlier ones, so the order of the calls is also the layering of the picture.
 */
#include "meta/room/views/RoomScreenBuilder.h"

#include "items/views/ItemViewBuilder.h"

#include "core/localization/LocalizedText.h"
#include "meta/room/ContainerCharacters.h"
#include "meta/room/QuestsRoomLink.h"
#include "meta/room/RoomAnimations.h"
#include "meta/room/RoomBubblesDialogsLogic.h"
#include "meta/room/RoomCharacterOnScene.h"
#include "meta/room/RoomFeature.h"
#include "meta/room/RoomObjects.h"
#include "meta/room/RoomPriorityBubbles.h"
#include "meta/room/RoomQuestsLogic.h"
#include "meta/room/RoomRefs.h"
#include "meta/room/RoomViewLogic.h"
#include "meta/room/views/RoomScreenLogic.h"

#include "platform/animation/Animator.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Text.h"
#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"

#include <memory>
#include <string>
#include <vector>

namespace Room::Views {

using namespace ::Views::ScreenWidgets;
using Data::EnumCharacter;
using Data::EnumRoomObject;
using Data::EnumTime;
using platform::GameObject;
using platform::Vector2;

namespace {

// Above the board and everything drawn over it (the tutorial's cover, the items it lifts and its hints,
// 50 to 53), below the pop-ups (dialogs and the quests window are drawn over the room).
constexpr int RoomSortingOrder = 60;
// The room's own canvas while a change effect raises it, and the effects' canvas above it.
constexpr int RoomCanvasSortingOrder = RoomSortingOrder - 1;
constexpr int EffectsCanvasOrder = 0;
constexpr const char* RoomScreenName = "RoomScreen";

// The character kinds of the room's places; they live as long as the scene.
class RoomScreenContent : public platform::Component {
public:
    // Held by pointer because the places keep the address of their kind: the vector may move its
    // elements as it grows, but the kinds themselves stay where they are. Entries are added on
    // every build of the room and none is removed here.
    std::vector<std::unique_ptr<Settings::ContainerCharacters>> kinds;
};

// A point of the portrait reference screen as an offset from a full-screen parent's centre.
Vector2 At(float x, float y) {
    // The reference screen is 1080 by 1920 with y growing downwards, so its centre is (540, 960):
    // At(540, 1610) gives {0, 650}, in the lower part of the screen. The result is right only
    // under a parent that fills the screen, which is why the containers in the room are stretched.
    return {x - 540.0f, y - 960.0f};
}

// The position is an offset from the parent's centre: pass At(...) under a full-screen parent, and
// a plain offset under a small one such as a bubble slot or a button.
GameObject* Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 at) {
    GameObject* object = Centered(parent, name, size, at);
    AddImage(*object, sprite);
    return object;
}

// Gives the same object back so that it can wrap a creation call. The pointer must not be null.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// The object fills its parent, so pictures put in it can use At. It is neither hidden nor entered
// in RoomRefs here; the lambdas that call this do both.
Refs::RoomObjectRefs* Object(GameObject& parent, const std::string& name, EnumRoomObject type) {
    GameObject* object = Stretched(parent, name);
    auto* refs = object->AddComponent<Refs::RoomObjectRefs>();
    refs->type = type;
    return refs;
}

// --- bubbles ---

platform::ObjectTemplate BubbleTemplate(bool withArrow, int count) {
    platform::ObjectTemplate bubble;
    bubble.name = std::string(withArrow ? "ArrowBubble" : "Bubble") + std::to_string(count);
    // Both values are captured by copy, since the function runs whenever a bubble is created, long
    // after the parameters are gone.
    bubble.build = [withArrow, count](GameObject& object) {
        platform::Transform& t = object.GetTransform();
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        // The width follows the item count: 150 for one item, 260 for two, 370 for three. The 110
        // per item must match the step between the slots below.
        t.size = {40.0f + 110.0f * count, 150};
        auto* refs = object.AddComponent<Refs::BubbleWithItemRefs>();
        refs->withArrow = withArrow;
        refs->bubbleObj = Stretched(object, "Body");
        AddImage(*refs->bubbleObj, "room_bubble");
        // The two complete buttons cover the whole bubble and start hidden, so a new bubble shows
        // neither state until one is switched on.
        refs->completeGreenBtn = AddButton(*Hidden(Stretched(object, "CompleteGreen")), "room_bubble_green");
        refs->completeBlueBtn = AddButton(*Hidden(Stretched(object, "CompleteBlue")), "room_bubble_blue");
        // The arrow, the items and their marks are drawn over the complete buttons but let a tap through to them.
        const auto passThrough = [](GameObject* picture) {
            picture->GetComponent<platform::ui::Image>()->raycastTarget = false;
            return picture;
        };
        if (withArrow)
            passThrough(Picture(object, "Arrow", "room_bubble_arrow", {50, 50}, {0, 90}));
        // Slots are spread evenly around the bubble's centre: one item sits at 0, two at -55 and
        // 55, three at -110, 0 and 110. With slots 100 wide the outer ones stop 25 short of the
        // bubble's edge at any of these counts. The division is by 2.0f because an integer
        // division would push two items off centre.
        for (int i = 0; i < count; ++i) {
            GameObject* slot =
                Centered(object, "Item" + std::to_string(i), {100, 100}, {(i - (count - 1) / 2.0f) * 110, 0});
            auto* item = slot->AddComponent<Refs::ItemAtQuestAtRoomRefs>();
            item->itemImage = AddImage(*slot, "white");
            item->itemImage->raycastTarget = false;
            item->blueCheckMark = Hidden(passThrough(Picture(*slot, "Blue", "check_blue", {44, 44}, {34, 34})));
            item->greenCheckMark = Hidden(passThrough(Picture(*slot, "Green", "check_green", {44, 44}, {34, 34})));
            // Items are stored from left to right, in slot order.
            refs->items.emplace_back(item);
        }
        // Last, so the whole bubble answers a tap while it waits for its items.
        GameObject* waiting = Stretched(object, "InProgress");
        // The picture has zero alpha: it is there to receive the tap, not to be seen, and unlike
        // the pictures above it stays a raycast target.
        AddImage(*waiting, "white", {1, 1, 1, 0});
        refs->inProgressBtn = waiting->AddComponent<Common::MyButton>();
    };
    return bubble;
}

// The marker over a character: the talk button, the item bubbles and the chimney's many-orders button.
Refs::RoomQuestRefs* Marker(GameObject& character, EnumCharacter type, Vector2 offset) {
    // The marker is a child of the character, so it moves and disappears with it. The talk button
    // and the many-orders button start hidden, and the bubble row starts empty.
    GameObject* object = Centered(character, "Quest", {120, 120}, offset);
    auto* marker = object->AddComponent<Refs::RoomQuestRefs>();
    marker->character = type;
    auto* pool = object->AddComponent<Refs::RoomBubbles>();
    marker->_roomBubbles = pool;
    marker->bubblesWithItemsObj = Centered(*object, "Bubbles", {700, 150}, {0, -120});
    auto* row = marker->bubblesWithItemsObj->AddComponent<platform::ui::HorizontalLayoutGroup>();
    row->spacing = 12;
    // Bubbles have different widths, so the row only places them and neither resizes nor stretches
    // them. Two bubbles of two items, for example, take 260 + 12 + 260 = 532 of the row's 700.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = platform::ui::TextAnchor::MiddleCenter;
    pool->containerForBubble = marker->bubblesWithItemsObj;
    // The number in the address and the count given to BubbleTemplate describe the same bubble and
    // must change together. Three items come only in the form with an arrow.
    pool->withArrowAnd1Item = {"room/bubble-arrow-1", BubbleTemplate(true, 1), 0};
    pool->withArrowAnd2Item = {"room/bubble-arrow-2", BubbleTemplate(true, 2), 0};
    pool->withArrowAnd3Item = {"room/bubble-arrow-3", BubbleTemplate(true, 3), 0};
    pool->bubble1Item = {"room/bubble-1", BubbleTemplate(false, 1), 1 << 20};
    pool->bubble2Item = {"room/bubble-2", BubbleTemplate(false, 2), 1 << 20};
    // The caption is made a child of the button's object, so switching the button on or off takes
    // the caption with it.
    GameObject* talk = Hidden(Centered(*object, "Talk", {120, 120}));
    marker->bubbleDialogBtn = AddButton(*talk, "room_talk");
    // Says what the button does, on a strip under the speech bubble.
    GameObject* caption = Centered(*talk, "Caption", {150, 46}, {0, 78});
    AddImage(*caption, "panel")->raycastTarget = false;
    platform::ui::Text* label = AddText(*caption, 30, {0.24f, 0.18f, 0.12f, 1});
    label->raycastTarget = false;
    label->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "talk";
    GameObject* many = Hidden(Centered(*object, "ManyQuests", {140, 140}, {0, -40}));
    marker->manyQuestsBtn = AddButton(*many, "room_orders");
    // The two marks are hidden on their own as well as with the button: showing the button shows
    // no mark until one of them is switched on.
    marker->completeBlueImage = Hidden(Picture(*many, "Blue", "check_blue", {50, 50}, {50, -50}));
    marker->completeGreenImage = Hidden(Picture(*many, "Green", "check_green", {50, 50}, {50, -50}));
    return marker;
}

// --- characters ---

struct CharacterLook {
    EnumCharacter type;
    const char* name;
    const char* sprite; // empty: a part of the room that only carries a marker
    float size;
};

// The look is copied into the build function, which runs when the character is created. Its name
// and sprite are bare pointers, so they must be string literals or live as long as the template
// does.
Settings::SpawnCharacterData CharacterEntry(const CharacterLook& look) {
    Settings::SpawnCharacterData entry;
    entry.characterKey = look.type;
    entry.characterTemplate.name = look.name;
    entry.characterTemplate.build = [look](GameObject& object) {
        object.GetTransform().size = {look.size, look.size};
        auto* refs = object.AddComponent<Refs::RoomCharacterRefs>();
        refs->type = look.type;
        // Only the first character is tested, so the sprite may be empty but must not be null.
        if (*look.sprite)
            AddImage(*Stretched(object, "Picture"), look.sprite);
        // Puts the marker just above the picture. For a size of 280 the offset is -210; the marker
        // is 120 high, so its lower edge is at -150, 10 above the picture's top edge at -140.
        refs->_quest = Marker(object, look.type, {0, -look.size / 2 - 70});
    };
    return entry;
}

// Makes a place with a kind of its own that lists the characters able to appear there. The place's
// 10 by 10 size is only a point to stand on; the characters bring their own sizes.
Refs::ContainerForCharacterRef* Place(GameObject& parent, RoomScreenContent& content, const std::string& name,
                                      Vector2 at, std::vector<CharacterLook> looks, int priority = 0) {
    GameObject* object = Centered(parent, name, {10, 10}, at);
    auto* place = object->AddComponent<Refs::ContainerForCharacterRef>();
    auto kind = std::make_unique<Settings::ContainerCharacters>();
    for (const CharacterLook& look : looks)
        kind->_allAvailableCharacter.push_back(CharacterEntry(look));
    kind->_priorityShowBubbleCharacter = priority;
    // The address is taken before the move on the next line, which leaves the local pointer empty.
    // From then on the content component owns the kind, and it must outlive the place.
    place->_containerConfig = kind.get();
    content.kinds.push_back(std::move(kind));
    return place;
}

// --- the room ---

void BuildBackdrops(GameObject& room, Refs::RoomRefs& refs) {
    GameObject* backdrops = Stretched(room, "Backdrops");
    // A backdrop is an ordinary room object with the per-object effect, delay and sound turned
    // off, because the world change plays one effect over the whole swap. All of them start
    // hidden, and the view logic picks the one for the current world.
    auto backdrop = [&](const std::string& name, EnumRoomObject type) {
        Refs::RoomObjectRefs* object = Object(*backdrops, name, type);
        object->dontShowBuildEffect = object->showInstantly = object->hideInstantly = object->withoutBuildSound = true;
        object->GetGameObject().SetActive(false);
        refs._roomsObjects.emplace_back(object);
        return &object->GetGameObject();
    };
    GameObject* home = backdrop("Main", EnumRoomObject::Main);
    AddImage(*home, "room_wall");
    Picture(*home, "Floor", "room_floor", {1080, 620}, At(540, 1610));
    Picture(*home, "WindowLeft", "room_window_frame", {320, 380}, At(250, 560));
    Picture(*home, "WindowRight", "room_window_frame", {320, 380}, At(830, 560));
    // The mouth has to come after the fireplace to be seen: it spans 1060 to 1280 in height,
    // wholly inside the fireplace's 850 to 1310.
    Picture(*home, "Fireplace", "room_fireplace", {380, 460}, At(540, 1080));
    Picture(*home, "FireplaceMouth", "room_fireplace_mouth", {240, 220}, At(540, 1170));
    Picture(*home, "Door", "room_door", {220, 220}, At(110, 1220));
    GameObject* dark = backdrop("DarkForest", EnumRoomObject::DarkForest);
    AddImage(*dark, "room_forest_dark");
    // Trees stand 270 apart at x 140, 410, 680 and 950, with every second one 120 higher (1180
    // instead of 1300). At 260 wide they leave gaps of 10 and the last ends exactly at the right
    // edge, 950 + 130 = 1080.
    for (int i = 0; i < 4; ++i)
        Picture(*dark, "Tree" + std::to_string(i), "room_tree_dark", {260, 260},
                At(140.0f + 270 * i, 1300.0f - 120 * (i % 2)));
    GameObject* light = backdrop("LightForest", EnumRoomObject::LightForest);
    AddImage(*light, "room_forest_light");
    for (int i = 0; i < 4; ++i)
        Picture(*light, "Tree" + std::to_string(i), "room_tree_light", {260, 260},
                At(140.0f + 270 * i, 1300.0f - 120 * (i % 2)));
}

void BuildTimes(GameObject& room, Refs::RoomRefs& refs) {
    GameObject* times = Stretched(room, "Times");
    struct Look {
        EnumTime type;
        const char* name;
        const char* sky;
        const char* sign;
    };
    for (const Look& look : {Look{EnumTime::Day, "Day", "room_sky_day", "room_sun"},
                             Look{EnumTime::Evening, "Evening", "room_sky_evening", "room_sunset"},
                             Look{EnumTime::Night, "Night", "room_sky_night", "room_moon"}}) {
        GameObject* time = Stretched(*times, look.name);
        auto* decoration = time->AddComponent<Refs::RoomTimeRefs>();
        decoration->type = look.type;
        // The skies share their centres with the window frames of the main backdrop and are drawn
        // over them. At 280 by 340 against 320 by 380 they leave a 20 wide border of frame on
        // every side, so moving or resizing a window means changing both places.
        Picture(*time, "SkyLeft", look.sky, {280, 340}, At(250, 560));
        Picture(*time, "SkyRight", look.sky, {280, 340}, At(830, 560));
        Picture(*time, "Sign", look.sign, {130, 130}, At(830, 520));
        // A new game shows the day until its first time change.
        time->SetActive(look.type == EnumTime::Day);
        refs._roomTimes.emplace_back(decoration);
    }
}

// A part of the room that holds some of its objects: its own pictures show while one of them does.
Refs::LocationPartRefs* LocationPart(GameObject& parent, Refs::RoomRefs& refs, const std::string& name) {
    // The part's objects are made as children of this node, so hiding the part hides them too.
    // That loses nothing, as the part is hidden only while none of them is switched on. The caller
    // must still list them in roomObjects, because being a child does not by itself make an object
    // count.
    GameObject* node = Stretched(parent, name);
    auto* part = node->AddComponent<Refs::LocationPartRefs>();
    refs._locationParts.emplace_back(part);
    return part;
}

void BuildObjects(GameObject& room, Refs::RoomRefs& refs) {
    GameObject* objects = Stretched(room, "Objects");
    // Creates an object hidden and enters it in the room's list, whatever its parent, so objects
    // inside a location part are switched through the same list as the free ones.
    auto objectIn = [&](GameObject& parent, const std::string& name, EnumRoomObject type) {
        Refs::RoomObjectRefs* refsOf = Object(parent, name, type);
        refsOf->GetGameObject().SetActive(false);
        refs._roomsObjects.emplace_back(refsOf);
        return refsOf;
    };
    auto object = [&](const std::string& name, EnumRoomObject type) { return objectIn(*objects, name, type); };
    // The cold draught blows in while a window is still boarded up.
    Refs::LocationPartRefs* windows = LocationPart(*objects, refs, "Windows");
    // The draught belongs to the part and not to either window, so it stays until both windows are
    // mended. It lies in the gap between the frames, which runs from x 410 to 670.
    Picture(windows->GetGameObject(), "Draught", "room_draught", {150, 150}, At(540, 600));
    for (auto [name, type, x] : {std::tuple{"BrokenWindowLeft", EnumRoomObject::BrokenWindowLeft, 250.0f},
                                 std::tuple{"BrokenWindowRight", EnumRoomObject::BrokenWindowRight, 830.0f}}) {
        Refs::RoomObjectRefs* boarded = objectIn(windows->GetGameObject(), name, type);
        // The second registration, next to the one in objectIn: the room's list switches the
        // object, and this one tells the part whether to stay visible.
        windows->roomObjects.emplace_back(boarded);
        GameObject& boards = boarded->GetGameObject();
        Picture(boards, "Plank0", "room_planks", {320, 50}, At(x, 500));
        Picture(boards, "Plank1", "room_planks", {320, 50}, At(x, 620));
    }
    GameObject& table = object("OldTable", EnumRoomObject::OldTable)->GetGameObject();
    // The new table in ExternalObjects has the same centre and size, so that it takes this one's
    // spot; keep the two in step.
    Picture(table, "Table", "room_old_table", {240, 240}, At(880, 1420));
    Refs::RoomObjectRefs* dust = object("Dust", EnumRoomObject::Dust);
    // Sweeping belongs to the removal, so the flag is set on the things that are cleaned away: the
    // dust and the web.
    dust->showCleanEffectOnHide = true;
    for (int i = 0; i < 3; ++i)
        Picture(dust->GetGameObject(), "Cloud" + std::to_string(i), "room_dust", {150, 150},
                At(260.0f + 280 * i, 1500.0f + 90 * (i % 2)));
    Refs::RoomObjectRefs* web = object("Web", EnumRoomObject::Web);
    web->showCleanEffectOnHide = true;
    Picture(web->GetGameObject(), "Left", "room_web", {180, 180}, At(90, 330));
    Picture(web->GetGameObject(), "Right", "room_web", {180, 180}, At(990, 330));
    // Soot over the hearth while the chimney is broken, above or below.
    Refs::LocationPartRefs* hearth = LocationPart(*objects, refs, "Hearth");
    Picture(hearth->GetGameObject(), "Soot", "room_soot", {300, 160}, At(540, 1000));
    Refs::RoomObjectRefs* brokenDown =
        objectIn(hearth->GetGameObject(), "BrokenChimneyDown", EnumRoomObject::BrokenChimneyDown);
    Refs::RoomObjectRefs* brokenUp =
        objectIn(hearth->GetGameObject(), "BrokenChimneyUp", EnumRoomObject::BrokenChimneyUp);
    hearth->roomObjects = {brokenDown, brokenUp};
    GameObject& down = brokenDown->GetGameObject();
    Picture(down, "Bricks0", "room_bricks", {110, 110}, At(460, 1250));
    Picture(down, "Bricks1", "room_bricks", {110, 110}, At(620, 1270));
    GameObject& up = brokenUp->GetGameObject();
    Picture(up, "Bricks0", "room_bricks", {120, 120}, At(480, 880));
    Picture(up, "Bricks1", "room_bricks", {120, 120}, At(600, 860));
}

// Objects with templates of their own, created the first time the story shows them.
std::vector<Settings::RoomObjectSpawnData> ExternalObjects() {
    // The opened door and the new table repeat the position and size of the backdrop's door and of
    // the old table, which they are drawn over or replace.
    struct Look {
        EnumRoomObject type;
        const char* name;
        const char* sprite;
        Vector2 size;
        Vector2 at;
    };
    std::vector<Settings::RoomObjectSpawnData> entries;
    for (const Look& look :
         {Look{EnumRoomObject::Plant, "Plant", "room_plant", {160, 160}, At(250, 790)},
          Look{EnumRoomObject::Paintings, "Paintings", "room_painting", {200, 200}, At(540, 330)},
          Look{EnumRoomObject::OpenedDoor, "OpenedDoor", "room_door_open", {220, 220}, At(110, 1220)},
          Look{EnumRoomObject::NewTable, "NewTable", "room_new_table", {240, 240}, At(880, 1420)}}) {
        Settings::RoomObjectSpawnData entry;
        entry.typeObject = look.type;
        entry.templateAddress = std::string("room/") + look.name;
        entry.objectTemplate.name = look.name;
        // The look is captured by copy because the list in the loop is a temporary that is gone
        // once the loop ends, while the function runs only when the story first shows the object.
        entry.objectTemplate.build = [look](GameObject& object) {
            platform::Transform& t = object.GetTransform();
            // Zero size between the corner anchors makes the object fill its parent, as Stretched
            // does for the others. Without it the At position of the picture would be measured
            // from the wrong centre.
            t.anchorMin = {0, 0};
            t.anchorMax = {1, 1};
            t.size = {0, 0};
            auto* refs = object.AddComponent<Refs::RoomObjectRefs>();
            refs->type = look.type;
            Picture(object, "Picture", look.sprite, look.size, look.at);
        };
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The content is captured by reference, so it must live as long as the template can be used. Both
// hang on the facade's object: the content as a component, the template as a field of RoomFeature.
platform::ObjectTemplate RoomTemplate(RoomScreenContent& content) {
    platform::ObjectTemplate room;
    room.name = "Room";
    room.build = [&content](GameObject& object) {
        platform::Transform& t = object.GetTransform();
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        t.size = {0, 0};
        auto* refs = object.AddComponent<Refs::RoomRefs>();
        // The room's own canvas, drawn with the screen; a build or sweep effect raises it to its own order,
        // just under the screen's buttons and effects.
        auto* canvas = object.AddComponent<platform::ui::Canvas>();
        canvas->sortingOrder = RoomCanvasSortingOrder;
        refs->_canvas = canvas;
        // The order from here on is the drawing order: backdrops, time decorations, built-in
        // objects, spawned objects, fire, night shade, then characters. Characters therefore stand
        // in front of the shade and are not darkened by it.
        BuildBackdrops(object, *refs);
        BuildTimes(object, *refs);
        BuildObjects(object, *refs);
        refs->_placeForSpawnRoomObjects = Stretched(object, "Spawned");
        // The fire, 150 by 150 around (540, 1180), fits inside the fireplace's mouth and moves
        // only if it is moved along with it.
        refs->chimneyFireObj.emplace_back(Hidden(Picture(object, "Fire", "room_fire", {150, 150}, At(540, 1180))));
        GameObject* shade = Hidden(Stretched(object, "NightShade"));
        AddImage(*shade, "room_night_shade");
        auto* night = shade->AddComponent<Refs::RoomTimeRefs>();
        night->type = EnumTime::Night;
        // A second decoration for the night, besides the one from BuildTimes: a time may have
        // several entries in the list, so neither its index nor the first match stands for the
        // whole time of day. It is separate because it must lie over the objects, while the skies
        // lie under them.
        refs->_roomTimes.emplace_back(night);
        GameObject* places = Stretched(object, "Places");
        auto add = [&](Refs::ContainerForCharacterRef* place) { refs->_containerForCharacter.emplace_back(place); };
        add(Place(*places, content, "RoomPlace", At(540, 260), {{EnumCharacter::Room, "Room", "", 60}}));
        add(Place(*places, content, "WindowPlace", At(830, 760), {{EnumCharacter::Window, "Window", "", 60}}));
        add(Place(*places, content, "ChimneyPlace", At(540, 900), {{EnumCharacter::Chimney, "Chimney", "", 60}}));
        add(Place(*places, content, "DoorPlace", At(110, 1100), {{EnumCharacter::Door, "Door", "", 60}}));
        add(Place(*places, content, "GirlPlace", At(300, 1480),
                  {{EnumCharacter::Girl, "Girl", "character_girl", 280}}));
        add(Place(*places, content, "CatPlace", At(700, 1640), {{EnumCharacter::Cat, "Cat", "character_cat", 200}}));
        // Each visitor has a place of her own: two of them can be in the room at once.
        add(Place(*places, content, "GuestPlace", At(720, 1230), {{EnumCharacter::Meg, "Meg", "character_meg", 260}}));
        add(Place(*places, content, "AuntPlace", At(930, 1560),
                  {{EnumCharacter::Woman1, "Woman1", "character_woman", 260}}));
        add(Place(*places, content, "BakerPlace", At(380, 1150),
                  {{EnumCharacter::Baker, "Baker", "character_baker", 260}}));
        // The effects lie on a canvas of their own, which stays above the room while it is raised.
        GameObject* effects = Stretched(object, "Effects");
        auto* effectsCanvas = effects->AddComponent<platform::ui::Canvas>();
        effectsCanvas->sortingOrder = EffectsCanvasOrder;
        auto* effectsLayer = effects->AddComponent<Refs::RoomCanvasRefs>();
        effectsLayer->Bind(*effectsCanvas);
        refs->_roomCanvases.emplace_back(effectsLayer);
        refs->buildEffectParent = effects;
        GameObject* clean = Hidden(Picture(object, "CleanEffect", "room_sweep", {360, 360}, At(540, 1450)));
        auto* sweep = clean->AddComponent<platform::animation::Animator>();
        sweep->controller = RoomAnimations::CleanEffect();
        refs->cleanEffect = sweep;
    };
    return room;
}

// Makes a full-screen view, hidden until played, with the sign in its middle. The sign's name
// comes from RoomAnimations, which also supplies the controllers, so the child must not be named
// by hand. The view is returned and its animator is handed back through the last parameter.
GameObject* EffectView(GameObject& screen, const std::string& name, const std::string& shade, const std::string& sign,
                       std::shared_ptr<const platform::animation::AnimatorController> controller,
                       platform::Ref<platform::animation::Animator>& animator) {
    GameObject* view = Hidden(Stretched(screen, name));
    AddImage(*view, shade);
    Picture(*view, RoomAnimations::SignPath, sign, {300, 300}, {0, 0});
    auto* made = view->AddComponent<platform::animation::Animator>();
    made->controller = std::move(controller);
    animator = made;
    return view;
}

} // namespace

// Needs a scene that already has a root named Room carrying a RoomFeature; otherwise it logs an
// error and changes nothing. Meant for one call per scene, since each call adds another screen and
// another set of components to that root.
void BuildRoomScreen(platform::Scene& scene) {
    GameObject* root = scene.Find("Room");
    RoomFeature* room = root ? root->GetComponent<RoomFeature>() : nullptr;
    if (!room) {
        platform::Log::Error("The room screen needs the room's facade; it is not built");
        return;
    }
    platform::Engine& engine = scene.GetEngine();
    // Comes before the template, which keeps a reference to it. It sits on the facade's root, not
    // on the screen or in the room, so the kinds do not go away with the created room.
    auto* content = root->AddComponent<RoomScreenContent>();

    GameObject* screen = scene.CreateRoot(RoomScreenName);
    screen->AddComponent<platform::ui::Canvas>()->sortingOrder = RoomSortingOrder;
    screen->AddComponent<platform::ui::CanvasScaler>();
    // The first child of the screen, so whatever room is created in it stays beneath the change
    // effects, the cover and the back button made below.
    room->_parentForRoom = Stretched(*screen, "Scene");
    room->_roomTemplate = RoomTemplate(*content);
    room->buildEffectTemplate = Items::Views::ItemViewBuilder::BuildEffect();
    room->timeChangeView = EffectView(*screen, "TimeChangeEffect", "room_effect_time", "room_effect_time_sign",
                                      RoomAnimations::TimeChange(), room->timeChangeAnimator);
    room->worldChangeView = EffectView(*screen, "WorldChangeEffect", "room_effect_time", "room_effect_world_sign",
                                       RoomAnimations::WorldChange(), room->worldChangeAnimator);
    // Fully transparent: when switched on it takes the taps meant for the room beneath it without
    // changing the picture.
    GameObject* cover = Hidden(Stretched(*screen, "BusyCover"));
    AddImage(*cover, "white", {1, 1, 1, 0});
    room->roomBusyCover = cover;
    // Made after the cover and so drawn above it, which keeps the button within reach while the
    // cover is on.
    GameObject* back = Centered(*screen, "Back", {220, 110}, At(150, 110));
    auto* backButton = AddButton(*back, "button_blue", 38);
    if (platform::ui::Text* caption = Caption(*back))
        caption->text = "Board";

    auto* objects = root->AddComponent<RoomObjects>();
    objects->_externalRoomObjects._roomObjects = ExternalObjects();
    objects->_externalRoomObjects.loader = &engine.Templates();
    // Registers the entries under the very addresses the objects carry, before the components that
    // show objects are added, so a lookup by address finds its template.
    for (const Settings::RoomObjectSpawnData& entry : objects->_externalRoomObjects._roomObjects)
        engine.Templates().Register(entry.templateAddress, entry.objectTemplate);
    room->RoomObjects = objects;
    auto* characters = root->AddComponent<RoomCharacterOnScene>();
    room->RoomCharacterOnScene = characters;
    room->PriorityBubble = root->AddComponent<RoomPriorityBubbles>();
    // Added once the facade has its templates, views, cover and parts, so the logic components
    // find these fields filled whenever they start.
    root->AddComponent<RoomViewLogic>();
    root->AddComponent<RoomQuestsLogic>();
    root->AddComponent<RoomBubblesDialogsLogic>();
    // The quests window finds the room through it.
    root->AddComponent<QuestsRoomLink>();

    auto* logic = root->AddComponent<RoomScreenLogic>();
    logic->screen = screen;
    logic->backButton = backButton;
    // The board is optional: without it the room is still built, but gets no opening button and
    // logic->openButton keeps its initial value.
    if (GameObject* board = scene.Find("Board")) {
        GameObject* open = Centered(*board, "RoomButton", {180, 180}, {0, 760});
        logic->openButton = AddButton(*open, "button_blue", 32);
        if (platform::ui::Text* caption = Caption(*open))
            caption->text = "Room";
        AddButtonPicture(*open, "button_room");
    }
    // Hidden last, when everything is in place. The logic components live on the Room root and not
    // under this screen, so hiding it does not switch them off, and they can follow the story and
    // open the screen again.
    screen->SetActive(false);
}

} // namespace Room::Views
