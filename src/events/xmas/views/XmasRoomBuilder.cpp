/*
 * Builds the Christmas room panel and the tasks window in code and fills the reference objects
 * that the logic components work from. BuildXmasRoom finds the existing screen, lays out three
 * hidden stages (bridge, house, catapult), puts the figures, markers, shade and close button over
 * them, then adds the window, the logic and the open button. Small helpers make the repeated
 * parts, and templates hold build functions for bubbles, cards and rewards. Objects created later
 * under the same parent are drawn over earlier ones, so the order of creation matters. Positions
 * are offsets from the parent's centre, with y growing downwards.
 */
#include "events/xmas/views/XmasRoomBuilder.h"

#include "events/xmas/XmasFeature.h"
#include "events/xmas/views/XmasRoomLogic.h"
#include "events/xmas/views/XmasRoomRefs.h"
#include "events/xmas/views/XmasTasksAtRoomViewLogic.h"
#include "events/xmas/views/XmasTasksView.h"

#include "core/localization/LocalizedText.h"
#include "events/game-events/views/EventRewardsBarBuilder.h"

#include "meta/room/BubbleWithItemRefs.h"
#include "meta/room/RoomBubbles.h"
#include "meta/room/RoomCharacterRefs.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>

namespace Xmas {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;
using platform::Vector2;
using Room::Data::EnumCharacter;

// Returns its argument so that an object can be created, hidden and passed on within one
// expression. The object must not be null.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

platform::ui::Image* Picture(GameObject& parent, const std::string& name, Vector2 size, Vector2 at,
                             const std::string& sprite) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, at), sprite);
    // A picture takes no taps, so one laid over a button does not block it.
    image->raycastTarget = false;
    return image;
}

// A bubble asking for one item, with or without the arrow pointing at its marker.
platform::ObjectTemplate BubbleTemplate(bool withArrow) {
    platform::ObjectTemplate bubble;
    bubble.name = withArrow ? "ArrowBubble1" : "Bubble1";
    // Runs when a bubble is made from the template, not here, so withArrow is captured by value.
    bubble.build = [withArrow](GameObject& object) {
        platform::Transform& t = object.GetTransform();
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.size = {150, 150};
        auto* refs = object.AddComponent<Room::Refs::BubbleWithItemRefs>();
        refs->withArrow = withArrow;
        refs->bubbleObj = Stretched(object, "Body");
        AddImage(*refs->bubbleObj, "room_bubble");
        // Both complete buttons fill the same area and start hidden; the bubble begins in its
        // waiting state.
        refs->completeGreenBtn = AddButton(*Hidden(Stretched(object, "CompleteGreen")), "room_bubble_green");
        refs->completeBlueBtn = AddButton(*Hidden(Stretched(object, "CompleteBlue")), "room_bubble_blue");
        // The arrow's centre lies 90 below the bubble's centre. The bubble reaches down 75 and the
        // arrow is 50 high, so they overlap by 10 and leave no gap.
        if (withArrow)
            Picture(object, "Arrow", {50, 50}, {0, 90}, "room_bubble_arrow");
        GameObject* slot = Centered(object, "Item0", {100, 100}, {0, 0});
        auto* item = slot->AddComponent<Room::Refs::ItemAtQuestAtRoomRefs>();
        item->itemImage = AddImage(*slot, "white");
        item->itemImage->raycastTarget = false;
        // The two check marks share one spot in the lower right corner of the slot, so only one of
        // them should be shown at a time.
        item->blueCheckMark = Hidden(&Picture(*slot, "Blue", {44, 44}, {34, 34}, "check_blue")->GetGameObject());
        item->greenCheckMark = Hidden(&Picture(*slot, "Green", {44, 44}, {34, 34}, "check_green")->GetGameObject());
        refs->items.emplace_back(item);
        // Last, so the whole bubble answers a tap while it waits for its item.
        GameObject* waiting = Stretched(object, "InProgress");
        // Fully transparent, it is there only to catch the tap. While active it also covers the
        // two complete buttons beneath it.
        AddImage(*waiting, "white", {1, 1, 1, 0});
        refs->inProgressBtn = waiting->AddComponent<Common::MyButton>();
    };
    return bubble;
}

// A task marker: its bubbles stand above it; its talk button stays hidden (the scene has no talks).
Room::Refs::RoomQuestRefs* Marker(GameObject& parent, const std::string& name, EnumCharacter character,
                                  int32_t questId, Vector2 at) {
    GameObject* object = Centered(parent, name, {120, 120}, at);
    auto* marker = object->AddComponent<Room::Refs::RoomQuestRefs>();
    marker->character = character;
    marker->questId = questId;
    auto* pool = object->AddComponent<Room::Refs::RoomBubbles>();
    marker->_roomBubbles = pool;
    // The strip is centred 90 above the marker and has room for three bubbles: 3 x 150 plus two
    // gaps of 10 makes 470 of its 480.
    marker->bubblesWithItemsObj = Centered(*object, "Bubbles", {480, 150}, {0, -90});
    auto* row = marker->bubblesWithItemsObj->AddComponent<platform::ui::HorizontalLayoutGroup>();
    row->spacing = 10;
    // The row only places the bubbles. With size control and expansion off they keep the 150 x 150
    // set in their template.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = platform::ui::TextAnchor::MiddleCenter;
    pool->containerForBubble = marker->bubblesWithItemsObj;
    pool->withArrowAnd1Item = {"xmas/bubble-arrow-1", BubbleTemplate(true), 0};
    pool->bubble1Item = {"xmas/bubble-1", BubbleTemplate(false), 1 << 20};
    marker->bubbleDialogBtn = AddButton(*Hidden(Centered(*object, "Talk", {120, 120})), "room_talk");
    return marker;
}

platform::ui::CanvasGroup* Stage(GameObject& panel, const std::string& name) {
    // A stage fills the whole panel, so positions inside it are also panel positions. It starts
    // hidden, and its canvas group lets the whole stage fade as one.
    GameObject* stage = Hidden(Stretched(panel, name));
    return stage->AddComponent<platform::ui::CanvasGroup>();
}

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

platform::ui::Text* Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 at, float fontSize,
                          const std::string& key = {}, platform::Color color = Ink) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, at), fontSize, color);
    text->raycastTarget = false;
    // Without a key no LocalizedText is added, and the text is left for other code to write, as
    // with the reward amounts.
    if (!key.empty())
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

// A reward icon: its picture, "+N" under it and a small label ("XP") over its corner.
platform::ObjectTemplate RewardTemplate(const std::string& type, float size) {
    return {type + "Reward", true, [size](GameObject& object) {
                // The object is 30 higher than its icon to make room for the amount. At size 70 it
                // is 70 x 100, the icon moves up 15 to touch the top edge, and the amount is
                // centred 37 below the middle in a font of 22.4.
                object.GetTransform().size = {size, size + 30};
                auto* view = object.AddComponent<Views::XmasTaskRewardItemView>();
                view->icon = Picture(object, "Icon", {size, size}, {0, -15}, "");
                view->amountLabel = Label(object, "Amount", {size + 40, 40}, {0, size / 2 + 2}, size * 0.32f);
                view->label = Label(object, "Label", {size, 34}, {size * 0.3f, -size / 2 + 2}, size * 0.26f, {},
                                    {0.18f, 0.45f, 0.2f, 1});
            }};
}

GameObject* RewardRow(GameObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    GameObject* row = Centered(parent, name, size, at);
    auto* layout = row->AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout->spacing = 14;
    // Rewards come in two sizes, 70 and 100, and the row must not resize them. Four small ones
    // take 4 x 70 plus 3 x 14, or 322, and fit the 360 of the small row.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = platform::ui::TextAnchor::MiddleCenter;
    return row;
}

constexpr float CardWidth = 900, CardHeight = 210;
// The complete button's drawing layer when the tutorial lifts it: over the tutorial's hint screens.
constexpr int RaisedSortingOrder = 120;

platform::ObjectTemplate CardTemplate() {
    return {"TaskCard", true, [](GameObject& card) {
                platform::Transform& t = card.GetTransform();
                // Anchor and pivot are at the top middle, so a card's position is that of its top
                // edge.
                t.anchorMin = t.anchorMax = {0.5f, 0};
                t.pivot = {0.5f, 0};
                // The card is 198 high against the 210 handed to the view as cardHeight, so cards
                // set at that distance have a gap of 12.
                t.size = {CardWidth, CardHeight - 12};
                AddImage(card, "panel_small");
                auto* view = card.AddComponent<Views::XmasTaskView>();
                // The same builder serves both rows; the type names come from XmasTaskView, so the
                // template names stay in step with the view.
                view->smallRewardTemplate = RewardTemplate(Views::XmasTaskView::SmallItemType, 70);
                view->bigRewardTemplate = RewardTemplate(Views::XmasTaskView::BigItemType, 100);
                view->xPointsSprite = "star";
                GameObject* item = Centered(card, "Item", {150, 150}, {-350, 0});
                AddImage(*item, "cell")->raycastTarget = false;
                view->requiredItemIcon = Picture(*item, "Picture", {130, 130}, {0, 0}, "white");
                view->infoButton = AddButton(*Centered(*item, "Info", {56, 56}, {58, -58}), "info");
                // While no such item lies on the board: the rewards large, and a word of where to find it.
                GameObject* cant = Stretched(card, "CannotBeCompleted");
                view->cantBeCompletedObjectsGroup = cant;
                view->bigItemRoot = RewardRow(*cant, "Rewards", {560, 150}, {110, 0});
                // Once one does: the rewards small beside the hand-in button.
                GameObject* can = Hidden(Stretched(card, "CanBeCompleted"));
                // The two groups cover the same card area and start in opposite states, this one
                // hidden. Showing both at once would draw the rewards twice.
                view->canBeCompletedObjectsGroup = can;
                view->smallItemRoot = RewardRow(*can, "Rewards", {360, 120}, {0, 0});
                Common::MyButton* complete = AddButton(*Centered(*can, "Complete", {220, 96}, {320, 0}), "button", 34);
                if (platform::ui::Text* caption = Caption(complete->GetGameObject()))
                    caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "xmas_task_give";
                // The canvas sits on the button alone, so the button can be raised without taking
                // the rest of the card with it.
                view->completeButtonCanvas = complete->GetGameObject().AddComponent<platform::ui::Canvas>();
                view->completeButtonCanvas->sortingOrder = RaisedSortingOrder;
                view->completeButton = complete;
                Common::MyButton* debug = AddButton(*Centered(card, "Debug", {90, 60}, {400, -60}), "button_blue", 24);
                if (platform::ui::Text* caption = Caption(debug->GetGameObject()))
                    caption->text = "dev";
                view->debugButton = debug;
            }};
}

void BuildXmasTasksWindow(platform::Scene& scene, GameObject& root, XmasFeature& xmas) {
    GameObject* screen = Stretched(::Views::PopupsCanvas(scene), "XmasTasks", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ::Views::Data::EnumView::XmasTasks;
    record->settings = ::Views::Data::ViewSettings{::Views::Data::EnumView::XmasTasks, 30,
                                                   {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    // Made before the window, so the shade lies behind it.
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* window = Centered(*screen, "Window", {980, 1560});
    AddImage(*window, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {440, -720}), "close"));
    Label(*window, "Title", {700, 80}, {0, -710}, 52, "xmas_tasks_title");

    auto* view = window->AddComponent<Views::XmasTasksView>();
    // The feature gets the view before its fields are filled. It refers to the same object, so
    // what is set below is seen through it too.
    xmas.tasksView = view;
    view->view = record;
    view->cardTemplate = CardTemplate();
    view->cardHeight = CardHeight;
    GameObject* time = Centered(*window, "TimeLeft", {500, 56}, {0, -640});
    AddText(*time, 38, Ink)->raycastTarget = false;
    view->timeLeft = time->AddComponent<Common::TimeText>();
    // Stands in the same place as the time left and starts hidden; the two are meant to replace
    // each other, not to show together.
    view->finishedText = &Label(*window, "Finished", {700, 56}, {0, -640}, 38, "xmas_tasks_finished")->GetGameObject();
    view->finishedText->SetActive(false);
    view->rewardBar = GameEvents::Views::BuildEventRewardsBar(*window, "RewardsBar", {900, 220}, {0, -490});

    // The list spans from -350 to 730: it begins 30 below the rewards bar, which ends at -380, and
    // stops 50 above the window's lower edge. At 920 wide it leaves 10 on either side of a card.
    GameObject* viewport = Centered(*window, "Scroll", {920, 1080}, {0, 190});
    // Invisible, but still a target for touches, so a drag that starts between two cards can
    // scroll the list.
    AddImage(*viewport, "white")->color = platform::Color::Clear();
    auto* list = viewport->AddComponent<platform::ui::ScrollRect>();
    list->horizontal = false;
    list->movementType = platform::ui::MovementType::Clamped;
    GameObject* content = viewport->CreateChild("Content");
    platform::Transform& t = content->GetTransform();
    // The content hangs from the top middle and starts with no height, so it grows downwards.
    // Whoever adds cards under viewsRoot has to set the height too, as no layout component here
    // does it.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0};
    t.size = {920, 0};
    list->content = content;
    view->scroll = list;
    view->viewsRoot = content;

    // Placed on the feature's object and not on the window, so hiding the window does not switch
    // this logic off.
    root.AddComponent<Views::XmasTasksViewLogic>()->tasksView = view;
}

} // namespace

void BuildXmasRoom(platform::Scene& scene) {
    // The Christmas feature object, its screen and the bottom band must exist before this runs.
    // All three are checked before anything is created, so a failed build leaves no half-made room
    // behind.
    GameObject* root = scene.Find("Xmas");
    GameObject* screen = scene.Find("Board/XmasScreen");
    GameObject* bottom = scene.Find("Board/XmasScreen/Bottom");
    auto* xmas = root ? root->GetComponent<XmasFeature>() : nullptr;
    if (!xmas || !screen || !bottom) {
        platform::Log::Error("The Christmas winter scene found no Christmas screen to stand on");
        return;
    }
    auto* refs = root->AddComponent<Views::XmasRoomRefs>();

    // Over the Christmas board, between the band and the snowy cover.
    GameObject* panel = Hidden(Centered(*screen, "Room", {1080, 1330}, {0, -5}));
    refs->panel = panel;
    // Unlike the pictures, the sky remains a tap target, so a tap beside a marker stops here and
    // does not reach the board underneath.
    AddImage(*panel, "xmas_room_sky");

    // The bridge over the river, with its snowmen, at the top.
    Views::XmasRoomBridgeRefs& bridge = refs->bridge;
    bridge.canvasGroup = Stage(*panel, "Bridge");
    GameObject& b = bridge.canvasGroup->GetGameObject();
    bridge.background = Picture(b, "River", {1000, 260}, {0, -430}, "xmas_room_river");
    bridge.bridgeImage = Picture(b, "BridgePicture", {240, 240}, {0, -430}, "xmas_bridge_0");
    // The background stays visible with its stage, while the bridge and the snowmen start hidden
    // one by one. The house and catapult stages treat their movable pictures the same way.
    bridge.bridgeImage->GetGameObject().SetActive(false);
    // The list begins with the sprite the picture was built with, so index 0 is the starting look.
    // Santa and the snow globe follow the same rule.
    bridge.bridgeSprites = {"xmas_bridge_0", "xmas_bridge_1", "xmas_bridge_2", "xmas_bridge_3"};
    bridge.snowMan1Image = Picture(b, "SnowMan1", {150, 150}, {-400, -500}, "xmas_snowman");
    bridge.snowMan2Image = Picture(b, "SnowMan2", {150, 150}, {400, -500}, "xmas_snowman");
    bridge.snowMan1Image->GetGameObject().SetActive(false);
    bridge.snowMan2Image->GetGameObject().SetActive(false);
    // Made after the stage's pictures, so the markers lie on top of them. A container of its own
    // lets the markers be hidden while the pictures stay.
    GameObject* bridgeQuests = Stretched(b, "Quests");
    bridge.questsObj = bridgeQuests;

    // The house with its tree and Santa, in the middle.
    Views::XmasRoomHouseRefs& house = refs->house;
    house.canvasGroup = Stage(*panel, "House");
    GameObject& h = house.canvasGroup->GetGameObject();
    Picture(h, "Yard", {1000, 460}, {0, -20}, "xmas_room_yard");
    house.background = Picture(h, "House", {320, 320}, {-250, -40}, "xmas_house");
    house.treeImage = Picture(h, "Tree", {200, 200}, {260, -60}, "xmas_tree");
    house.treeImage->GetGameObject().SetActive(false);
    house.santaImage = Picture(h, "Santa", {180, 180}, {40, 80}, "xmas_santa_0");
    house.santaImage->GetGameObject().SetActive(false);
    house.santaSprite = {"xmas_santa_0", "xmas_santa_1"};
    GameObject* houseQuests = Stretched(h, "Quests");
    house.questsObj = houseQuests;

    // The catapult with the snow globe, at the bottom.
    Views::XmasRoomCatapultRefs& catapult = refs->catapult;
    catapult.canvasGroup = Stage(*panel, "Catapult");
    GameObject& c = catapult.canvasGroup->GetGameObject();
    catapult.background = Picture(c, "Field", {1000, 420}, {0, 420}, "xmas_room_field");
    catapult.catapultImage = Picture(c, "CatapultPicture", {240, 240}, {-220, 420}, "xmas_catapult");
    catapult.catapultImage->GetGameObject().SetActive(false);
    catapult.snowglobeImage = Picture(c, "Snowglobe", {200, 200}, {220, 420}, "xmas_snowglobe_0");
    catapult.snowglobeImage->GetGameObject().SetActive(false);
    catapult.snowglobeSprites = {"xmas_snowglobe_0", "xmas_snowglobe_1"};

    // The task markers: the room's tasks by number at each stage, the story's figures with theirs.
    GameObject* figures = Stretched(*panel, "Figures");
    AddImage(*Centered(*figures, "Girl", {180, 180}, {-420, 560}), "character_girl")->raycastTarget = false;
    AddImage(*Centered(*figures, "Meg", {180, 180}, {420, 560}), "character_meg")->raycastTarget = false;
    // Room markers carry a task number, and named characters carry -1. Character and number
    // together do not identify a marker: Room 0 stands on all three stages and Santa on two, so
    // the stage that holds it matters as well. Markers for snowmen, Santa and the figures repeat
    // the position of their picture, and moving one means moving the other. The catapult's only
    // marker hangs directly on its stage, which has no container for markers.
    const std::vector<Room::Refs::RoomQuestRefs*> markers = {
        Marker(*bridgeQuests, "Room0", EnumCharacter::Room, 0, {-250, -250}),
        Marker(*bridgeQuests, "Room1", EnumCharacter::Room, 1, {0, -250}),
        Marker(*bridgeQuests, "Room2", EnumCharacter::Room, 2, {250, -250}),
        Marker(*bridgeQuests, "Snowman1", EnumCharacter::XmasSnowman1, -1, {-400, -500}),
        Marker(*bridgeQuests, "Snowman2", EnumCharacter::XmasSnowman2, -1, {400, -500}),
        // Santa asks from the river's bank until his house stands.
        Marker(*bridgeQuests, "Santa", EnumCharacter::Santa, -1, {150, -400}),
        Marker(*houseQuests, "Room0", EnumCharacter::Room, 0, {-250, 170}),
        Marker(*houseQuests, "Room1", EnumCharacter::Room, 1, {250, 170}),
        Marker(*houseQuests, "Santa", EnumCharacter::Santa, -1, {40, 80}),
        Marker(c, "Room0", EnumCharacter::Room, 0, {0, 250}),
        Marker(*figures, "Girl", EnumCharacter::Girl, -1, {-420, 560}),
        Marker(*figures, "Meg", EnumCharacter::Meg, -1, {420, 560}),
    };
    for (Room::Refs::RoomQuestRefs* marker : markers)
        refs->quests.emplace_back(marker);

    // Over everything while a picture cross-fades.
    GameObject* shade = Hidden(Stretched(*panel, "Shade"));
    AddImage(*shade, "white", {0.05f, 0.1f, 0.2f, 0.35f});
    refs->shade = shade;
    Common::MyButton* close = AddButton(*Centered(*panel, "Close", {96, 96}, {470, -600}), "close");
    // Only hides the panel; the room is kept and shown again, not rebuilt.
    close->onClick.AddListener([panel] { panel->SetActive(false); });
    refs->closeBtn = close;

    // Its button on the snowy cover, left of the Tasks button.
    BuildXmasTasksWindow(scene, *root, *xmas);
    root->AddComponent<Views::XmasRoomLogic>()->refs = refs;
    // Has to exist before the open button's listener below, which captures this pointer.
    auto* bubbles = root->AddComponent<Views::XmasTasksAtRoomViewLogic>();
    bubbles->refs = refs;

    // Its parent is the bottom band, not the panel, so it stays on screen while the room is
    // closed.
    Common::MyButton* open = AddButton(*Centered(*bottom, "Scene", {200, 110}, {-300, -30}), "button_blue");
    AddButtonPicture(open->GetGameObject(), "xmas_scene_button");
    // Opened, the scene shows the tasks on offer now, also those of an earlier session.
    open->onClick.AddListener([panel, bubbles] {
        // The button opens and closes the room in turn. The panel is activated first and the tasks
        // are drawn after that; the tap that closes it draws nothing.
        panel->SetActive(!panel->ActiveSelf());
        if (panel->ActiveSelf())
            bubbles->DrawTasks();
    });
    // Set after both logic components were added. They share this refs object and will find the
    // button later, but it is not there yet at the moment they are added.
    refs->openBtn = open;
}

} // namespace Xmas
