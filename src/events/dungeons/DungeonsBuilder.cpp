/*
 * Builds the object tree of the dungeon event: its settings, its logic components, the dungeon
 * screen, the windows around it and the board button. BuildDungeons is the one entry point; the
 * helpers above it each create a subtree and return a refs component holding pointers to the
 * pieces that change at run time. Those refs are stored on the DungeonsFeature component, which
 * the button listeners also call back into. Order matters: settings are read first, the screens
 * follow if the settings are valid, and the view logics come last, when the pointers they work
 * with are in place. Sizes and positions are fixed numbers measured mostly from the parent's
 * centre, with y growing downwards.
 */
#include "events/dungeons/DungeonsBuilder.h"

#include "events/dungeons/DungeonDailyRewardLogic.h"
#include "events/dungeons/DungeonsCoreLogic.h"
#include "events/dungeons/DungeonsDialogsLogic.h"
#include "events/dungeons/DungeonsFeature.h"
#include "events/dungeons/DungeonsSaveAndLoadDataLogic.h"
#include "events/dungeons/refs/DungeonViewRefs.h"
#include "events/dungeons/views/DungeonGrandPrizeLogic.h"
#include "events/dungeons/views/DungeonInfoLogic.h"
#include "events/dungeons/views/DungeonsTutorialLogic.h"
#include "events/dungeons/views/DungeonsViewLogic.h"
#include "events/dungeons/views/ObstacleAnimations.h"
#include "events/dungeons/views/StartDungeonViewLogic.h"
#include "events/dungeons/views/StepsLogic.h"

#include "core/localization/LocalizedText.h"
#include "meta/quests/views/CheckMarkRefs.h"
#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Dungeons {

namespace {

using platform::GameObject;
using namespace ::Views::ScreenWidgets;
using ViewId = ::Views::Data::EnumView;
using ::Views::Data::EnumViewProperty;

// The default text colour of Label, Caption and Countdown; Light is passed by hand where the text
// lies on a darker picture.
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color Light{0.97f, 0.92f, 0.82f, 1};
// Counts the cards and also the roads, doorways, walker's enter points and road pictures of the
// board bubble, which all go by the same index. A higher count needs more values in RoadX and more
// road types in Data::EnumRoadType.
constexpr int TaskCards = 3;
// The dungeon's picture: one part is this tall, and the upper copy waits this far above the lower one.
constexpr platform::Vector2 PartSize{1000, 780};
// The centre x of each road, left to right. Doorways and enter points use the same values, so they
// line up with their road; the cards spread them a little wider.
constexpr float RoadX[TaskCards] = {-330, 0, 330};
// The cards' layer, lifted over the tutorial's covers while one is up.
constexpr int TutorialLiftOrder = 500;
// The slots are placed at (i - 1) * 200, which is centred for three only: -200, 0 and 200. Another
// count needs another offset.
constexpr int StartQuestSlots = 3;

// Hands its argument back so that a call can wrap the creation of an object. Children can still be
// added to it afterwards; they stay unseen until the object is switched on. The pointer must not
// be null.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// For text that is set at run time, such as numbers; words that need translating go through
// Caption instead.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at,
                          float fontSize, platform::Color color = Ink) {
    return AddText(*Centered(parent, name, size, at), fontSize, color);
}

// A caption in the player's language, shown again when the language changes.
platform::ui::Text* Caption(GameObject& parent, const std::string& name, const std::string& key, platform::Vector2 size,
                            platform::Vector2 at, float fontSize, platform::Color color = Ink) {
    // The text itself is not set here: LocalizedText sits on the same object and fills it from the
    // key.
    platform::ui::Text* text = Label(parent, name, size, at, fontSize, color);
    text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

// Puts the text and the TimeText on one object and returns the TimeText, so a caller who wants to
// hide the countdown has to go through its GetGameObject().
Common::TimeText* Countdown(GameObject& parent, const std::string& name, platform::Vector2 at, float fontSize,
                            platform::Color color = Ink) {
    GameObject* object = Centered(parent, name, {360, 56}, at);
    AddText(*object, fontSize, color);
    return object->AddComponent<Common::TimeText>();
}

// Takes no taps, so a picture laid over a button or a card doesn't block it. Use AddImage directly
// where the picture itself has to stop or receive taps.
platform::ui::Image* Picture(GameObject& parent, const std::string& name, const std::string& sprite,
                             platform::Vector2 size, platform::Vector2 at = {0, 0}) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, at), sprite);
    image->raycastTarget = false;
    return image;
}

// A square button; side is both its width and its height.
Common::MyButton* SmallButton(GameObject& parent, const std::string& name, const std::string& sprite,
                              platform::Vector2 at, float side = 64) {
    return AddButton(*Centered(parent, name, {side, side}, at), sprite);
}

// The group's alpha applies to the object and everything under it, so one number fades a whole
// subtree. An object that starts at alpha 0 is still active, unlike one passed through Hidden: it
// needs a change of alpha to appear, not SetActive.
platform::ui::CanvasGroup* Fader(GameObject& object, float alpha = 1.0f) {
    auto* group = object.AddComponent<platform::ui::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

// One burst of 18 particles at time 0, with maxParticles at the same 18, so a second burst has no
// room until particles of the first have died. A particle lives 0.7 s at speed 220, so it flies
// about 154 units out from a disc of radius 60, while it shrinks to 30% of its size and fades out.
platform::particles::ParticleSystem* Puff(GameObject& parent, const std::string& name, platform::Color color) {
    GameObject* object = Centered(parent, name, {200, 200});
    auto* ps = object->AddComponent<platform::particles::ParticleSystem>();
    ps->shape = platform::particles::ParticleShape::Disc;
    ps->shapeRadius = 60;
    ps->duration = 0.7f;
    ps->bursts = {{0, 18}};
    ps->maxParticles = 18;
    ps->startLifetime = 0.7f;
    ps->startSpeed = 220;
    ps->startSize = 24;
    ps->startColor = color;
    ps->sizeOverLifetime.keys = {{0, 1}, {1, 0.3f}};
    ps->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    return ps;
}

// A full-screen window record, closed until it is opened.
::Views::ViewRefs* Screen(GameObject& canvas, const std::string& name, ViewId type, float priority,
                          std::vector<EnumViewProperty> properties) {
    // The type is stored twice, on the record and inside its settings, and both come from the same
    // argument so that they can't differ. The priorities given in this code rise from 5 for the
    // hint through 10 for the dungeon screen, 15 for the tutorial covers and 20 for the start
    // window to 30 for the info windows; a new window has to find its place among them.
    GameObject* screen = Stretched(canvas, name, false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = type;
    record->settings = ::Views::Data::ViewSettings{type, priority, std::move(properties)};
    record->views.emplace_back(AddFadingPanel(*screen));
    return record;
}

// --- the dungeon screen ----------------------------------------------------------------------------------

Refs::TaskRefs* TaskCard(GameObject& parent, int index, DungeonsFeature& dungeons) {
    // Scales the road's x from 330 to 340: cards 310 wide then stand 30 apart, where the plain
    // road positions would leave 20.
    GameObject* card =
        Centered(parent, "Task" + std::to_string(index), {310, 470}, {RoadX[index] * 340.0f / 330.0f, 0});
    AddImage(*card, "dungeon_card");
    auto* task = card->AddComponent<Refs::TaskRefs>();
    // Fades the whole card, price and button included, since all of them are created under it.
    task->canvasToFade = Fader(*card);
    GameObject* price = Centered(*card, "Price", {170, 170}, {0, -130});
    AddImage(*price, "cell")->raycastTarget = false;
    // The gray and the normal picture share one place and size, and the normal one is created
    // later, so it lies on top. The gray one is darkened by its tint and needs no sprite of its
    // own.
    task->itemImageGray = Picture(*price, "Gray", "", {150, 150});
    task->itemImageGray->color = {0.45f, 0.45f, 0.45f, 0.8f};
    task->itemImageNormal = Picture(*price, "Normal", "", {150, 150});
    task->toolsCountText = Label(*price, "Tools", {120, 50}, {40, 62}, 34);
    task->infoBtn = SmallButton(*card, "Info", "info", {115, -195}, 56);
    // The box is hidden as a whole, so its check mark needs no switch of its own.
    task->readyObj = Hidden(Centered(*card, "Ready", {52, 52}, {-115, -195}));
    AddImage(*task->readyObj, "check_green")->raycastTarget = false;
    // One line of the card: an icon at x -80 and its number at x 30. The icon is named after the
    // row with "Icon" added, so the two siblings have different names. Rows are 60 apart, at 10,
    // 70 and 130, which leaves the space below them for the pay button.
    const auto row = [card](const std::string& name, const std::string& sprite, float y) {
        Picture(*card, name + "Icon", sprite, {54, 54}, {-80, y});
        return Label(*card, name, {170, 50}, {30, y}, 34);
    };
    task->chancesText = row("Chance", "gift", 10);
    task->coinsRewardText = row("Coins", "coin", 70);
    task->expRewardText = row("Experience", "exp", 130);
    Common::MyButton* pay = AddButton(*Centered(*card, "Pay", {230, 84}, {0, 195}), "button", 36);
    // The full path is needed: the Caption helper above hides the one of ScreenWidgets, and a bare
    // Views here would mean Dungeons::Views. This call looks up the text of an existing button
    // instead of creating one, and the key is set only if there is such a text.
    if (platform::ui::Text* caption = ::Views::ScreenWidgets::Caption(pay->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "dungeon_go";
    // The listener keeps a reference to the feature and a copy of this card's pointer, so each
    // card reports itself. Both must live as long as the button can be tapped.
    task->btn = pay;
    pay->onClick.AddListener([&dungeons, task] { dungeons.TaskBtnClicked(*task); });
    return task;
}

// Builds one of the three lanes of a part. The pictures of the obstacle, the counter and the arrow
// are placeholders in fixed places, reached later through the returned refs.
Refs::RoadRefs* Road(GameObject& part, int index) {
    GameObject* object = Centered(part, "Road" + std::to_string(index), {300, PartSize.y}, {RoadX[index], 0});
    auto* road = object->AddComponent<Refs::RoadRefs>();
    // Road types start at 1: index 0 becomes type 1 and index 2 becomes type 3. The order of the
    // enum is therefore the order of the roads from left to right, and reordering it would move
    // the roads.
    road->type = static_cast<Data::EnumRoadType>(index + 1);
    Picture(*object, "Floor", "dungeon_road", {230, PartSize.y});
    // The passage starts at alpha 0 and the obstacle, in nearly the same place, at full alpha.
    // Opening a road is thus a matter of fading one group out and the other in, with no object
    // switched on or off.
    GameObject* walls = Centered(*object, "UpperWalls", {230, 200}, {0, -250});
    road->upperWallsCanvasToFade = Fader(*walls, 0.0f);
    Picture(*walls, "Passage", "dungeon_passage", {210, 190});
    GameObject* obstacleBox = Centered(*object, "Obstacle", {210, 210}, {0, -230});
    road->obstacleCanvasToFade = Fader(*obstacleBox);
    // Two pictures of the same size and place, one driven by the animator and one still, so an
    // obstacle can be shown either way. The animator sits on the animated picture's own object,
    // not on the box around it.
    auto* obstacle = obstacleBox->AddComponent<Refs::ObstacleRefs>();
    obstacle->image = Picture(*obstacleBox, "Animated", "", {190, 190});
    auto* animator = obstacle->image->GetGameObject().AddComponent<platform::animation::Animator>();
    animator->controller = Views::ObstacleController();
    obstacle->animator = animator;
    obstacle->staticImage = Picture(*obstacleBox, "Still", "", {190, 190});
    road->obstacle = obstacle;
    road->dustPs = Puff(*object, "Dust", {0.75f, 0.7f, 0.62f, 0.9f});
    // Puff has no position argument and creates its object in the parent's centre; the dust is
    // moved here to the centre of the obstacle box. If the obstacle moves, this has to follow.
    road->dustPs->GetGameObject().GetTransform().localPosition = {0, -230};
    road->arrowImage = Picture(*object, "Arrow", "dungeon_arrow", {96, 96}, {0, -40});
    // An object with nothing to draw: it only marks a position on the road.
    road->rewardsSource = Centered(*object, "RewardsSource", {100, 100}, {0, 60});
    Picture(*object, "StepsIcon", "footprint", {52, 52}, {-45, 70});
    road->stepsCountText = Label(*object, "Steps", {120, 56}, {30, 70}, 42, Light);
    return road;
}

// Starts hidden and empty: energy, coins and items correspond to the fields of
// Data::DungeonRoomRewards. It has no button of its own; taps are taken by the overlay that
// BuildScreen lays over the dungeon.
Refs::DungeonGoldenRewardsRefs* GoldenRoom(GameObject& part) {
    GameObject* room = Hidden(Centered(part, "GoldenRoom", {880, 640}));
    AddImage(*room, "dungeon_golden")->raycastTarget = false;
    auto* golden = room->AddComponent<Refs::DungeonGoldenRewardsRefs>();
    Caption(*room, "Title", "dungeon_golden_room", {700, 70}, {0, -260}, 48);
    // Builds the energy or the coins entry. The icon is both the thing that gets collected and the
    // point it starts from, so the two refs lead to one object.
    const auto amount = [room](const std::string& name, const std::string& sprite, float x) {
        GameObject* object = Centered(*room, name, {300, 100}, {x, -160});
        auto* refs = object->AddComponent<Refs::DungeonGoldenRewardCurrencyRefs>();
        GameObject* icon = Centered(*object, "Icon", {80, 80}, {-70, 0});
        AddImage(*icon, sprite)->raycastTarget = false;
        refs->collectables.emplace_back(icon);
        refs->startCollectablePoint = icon;
        refs->amountText = Label(*object, "Amount", {160, 70}, {50, 0}, 46);
        return refs;
    };
    golden->energy = amount("Energy", "energy", -190);
    golden->coins = amount("Coins", "coin", 190);
    for (int i = 0; i < 3; ++i) {
        // Three stands 250 apart, at -250, 0 and 250; subtracting 1 centres exactly three.
        GameObject* slot =
            Centered(*room, "Item" + std::to_string(i), {190, 190}, {(static_cast<float>(i) - 1.0f) * 250.0f, 50});
        AddImage(*slot, "cell")->raycastTarget = false;
        auto* item = slot->AddComponent<Refs::DungeonGoldenRewardItemRefs>();
        item->image = Picture(*slot, "Image", "", {160, 160});
        // The whole slot is the spawn zone, not just the smaller picture inside it.
        item->spawnZone = slot;
        golden->items.emplace_back(item);
    }
    Caption(*room, "Hint", "dungeon_tap_to_collect", {700, 60}, {0, 250}, 38);
    return golden;
}

// Builds one full copy of the dungeon's picture. It is called twice with the same content and
// differs only in name and y, so anything added here exists in both copies and must be updated in
// both. The fader covers the entire copy.
Refs::DungeonPartRefs* Part(GameObject& viewport, const std::string& name, float y) {
    GameObject* object = Centered(viewport, name, PartSize, {0, y});
    auto* part = object->AddComponent<Refs::DungeonPartRefs>();
    part->mainCanvasGroupToFade = Fader(*object);
    AddImage(*object, "dungeon_floor")->raycastTarget = false;
    // Puts the wall flush with the top edge: -(780 - 110) / 2 is -335, and half of the wall's 110
    // above that is -390, the top of the part.
    Picture(*object, "Wall", "dungeon_wall", {PartSize.x, 110}, {0, -(PartSize.y - 110) / 2});
    // The roads share one parent, which is also inProgressObj, so a single switch hides all three
    // while the chests and the finish banner stay unaffected.
    GameObject* roads = Stretched(*object, "Roads");
    part->inProgressObj = roads;
    for (int i = 0; i < TaskCards; ++i)
        part->roads.emplace_back(Road(*roads, i));
    for (int i = 0; i < TaskCards; ++i) {
        // A doorway is 110 tall around y 335, so it ends at 390, the bottom edge of the part. The
        // doorways of the upper copy therefore touch the top wall of the lower one where the two
        // copies meet.
        GameObject* enter = Centered(*object, "Enter" + std::to_string(i), {220, 110}, {RoadX[i], 335});
        auto* refs = enter->AddComponent<Refs::DungeonEnterRefs>();
        // Starts invisible but active, to be faded in; the lower wall inside it is hidden
        // separately with SetActive, so it does not come up with the fade.
        refs->canvasGroup = Fader(*enter, 0.0f);
        Picture(*enter, "Doorway", "dungeon_doorway", {200, 100});
        refs->wallsLower = Hidden(Centered(*enter, "WallsLower", {240, 50}, {0, -10}));
        AddImage(*refs->wallsLower, "dungeon_wall")->raycastTarget = false;
        part->enters.emplace_back(refs);
    }
    // The closed and the opened picture lie in the same place and are both active inside the
    // hidden box. Whoever shows the box also has to choose between the two.
    GameObject* bigChest = Hidden(Centered(*object, "BigChest", {260, 260}, {0, 60}));
    part->closedBigChestImage = Picture(*bigChest, "Closed", "dungeon_chest_closed", {240, 240});
    part->openedBigChestImage = Picture(*bigChest, "Opened", "dungeon_chest_open", {240, 240});
    part->bigChestOpenPs = Puff(*bigChest, "Sparkles", {1.0f, 0.85f, 0.3f, 1.0f});
    GameObject* smallChest = Hidden(Centered(*object, "SmallChest", {130, 130}, {300, 200}));
    part->closedChestImage = Picture(*smallChest, "Closed", "dungeon_chest_closed", {120, 120});
    part->openedChestImage = Picture(*smallChest, "Opened", "dungeon_chest_open", {120, 120});
    part->chestOpenPs = Puff(*smallChest, "Sparkles", {1.0f, 0.85f, 0.3f, 1.0f});
    // The big chest comes first and the small one second; keep this order for code that goes by
    // index.
    part->chestObjs = {bigChest, smallChest};
    part->finishObj = Hidden(Centered(*object, "Finished", {900, 200}, {0, 0}));
    AddImage(*part->finishObj, "toast")->raycastTarget = false;
    Caption(*part->finishObj, "Text", "dungeon_cleared", {860, 160}, {0, 0}, 44, Light);
    part->energyBoosterObj = Hidden(Centered(*object, "EnergyBooster", {90, 90}, {-440, -330}));
    AddImage(*part->energyBoosterObj, "energy")->raycastTarget = false;
    // Added last, so that it lies over the roads, doorways and chests of its part.
    part->roomWithRewards = GoldenRoom(*object);
    return part;
}

// Builds the footsteps in their own layer over both parts. It fills the viewport, so its points
// share the viewport's centre and do not move when a part does.
Refs::StepsRefs* Walker(GameObject& viewport) {
    GameObject* container = Stretched(viewport, "Footsteps");
    auto* steps = container->AddComponent<Refs::StepsRefs>();
    steps->stepsParent = container;
    GameObject* walker = Centered(*container, "Walker", {60, 60});
    // Only the walker is moved and turned. The feet are its children, 14 units to either side, so
    // they keep their places relative to the direction of walking.
    steps->toMoveAndRotate = walker;
    steps->feetParents = {Centered(*walker, "LeftFoot", {10, 10}, {-14, 0}),
                          Centered(*walker, "RightFoot", {10, 10}, {14, 0})};
    // A round through the lower part of the dungeon: left to right along the bottom, then back
    // across the middle. The order of the points is the order of the path, so a new point belongs
    // between its neighbours and not at the end.
    const platform::Vector2 loop[] = {{-400, 170}, {-180, 250}, {170, 240}, {400, 150}, {260, -30}, {-260, -20}};
    int i = 0;
    for (platform::Vector2 point : loop)
        steps->idleWalkingPath.emplace_back(Centered(*container, "Path" + std::to_string(i++), {4, 4}, point));
    for (int k = 0; k < TaskCards; ++k)
        steps->entersPoints.emplace_back(
            Centered(*container, "EnterPoint" + std::to_string(k), {4, 4}, {RoadX[k], -120}));
    return steps;
}

// A prize picture in its frame (the frame is the picture's parent) and a group of pictures (each in a slot
// of the group) for a prize of several items.
platform::ui::Image* PrizeFrame(GameObject& parent, const std::string& name, platform::Vector2 at, float side,
                                Common::MyButton*& info) {
    // The frame is the info button itself, handed back through the reference, which is always
    // written before the return. The picture is 20 smaller than the frame, so a side of 150 gives
    // a picture of 130 with a border of 10 all round.
    GameObject* frame = Centered(parent, name, {side, side}, at);
    info = AddButton(*frame, "cell");
    return Picture(*frame, "Image", "", {side - 20, side - 20});
}

// Returns the pictures and not the group, which starts hidden. To show it, go up two parents from
// a picture: first the slot, then the group. With a side of 96 the group is 288 wide, its slots
// stand at -96, 0 and 96, and each picture measures 80.
std::vector<platform::Ref<platform::ui::Image>> PrizeGroup(GameObject& parent, const std::string& name,
                                                           platform::Vector2 at, float side) {
    GameObject* group = Hidden(Centered(parent, name, {side * 3, side}, at));
    std::vector<platform::Ref<platform::ui::Image>> images;
    for (int j = 0; j < 3; ++j) {
        GameObject* slot =
            Centered(*group, "Slot" + std::to_string(j), {side, side}, {(static_cast<float>(j) - 1.0f) * side, 0});
        AddImage(*slot, "cell")->raycastTarget = false;
        images.emplace_back(Picture(*slot, "Image", "", {side - 16, side - 16}));
    }
    return images;
}

// Builds the main screen from top to bottom: name and time, steps bar, prizes, daily reward, the
// dungeon itself and the task cards. Siblings created later lie over earlier ones, so moving a
// block changes what covers what.
Refs::DungeonViewRefs* BuildScreen(GameObject& canvas, DungeonsFeature& dungeons) {
    GameObject* screen = Stretched(canvas, "DungeonScreen", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ViewId::Dungeon;
    // It leaves the board "in sight", so that the reward window of a prize or a daily reward and the dungeon's
    // dialogs open in front of it.
    record->settings = ::Views::Data::ViewSettings{
        ViewId::Dungeon, 10, {EnumViewProperty::NeedFieldVisible, EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* window = Centered(*screen, "Window", {1040, 1860});
    AddImage(*window, "dungeon_panel");
    auto* refs = window->AddComponent<Refs::DungeonViewRefs>();
    // The view record sits on the outer screen object but the refs sit on the window inside it;
    // this pointer is the link from one to the other.
    refs->view = record;
    refs->dungeonNameText = Label(*window, "Name", {700, 70}, {0, -860}, 52, Light);
    refs->closeBtn = AddButton(*Centered(*window, "Close", {90, 90}, {460, -860}), "close");
    refs->eventTimeLeftText = Countdown(*window, "TimeLeft", {0, -795}, 36, Light);

    // The steps bar, its counter and the progress window's button.
    refs->dungeonProgressInfoBtn = SmallButton(*window, "ProgressInfo", "info", {-470, -705}, 64);
    GameObject* bar = Centered(*window, "StepsBar", {600, 44}, {-130, -705});
    AddImage(*bar, "bar")->raycastTarget = false;
    // Anchor and pivot are both at the middle of the left edge, so changing the width alone makes
    // the bar grow to the right while its left end stays put.
    GameObject* fill = bar->CreateChild("Fill");
    fill->GetTransform().anchorMin = {0, 0.5f};
    fill->GetTransform().anchorMax = {0, 0.5f};
    fill->GetTransform().pivot = {0, 0.5f};
    fill->GetTransform().size = {44, 40};
    AddImage(*fill, "bar_fill")->raycastTarget = false;
    refs->stepsProgressBarRect = fill;
    // The narrowest width is the one the fill is created with, and the widest is the width of the
    // bar around it. Change these together with the sizes above, or a full bar would end short of
    // the frame or run past it.
    refs->stepsProgressBarRectWidthMin = 44;
    refs->stepsProgressBarRectWidthMax = 600;
    refs->stepsText = Label(*bar, "Steps", {300, 44}, {0, 0}, 32);

    // The prizes, under the anchor the grand-prize window lifts.
    GameObject* prizes = Centered(*window, "Prizes", {330, 300}, {355, -640});
    // The prizes, the daily reward and the task cards use the same order value, so they belong to
    // one layer above the windows.
    prizes->AddComponent<platform::ui::Canvas>()->sortingOrder = TutorialLiftOrder;
    refs->CanvasForGrandPrizeInfo = prizes;
    Common::MyButton* prizeInfo = nullptr;
    refs->grandPrizeImage = PrizeFrame(*prizes, "GrandPrize", {-20, -65}, 150, prizeInfo);
    refs->grandPrizeItemInfoBtn = prizeInfo;
    // The group takes nearly the same place as the single frame above, so just one of the two
    // should be visible, depending on how many items the prize has. The group starts hidden and
    // the frame shown; the next prize is built the same way.
    refs->grandPrizesImages = PrizeGroup(*prizes, "GrandPrizes", {-40, -65}, 96);
    refs->grandPrizeInfoBtn = SmallButton(*prizes, "GrandPrizeInfo", "info", {120, -120}, 56);
    GameObject* booster = Hidden(Centered(*prizes, "EnergyBooster", {56, 56}, {-110, -120}));
    AddImage(*booster, "energy")->raycastTarget = false;
    refs->energyBoostersImages = {booster};
    Caption(*prizes, "NextCaption", "dungeon_next_prize", {160, 40}, {-80, 60}, 28, Light);
    Common::MyButton* nextInfo = nullptr;
    refs->nextGrandPrizeImage = PrizeFrame(*prizes, "NextGrandPrize", {60, 60}, 90, nextInfo);
    refs->nextGrandPrizeItemInfoBtn = nextInfo;
    refs->nextGrandPrizesImages = PrizeGroup(*prizes, "NextGrandPrizes", {60, 110}, 60);

    // The daily reward, under the anchor its window lifts.
    GameObject* daily = Centered(*window, "Daily", {520, 130}, {-240, -590});
    // The refs keep the object that carries this canvas, as for the prizes; for the task cards
    // they keep the canvas component instead.
    daily->AddComponent<platform::ui::Canvas>()->sortingOrder = TutorialLiftOrder;
    refs->CanvasForDailyRewardInfo = daily;
    Common::MyButton* dailyInfo = nullptr;
    refs->dailyRewardImage = PrizeFrame(*daily, "DailyReward", {-190, 0}, 110, dailyInfo);
    refs->dailyRewardItemInfoBtn = dailyInfo;
    Caption(*daily, "Caption", "dungeon_daily_reward", {320, 44}, {40, -28}, 30, Light);
    refs->dailyRewardTimeLeftText = Countdown(*daily, "TimeLeft", {40, 24}, 30, Light);
    refs->dailyRewardInfoBtn = SmallButton(*daily, "Info", "info", {225, 0}, 56);

    // The dungeon itself: two copies of a part in a window of one part's height.
    GameObject* viewport = Centered(*window, "Dungeon", PartSize, {0, -130});
    AddImage(*viewport, "dungeon_floor")->raycastTarget = false;
    // Clips the contents to one part's height. The upper copy is centred at -780 and so reaches
    // from -1170 to -390, just above the viewport's top edge: it stays unseen until the parts are
    // moved down. Without the mask it would cover the prizes and the bar.
    viewport->AddComponent<platform::ui::Mask>();
    refs->lowerDungeonPart = Part(*viewport, "LowerPart", 0);
    refs->upperDungeonPart = Part(*viewport, "UpperPart", -PartSize.y);
    refs->steps = Walker(*viewport);
    // A tap anywhere on the golden room collects it.
    GameObject* overlay = Hidden(Centered(*window, "GoldenRoomOverlay", PartSize, {0, -130}));
    // Has the size and place of the viewport but lies outside its mask and over it. It must stay
    // hidden while there is nothing to collect, because it would take the taps meant for the
    // dungeon. The alpha of 0.01 makes it practically invisible while it still works as a button.
    Common::MyButton* collect = AddButton(*overlay, "white");
    collect->GetGameObject().GetComponent<platform::ui::Image>()->color.a = 0.01f;
    refs->overlayBtn = collect;
    collect->onClick.AddListener([&dungeons] { dungeons.OverlayBtnClicked(); });

    // Spans y 280 to 760, starting 20 below the dungeon's viewport. Windows shown while this layer
    // is lifted have to end above 280.
    GameObject* tasks = Centered(*window, "Tasks", {1040, 480}, {0, 520});
    auto* lift = tasks->AddComponent<platform::ui::Canvas>();
    lift->sortingOrder = TutorialLiftOrder;
    refs->CanvasForTutorial = lift;
    for (int i = 0; i < TaskCards; ++i)
        refs->tasks.emplace_back(TaskCard(*tasks, i, dungeons));
    return refs;
}

// --- the open-dungeon button -----------------------------------------------------------------------------

Refs::OpenDungeonBtnViewRefs* BuildOpenButton(GameObject& board) {
    // Builds the button on the board, not on the popups canvas. Many of its marks share a place:
    // the level and both countdowns lie at (0, 62), the item list and the road bubble at (0,
    // -140), and the start marks and the check mark in the upper right corner, next to the lock.
    // They stand for different states, so before one is shown the others in its place have to be
    // off. At first the castle and the plain countdown are visible.
    GameObject* object = Centered(board, "DungeonButton", {180, 180}, {200, 760});
    auto* refs = object->AddComponent<Refs::OpenDungeonBtnViewRefs>();
    refs->view = AddFadingPanel(*object);
    // The panel keeps its place on the board.
    refs->view->dontSetZeroPos = true;
    // No layer of its own: a canvas here, outside every canvas, would be a root covering the screen.
    Common::MyButton* button = AddButton(*object, "dungeon_button");
    refs->btn = button;
    refs->castleObj = &Picture(*object, "Castle", "dungeon_castle", {120, 120}, {0, -14})->GetGameObject();
    refs->catObj = Hidden(&Picture(*object, "Cat", "character_cat", {120, 120}, {0, -14})->GetGameObject());
    refs->lockObj = Hidden(&Picture(*object, "Lock", "lock", {64, 64}, {60, -60})->GetGameObject());
    // Hidden works on objects, so the text component is fetched back from the object it returns.
    refs->levelToUnlockText = Hidden(&Label(*object, "Level", {180, 44}, {0, 62}, 30, Light)->GetGameObject())
                                  ->GetComponent<platform::ui::Text>();
    refs->timeLeftText = Countdown(*object, "TimeLeft", {0, 62}, 28, Light);
    refs->timeLeftWithLockText = Countdown(*object, "OpensIn", {0, 62}, 28, Light);
    // Switched off directly and not through Hidden, because the field needs the TimeText and
    // Hidden returns the object.
    refs->timeLeftWithLockText->GetGameObject().SetActive(false);
    refs->startDialogObj = Hidden(Centered(*object, "StartDialog", {56, 56}, {62, -62}));
    AddImage(*refs->startDialogObj, "badge")->raycastTarget = false;
    Label(*refs->startDialogObj, "Mark", {56, 56}, {0, 0}, 40, Light)->text = "!";
    refs->startEventObj =
        Hidden(&Picture(*object, "StartEvent", "dungeon_start", {60, 60}, {62, -62})->GetGameObject());
    refs->createItemsObj = Hidden(Centered(*object, "CreateItems", {200, 90}, {0, -140}));
    AddImage(*refs->createItemsObj, "dungeon_bubble")->raycastTarget = false;
    // Two slots centred by subtracting one half: -45 and 45, which leaves 14 between slots 76
    // wide.
    for (int i = 0; i < 2; ++i) {
        GameObject* slot = Centered(*refs->createItemsObj, "Item" + std::to_string(i), {76, 76},
                                    {(static_cast<float>(i) - 0.5f) * 90.0f, 0});
        auto* item = slot->AddComponent<Refs::StartDungeonItemRefs>();
        item->itemImage = Picture(*slot, "Image", "", {70, 70});
        item->readyObj = Hidden(&Picture(*slot, "Ready", "check_green", {30, 30}, {28, 28})->GetGameObject());
        refs->itemsToCreate.emplace_back(item);
    }
    GameObject* bubble = Hidden(Centered(*object, "Bubble", {250, 90}, {0, -140}));
    AddImage(*bubble, "dungeon_bubble")->raycastTarget = false;
    // One picture for each road, in the same left-to-right order as the cards and roads.
    auto* roads = bubble->AddComponent<Refs::DungeonBubbleWithItemRefs>();
    for (int i = 0; i < TaskCards; ++i)
        roads->items.emplace_back(
            Picture(*bubble, "Road" + std::to_string(i), "", {66, 66}, {(static_cast<float>(i) - 1.0f) * 76.0f, 0}));
    refs->bubble = roads;
    GameObject* mark = Centered(*object, "CheckMark", {52, 52}, {62, -62});
    AddImage(*mark, "check_green")->raycastTarget = false;
    auto* check = mark->AddComponent<Quests::Refs::CheckMarkRefs>();
    check->SetActive(false);
    refs->checkMark = check;
    return refs;
}

// --- the windows around the screen -----------------------------------------------------------------------

Refs::StartDungeonViewRefs* BuildStartWindow(GameObject& canvas) {
    ::Views::ViewRefs* record =
        Screen(canvas, "StartDungeon", ViewId::StartDungeon, 20, {EnumViewProperty::BackBtnEnabled});
    // Here the refs share the object of the view record, unlike on the dungeon screen, where they
    // sit on the inner window.
    GameObject& screen = record->GetGameObject();
    auto* refs = screen.AddComponent<Refs::StartDungeonViewRefs>();
    refs->view = record;
    // The shade carries a tap catcher and not a button, and nothing is added to the record's close
    // buttons: what a tap outside the window does is left to whoever listens to the catcher.
    GameObject* shade = Stretched(screen, "Shade");
    AddImage(*shade, "shade");
    refs->tapCatcher = shade->AddComponent<Common::SpriteTapCatcher>();
    GameObject* window = Centered(screen, "Window", {860, 760});
    AddImage(*window, "panel");
    Picture(*window, "Castle", "dungeon_castle", {170, 170}, {0, -250});
    Caption(*window, "Title", "dungeon_start_title", {780, 70}, {0, -130}, 52);
    Caption(*window, "Text", "dungeon_start_text", {780, 90}, {0, -50}, 36);
    for (int i = 0; i < StartQuestSlots; ++i) {
        GameObject* slot =
            Centered(*window, "Item" + std::to_string(i), {170, 200}, {(static_cast<float>(i) - 1.0f) * 200.0f, 110});
        auto* item = slot->AddComponent<Quests::Refs::ItemAtQuestViewRefs>();
        AddImage(*slot, "cell")->raycastTarget = false;
        item->itemImage = Picture(*slot, "Image", "", {140, 140}, {0, -20});
        // The green mark, the gray mark and the progress text share one place under the item.
        // Green starts visible and gray hidden.
        item->greenProgressHolder = Centered(*slot, "Green", {120, 40}, {0, 78});
        AddImage(*item->greenProgressHolder, "check_green")->raycastTarget = false;
        item->grayProgressHolder = Hidden(Centered(*slot, "Gray", {120, 40}, {0, 78}));
        item->progressText = Label(*slot, "Progress", {120, 40}, {0, 78}, 30, Light);
        // The refs type comes from the quests, where an item can have an info button. These slots
        // have none, so code that reads this field has to allow for null.
        item->itemInfoBtn = nullptr;
        refs->items.emplace_back(item);
    }
    Common::MyButton* start = AddButton(*Centered(*window, "Start", {360, 110}, {0, 290}), "button", 44);
    if (platform::ui::Text* caption = ::Views::ScreenWidgets::Caption(start->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "dungeon_start_button";
    refs->startBtn = start;
    return refs;
}

// Shared by the grand prize and the daily reward windows, which differ only in name, type, text
// keys and picture. It holds no event data, so nothing in it needs refreshing.
Refs::DungeonInfoViewRefs* BuildInfoWindow(GameObject& canvas, const std::string& name, ViewId type,
                                           const std::string& titleKey, const std::string& textKey,
                                           const std::string& sprite) {
    ::Views::ViewRefs* record = Screen(canvas, name, type, 30, {EnumViewProperty::BackBtnEnabled});
    GameObject& screen = record->GetGameObject();
    auto* refs = screen.AddComponent<Refs::DungeonInfoViewRefs>();
    refs->view = record;
    Common::MyButton* shade = AddButton(*Stretched(screen, "Shade"), "shade");
    // The full-screen shade and the corner button are both registered as close buttons, so a tap
    // beside the window closes it too.
    record->closeBtns.emplace_back(shade);
    // Clear of the task cards, which the tutorial's covers may keep lifted above every window.
    GameObject* window = Centered(screen, "Window", {860, 620}, {0, -180});
    // The window is 620 tall around -180, so it ends at y 130, well above the 280 where the task
    // cards begin.
    AddImage(*window, "panel");
    Picture(*window, "Picture", sprite, {150, 150}, {0, -180});
    Caption(*window, "Title", titleKey, {780, 70}, {0, -70}, 50);
    Caption(*window, "Text", textKey, {780, 260}, {0, 110}, 36);
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {90, 90}, {380, -260}), "close"));
    return refs;
}

// Builds a fixed number of stops for the longest event, so an event with fewer dungeons leaves
// some of them without use. The stops can't grow later without building new ones from the
// templates.
Refs::DungeonProgressInfoViewRefs* BuildProgressWindow(GameObject& canvas, std::size_t stops) {
    ::Views::ViewRefs* record =
        Screen(canvas, "DungeonProgress", ViewId::DungeonProgressInfo, 30, {EnumViewProperty::BackBtnEnabled});
    GameObject& screen = record->GetGameObject();
    auto* refs = screen.AddComponent<Refs::DungeonProgressInfoViewRefs>();
    refs->view = record;
    record->closeBtns.emplace_back(AddButton(*Stretched(screen, "Shade"), "shade"));
    GameObject* window = Centered(screen, "Window", {960, 560}, {0, -250});
    AddImage(*window, "panel");
    Caption(*window, "Title", "dungeon_progress_title", {800, 70}, {0, -210}, 50);
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {90, 90}, {430, -230}), "close"));
    constexpr float Width = 260;
    // Each stop takes 260 units of width: three stops give a bar of 780.
    GameObject* content = Centered(*window, "Bar", {Width * static_cast<float>(stops), 300}, {0, 40});
    auto* bar = content->AddComponent<Refs::DungeonRewardsBarRefs>();
    bar->rectWidthPerReward = Width;
    bar->scrollContentRect = content;
    bar->minWidthFillImageRect = 30;
    GameObject* back = content->CreateChild("Back");
    // Left-middle anchor and pivot, as for the steps bar, so both rectangles keep their left end
    // when their width changes.
    back->GetTransform().anchorMin = back->GetTransform().anchorMax = back->GetTransform().pivot = {0, 0.5f};
    back->GetTransform().localPosition = {0, 20};
    back->GetTransform().size = {Width * static_cast<float>(stops), 36};
    AddImage(*back, "bar")->raycastTarget = false;
    // Both refs lead to the same object; resizing it through one also changes it for the other.
    bar->fillImageBackRect = back;
    bar->rewardsProgressBarBackRect = back;
    GameObject* fill = content->CreateChild("Fill");
    fill->GetTransform().anchorMin = fill->GetTransform().anchorMax = fill->GetTransform().pivot = {0, 0.5f};
    fill->GetTransform().localPosition = {0, 20};
    // The width equals minWidthFillImageRect above, so the bar starts in its shortest state. The
    // height of 32 leaves a border of 2 inside the 36 of the back.
    fill->GetTransform().size = {30, 32};
    AddImage(*fill, "bar_fill")->raycastTarget = false;
    bar->fillImageRect = fill;
    bar->catIcon = content->CreateChild("Cat");
    // Anchored to the left end of the bar, so its x is a distance along the bar from the start,
    // the same measure as the fill's width.
    bar->catIcon->GetTransform().anchorMin = bar->catIcon->GetTransform().anchorMax = {0, 0.5f};
    bar->catIcon->GetTransform().localPosition = {0, -30};
    bar->catIcon->GetTransform().size = {80, 80};
    AddImage(*bar->catIcon, "character_cat")->raycastTarget = false;
    for (std::size_t i = 0; i < stops; ++i) {
        // Turns a stop number into an x measured from the middle of the bar. With three stops the
        // centres are 130 - 390 = -260, then 0, then 260.
        const float x = (static_cast<float>(i) + 0.5f) * Width - Width * static_cast<float>(stops) / 2.0f;
        GameObject* section = Centered(*content, "Section" + std::to_string(i), {Width - 12, 14}, {x, 70});
        platform::ui::Image* sectionImage = AddImage(*section, "bar_fill");
        // A filled image can be drawn in part, so a section shows partial progress without a
        // change of its size. Sections are 12 narrower than a stop, which leaves gaps between
        // them.
        sectionImage->type = platform::ui::ImageType::Filled;
        sectionImage->raycastTarget = false;
        bar->sections.emplace_back(sectionImage);
        GameObject* stopObject = Centered(*content, "Stop" + std::to_string(i), {170, 170}, {x, -60});
        auto* stop = stopObject->AddComponent<Refs::DungeonRewardRefs>();
        stop->rectToScrollTo = stopObject;
        // Builds one of the four looks of a stop, hidden: gray or coloured, with one picture or
        // two. Besides returning the layer it appends the pictures to stop->itemImages, so the
        // order of the calls decides their indices.
        const auto layer = [stopObject, stop](const std::string& name, bool gray, bool several) {
            GameObject* object = Hidden(Stretched(*stopObject, name));
            AddImage(*object, "cell", gray ? platform::Color{0.6f, 0.6f, 0.6f, 1} : platform::Color::White())
                ->raycastTarget = false;
            const int count = several ? 2 : 1;
            for (int j = 0; j < count; ++j) {
                // A single picture is 140 wide and centred. Two are 90 wide at -25 and 25, so they
                // overlap by 40 and both fit in the stop.
                platform::ui::Image* image = Picture(
                    *object, "Image" + std::to_string(j), "",
                    several ? platform::Vector2{90, 90} : platform::Vector2{140, 140},
                    several ? platform::Vector2{(static_cast<float>(j) - 0.5f) * 50.0f, 0} : platform::Vector2{});
                if (gray)
                    image->color = {0.5f, 0.5f, 0.5f, 0.8f};
                stop->itemImages.emplace_back(image);
            }
            return object;
        };
        // This order puts six pictures into itemImages: 0 is the gray item, 1 the coloured item, 2
        // and 3 the gray pair, 4 and 5 the coloured pair. Swapping the calls would change which
        // picture an index means.
        stop->itemGrayObj = layer("ItemGray", true, false);
        stop->itemColoredObj = layer("ItemColored", false, false);
        stop->stuffGrayObj = layer("StuffGray", true, true);
        stop->stuffColoredObj = layer("StuffColored", false, true);
        bar->rewards.emplace_back(stop);
    }
    // The first section and the first reward also serve as templates, so they are live parts of
    // the bar and not spare copies. The check keeps front() from being called on an empty vector,
    // which is undefined; BuildDungeons passes at least 1.
    if (!bar->sections.empty())
        bar->sectionTemplate = bar->sections.front();
    if (!bar->rewards.empty())
        bar->rewardTemplate = bar->rewards.front();
    refs->progressBar = bar;
    refs->stepsText = Label(*window, "Steps", {400, 60}, {0, 210}, 44);
    return refs;
}

// Returns nothing and keeps no refs: the hint has no changing parts and is known only by the type
// in its view record.
void BuildHint(GameObject& canvas) {
    ::Views::ViewRefs* record =
        Screen(canvas, "OpenDungeonHint", ViewId::OpenDungeonHint, 5,
               {EnumViewProperty::NeedFieldVisible, EnumViewProperty::DontHideViewsWithLowerPriority});
    GameObject& screen = record->GetGameObject();
    // Over the board's dungeon button, taking no taps: the button under it stays the way in.
    GameObject* bubble = Centered(screen, "Bubble", {520, 150}, {200, 560});
    // The bubble and the arrow use the x of the board button, 200, and stand above its y of 760.
    // They have a different parent, so if the button moves these positions have to be changed by
    // hand.
    AddImage(*bubble, "toast")->raycastTarget = false;
    Caption(*bubble, "Text", "dungeon_hint_open", {480, 130}, {0, 0}, 36, Light)->raycastTarget = false;
    Picture(screen, "Arrow", "dungeon_arrow_down", {100, 100}, {200, 680});
}

// The close argument has two roles: it receives the created button, and whether it is null chooses
// the kind of cover. With a pointer the shade stops taps and an "Ok" button is added; with null
// there is no button and taps go through.
Refs::DungeonTutorialCoverRefs* BuildCover(GameObject& canvas, const std::string& name, ViewId type,
                                           const std::string& textKey, Common::MyButton** close) {
    ::Views::ViewRefs* record = Screen(canvas, name, type, 15, {EnumViewProperty::DontHideViewsWithLowerPriority});
    GameObject& screen = record->GetGameObject();
    auto* refs = screen.AddComponent<Refs::DungeonTutorialCoverRefs>();
    refs->view = record;
    platform::ui::Image* shade = AddImage(*Stretched(screen, "Shade"), "shade");
    // The second cover lets the cards under it take the tap that pays the road.
    shade->raycastTarget = close != nullptr;
    // Reaches from y -30 to 270 and so ends 10 above the task cards, which stay fully visible
    // under the text.
    GameObject* panel = Centered(screen, "Panel", {900, 300}, {0, 120});
    AddImage(*panel, "toast")->raycastTarget = false;
    Picture(*panel, "Cat", "character_cat_happy", {140, 140}, {-360, 0});
    // With a button the text moves up by 30 to make room for it at the bottom of the panel.
    Caption(*panel, "Text", textKey, {660, 250}, {70, close ? -30.0f : 0.0f}, 36, Light)->raycastTarget = false;
    if (close) {
        *close = AddButton(*Centered(*panel, "Ok", {260, 80}, {70, 100}), "button", 34);
        if (platform::ui::Text* caption = ::Views::ScreenWidgets::Caption((*close)->GetGameObject()))
            caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "dungeon_tutorial_first_ok";
    }
    return refs;
}

} // namespace

// Creates everything once for a scene. The data logics are added whether or not the settings are
// valid; the screens and view logics depend on valid settings.
void BuildDungeons(platform::Scene& scene) {
    GameObject* root = scene.CreateRoot("Dungeons");
    auto* dungeons = root->AddComponent<DungeonsFeature>();
    Settings::LoadedDungeonsSettings loaded = Settings::ReadDungeonsSettings(scene.GetEngine().Packaged());
    // Moves the settings out of the loaded result. The valid flag is a separate member, so reading
    // it afterwards is still fine.
    dungeons->settings = std::move(loaded.settings);
    dungeons->settingsValid = loaded.valid;
    root->AddComponent<DungeonsSaveAndLoadDataLogic>();
    root->AddComponent<DungeonsCoreLogic>();
    root->AddComponent<DungeonDailyRewardLogic>();
    root->AddComponent<DungeonsDialogsLogic>();
    // With invalid settings the event has no screen, no board button and no view logic. The view
    // pointers on the feature then stay unset, which the logics added above have to cope with.
    if (!dungeons->settingsValid)
        return;
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    Refs::DungeonViewRefs* screen = BuildScreen(canvas, *dungeons);
    dungeons->DungeonView = screen;
    // The largest number of dungeons in any event: events of 3, 5 and 2 dungeons give 5 stops.
    // Starting at 1 leaves one stop even when there are no events or they are empty.
    std::size_t stops = 1;
    for (const Settings::DungeonEventSettings& event : dungeons->settings.events)
        stops = std::max(stops, event.dungeons.size());
    dungeons->ProgressInfoView = BuildProgressWindow(canvas, stops);
    dungeons->GrandPrizeInfoView =
        BuildInfoWindow(canvas, "DungeonGrandPrizeInfo", ViewId::DungeonGrandPrizeInfo,
                        "dungeon_grand_prize_info_title", "dungeon_grand_prize_info_text", "dungeon_chest_closed");
    dungeons->DailyRewardInfoView =
        BuildInfoWindow(canvas, "DungeonDailyRewardInfo", ViewId::DungeonDailyRewardInfo,
                        "dungeon_daily_reward_info_title", "dungeon_daily_reward_info_text", "gift");
    dungeons->StartDungeonView = BuildStartWindow(canvas);
    BuildHint(canvas);
    // Filled in by BuildCover and then kept on the dungeon screen's refs, not on the cover's. The
    // second cover passes nullptr, as it has no button and ends with a tap on a card.
    Common::MyButton* firstClose = nullptr;
    dungeons->TutorialFirstView =
        BuildCover(canvas, "DungeonTutorialFirst", ViewId::DungeonTutorialFirst, "dungeon_tutorial_first", &firstClose);
    screen->tutorialFirstCloseButton = firstClose;
    dungeons->TutorialSecondRef =
        BuildCover(canvas, "DungeonTutorialSecond", ViewId::DungeonTutorialSecond, "dungeon_tutorial_second", nullptr);
    // A scene without a "Board" object gets no dungeon button and openDungeonBtnView stays unset,
    // while the windows are still built.
    if (GameObject* board = scene.Find("Board"))
        dungeons->openDungeonBtnView = BuildOpenButton(*board);
    // After the screens: the views bind their buttons when they wake.
    root->AddComponent<Views::DungeonsViewLogic>();
    root->AddComponent<Views::DungeonGrandPrizeLogic>();
    root->AddComponent<Views::StartDungeonViewLogic>();
    root->AddComponent<Views::DungeonInfoLogic>();
    root->AddComponent<Views::DungeonProgressInfoLogic>();
    root->AddComponent<Views::DungeonsTutorialLogic>();
    root->AddComponent<Views::StepsLogic>();
}

} // namespace Dungeons
