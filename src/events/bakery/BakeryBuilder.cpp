/*
 * Assembles the bakery event in the scene. One root object carries the two features and the logic
 * components, while the screens are built under the main board and on the pop-ups canvas. The
 * builders here create objects and store references to them on BakeryFeature, on the shop or on a
 * logic component; they attach no tap handlers. BuildBakery fixes the order: a feature gets its
 * settings first, then the views built from them, and most of the logic comes last. Offsets run
 * from the parent's centre, with y growing downwards.
 */
#include "events/bakery/BakeryBuilder.h"

#include "events/bakery/BakeryConsoleLogic.h"
#include "events/bakery/BakeryDialogsLogic.h"
#include "events/bakery/BakeryElfLogic.h"
#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryMatchLogic.h"
#include "events/bakery/BakerySaveAndLoadDataLogic.h"
#include "events/bakery/BakeryShopBuilder.h"
#include "events/bakery/BakeryShopFeature.h"
#include "events/bakery/BakeryStartFinishLogic.h"
#include "events/bakery/BakeryTasksLogic.h"
#include "events/bakery/BakeryUnsortedLogic.h"
#include "events/bakery/BakeryUpgradesCallbacksLogic.h"
#include "events/bakery/DragonsLogic.h"
#include "events/bakery/SwitchFieldsFromMainToBakeryLogic.h"
#include "events/bakery/views/BakeryMenuUpgradeViewLogic.h"
#include "events/bakery/views/BakeryMergeTipLogic.h"
#include "events/bakery/views/BakeryRoomBackgroundLogic.h"
#include "events/bakery/views/BakeryRoomLogic.h"
#include "events/bakery/views/BakeryShopBuyBakerLogic.h"
#include "events/bakery/views/BakeryShopViewLogic.h"
#include "events/bakery/views/BakeryTasksViewLogic.h"
#include "events/bakery/views/BakeryViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "shop/logic/ShopFeature.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Bakery {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;
using ::Views::Data::EnumView;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color Cream{1.0f, 0.96f, 0.88f, 1};
// The number of order cards the tasks window has. Three cards of height 300 at a step of 330 take
// 960 of the 1000 high container, so a fourth would need a new layout.
constexpr int CardsCount = 3;
// Buttons the tutorial points at are drawn above its window hints while their canvas is raised.
constexpr int RaisedSortingOrder = 120;

// The label takes no taps. Leave the key empty for text that code writes itself, such as the star
// count, so that no LocalizedText is attached to it.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 offset,
                          float fontSize, const std::string& key = {}) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, offset), fontSize, Ink);
    text->raycastTarget = false;
    if (!key.empty())
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

platform::ui::Image* Picture(GameObject& parent, const std::string& name, platform::Vector2 size,
                             platform::Vector2 offset, const std::string& sprite) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, offset), sprite);
    image->raycastTarget = false;
    return image;
}

// The key is attached without a test for an empty string, so callers must pass a real one. A
// button without a caption object is returned as it is.
Common::MyButton* CaptionedButton(GameObject& parent, const std::string& name, platform::Vector2 size,
                                  platform::Vector2 offset, const std::string& sprite, const std::string& key) {
    Common::MyButton* button = AddButton(*Centered(parent, name, size, offset), sprite, 36);
    if (platform::ui::Text* caption = Caption(button->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return button;
}

::Views::ViewRefs* Screen(GameObject& parent, const std::string& name, EnumView type, float priority) {
    // Makes only the frame: a stretched object, its view record and a fading panel. The caller
    // adds the shade, the window and the close buttons, in that order, so that the window lies
    // over the shade.
    GameObject* screen = Stretched(parent, name, false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = type;
    record->settings = ::Views::Data::ViewSettings{type, priority, {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    return record;
}

// One row of pictures, one per level, all at one place; the room logic shows one of them.
std::vector<platform::Ref<GameObject>> LevelPictures(GameObject& parent, const std::string& name, float x,
                                                     const std::vector<std::string>& sprites, platform::Vector2 size) {
    std::vector<platform::Ref<GameObject>> pictures;
    // The position in the sprite list is the level, so the order of the names matters. Only level
    // 0 starts visible, because all pictures share one place and would otherwise cover each other.
    for (size_t level = 0; level < sprites.size(); ++level) {
        platform::ui::Image* image =
            Picture(parent, name + std::to_string(level), size, {x, 0}, sprites[level]);
        image->GetGameObject().SetActive(level == 0);
        pictures.emplace_back(&image->GetGameObject());
    }
    return pictures;
}

// The bakery room, in the band between the top bar and the board, left of the board's settings: the menu
// board, the stove, the cooker and the fridge, then one customer per character that places orders.
Refs::BakeryRoomRefs* BuildRoom(GameObject& screen, const Settings::BakerySettings& settings) {
    GameObject* object = Centered(screen, "Room", {760, 94}, {-140, -709});
    AddImage(*object, "panel_small", {0.93f, 0.82f, 0.66f, 1})->raycastTarget = false;
    auto* room = object->AddComponent<Refs::BakeryRoomRefs>();
    // The menu has six pictures, for levels 0 to 5, and the three appliances below have four each,
    // for levels 0 to 3. Code that picks a picture by level has to stay within these lengths.
    room->menuImages = LevelPictures(*object, "Menu", -335,
                                     {"room_planks", "bakery_menu_1", "bakery_menu_2", "bakery_menu_3",
                                      "bakery_menu_4", "bakery_menu_5"},
                                     {84, 84});
    room->ovenImages = LevelPictures(*object, "Stove", -245,
                                     {"item_stove_1", "item_stove_2", "item_stove_3", "item_stove_4"}, {72, 72});
    room->cookerImages = LevelPictures(*object, "Cooker", -165,
                                       {"item_cooker_1", "item_cooker_2", "item_cooker_3", "item_cooker_4"}, {72, 72});
    room->fridgeImages = LevelPictures(*object, "Fridge", -85,
                                       {"item_fridge_1", "item_fridge_2", "item_fridge_3", "item_fridge_4"}, {72, 72});
    GameObject* customers = Centered(*object, "Customers", {390, 94}, {185, 0});
    // The customers share a strip 390 wide in equal slots. Three characters give slots of 130 with
    // centres at -130, 0 and 130. An empty list would divide by zero, so the slot is then 0 and
    // the loop adds nobody.
    const size_t count = settings.charactersForTasks.size();
    const float slot = count ? 390.0f / static_cast<float>(count) : 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const Room::Data::EnumCharacter character = settings.charactersForTasks[i];
        // The object is named after the character's numeric value and not its index, so the name
        // stays with the character when the settings list them in another order.
        GameObject* place = Centered(*customers, "Customer" + std::to_string(static_cast<int>(character)),
                                     {slot, 94}, {-195 + slot * (static_cast<float>(i) + 0.5f), 0});
        auto* refs = place->AddComponent<Refs::CharacterAtBakeryRoomRefs>();
        refs->character = character;
        // One group on the whole place, so the picture, the bubble and the tick can be faded
        // together.
        refs->canvasGroup = place->AddComponent<platform::ui::CanvasGroup>();
        refs->btn = AddButton(*Centered(*place, "Button", {slot, 94}, {0, 0}), "white");
        // The button's image is made fully transparent but stays in place as the tap area, so the
        // whole slot reacts. The pictures added after it take no taps and do not block it.
        if (platform::ui::Image* tapArea = refs->btn->GetGameObject().GetComponent<platform::ui::Image>())
            tapArea->color = {1, 1, 1, 0};
        refs->characterImage = Picture(*place, "Character", {64, 64}, {-8, 12}, "character_baker");
        // The order bubble and the tick share the same spot. The tick is created later and starts
        // hidden, so it lies over the bubble once it is shown.
        GameObject* bubble = Centered(*place, "Order", {46, 46}, {18, -22});
        refs->taskObj = bubble;
        refs->bubbleImage = AddImage(*bubble, "circle");
        refs->bubbleImage->raycastTarget = false;
        refs->itemImage = Picture(*bubble, "Item", {38, 38}, {0, 0}, "bread");
        GameObject* tick = Centered(*place, "Ready", {40, 40}, {18, -22});
        AddImage(*tick, "check")->raycastTarget = false;
        tick->SetActive(false);
        refs->greenCheckObj = tick;
    }
    return room;
}

// The bar under the Bakery board, over the main board's buttons: back, the orders with the time left, stars.
void BuildBoardBar(platform::Scene& scene, BakeryFeature& bakery) {
    // The bar lives under the Board object, so that has to exist by now. Without it the function
    // leaves bakeryView, room and both button refs on the feature unset, and the shop button is
    // not made either.
    GameObject* board = scene.Find("Board");
    if (!board)
        return;
    GameObject* screen = Stretched(*board, "BakeryBar", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = EnumView::Bakery;
    // The property list is empty here, while Screen sets BackBtnEnabled for the pop-ups. This view
    // is left with the bar's own Back button.
    record->settings = ::Views::Data::ViewSettings{EnumView::Bakery, 0, {}};
    record->views.emplace_back(AddFadingPanel(*screen));
    bakery.bakeryView = record;
    // Reads the characters from bakery.settings, so the settings have to be loaded before the bar
    // is built.
    bakery.room = BuildRoom(*screen, bakery.settings);
    // Left of the board's chest button, which keeps the lower right corner.
    GameObject* bar = Centered(*screen, "Bar", {860, 300}, {-110, 810});
    AddImage(*bar, "panel", Cream);
    Label(*bar, "Title", {400, 60}, {0, -110}, 40, "bakery_title");

    // The refs component sits on a child of its own beside the bar and only points to the button.
    // Renaming or moving the button therefore does not affect the refs object.
    auto* back = screen->CreateChild("BackToMainBtnRefs")->AddComponent<Refs::BackToMainBtnRefs>();
    back->btn = CaptionedButton(*bar, "Back", {200, 120}, {-310, 20}, "button_blue", "bakery_back");
    bakery.backToMainBtn = back;

    auto* open = screen->CreateChild("OpenBakeryTasksBtnRefs")->AddComponent<Refs::OpenBakeryTasksBtnRefs>();
    Common::MyButton* orders = CaptionedButton(*bar, "Orders", {300, 160}, {0, 30}, "button", "bakery_orders");
    open->btn = orders;
    // Holds the button's own object, the same one that gets the canvas below.
    open->raycaster = &orders->GetGameObject();
    // Lifted above the tutorial's hints while its step points at it.
    orders->GetGameObject().AddComponent<platform::ui::Canvas>()->sortingOrder = RaisedSortingOrder;
    GameObject* timer = Centered(*bar, "TimeLeft", {300, 50}, {0, 130});
    AddText(*timer, 34, Ink)->raycastTarget = false;
    open->timer = timer->AddComponent<Common::TimeText>();
    GameObject* tick = Centered(orders->GetGameObject(), "GreenCheck", {64, 64}, {130, -60});
    AddImage(*tick, "check")->raycastTarget = false;
    tick->SetActive(false);
    open->greenCheckMark = tick;
    bakery.openBakeryTasksBtn = open;

    // The bakery's shop, opened once its tutorial unlocked it; the red point while a free elf waits.
    if (GameObject* resources = scene.Find("Resources"))
        if (auto* shop = resources->GetComponent<Shop::Logic::ShopFeature>()) {
            // Made only when the Resources object already carries a ShopFeature, so the shop has
            // to be built before the bakery. Otherwise the bar simply has no shop button.
            Common::MyButton* button = CaptionedButton(*bar, "Shop", {160, 120}, {300, 20}, "button", "bakery_shop");
            auto* refs = button->GetGameObject().AddComponent<Shop::Views::OpenShopBtnRefs>();
            // The shop keeps its opening buttons in one list, and the field marks this one as
            // belonging to the bakery.
            refs->field = Items::Data::EnumField::Bakery;
            refs->btn = button;
            // Lifted above the tutorial's window hints while its step points at it.
            refs->canvas = button->GetGameObject().AddComponent<platform::ui::Canvas>();
            refs->canvas->sortingOrder = RaisedSortingOrder;
            GameObject* redPoint = Centered(button->GetGameObject(), "RedPoint", {44, 44}, {110, -50});
            AddImage(*redPoint, "badge")->raycastTarget = false;
            redPoint->SetActive(false);
            refs->redPointObj = redPoint;
            shop->openShopBtns.emplace_back(refs);
        }
}

Refs::BakeryTaskCardRefs* Card(GameObject& parent, int index) {
    GameObject* object =
        Centered(parent, "Card" + std::to_string(index), {860, 300}, {0, -330 + 330 * static_cast<float>(index)});
    AddImage(*object, "panel_small");
    auto* card = object->AddComponent<Refs::BakeryTaskCardRefs>();
    card->characterImage = Picture(*object, "Character", {180, 180}, {-320, -20}, "character_baker");
    card->itemImage = Picture(*object, "Item", {150, 150}, {-120, -20}, "bread");
    Common::MyButton* info = AddButton(*Centered(*object, "Info", {64, 64}, {-60, -90}), "hint");
    card->infoBtn = info;
    GameObject* rewards = Centered(*object, "Rewards", {300, 220}, {130, -20});
    Picture(*rewards, "StarIcon", {56, 56}, {-100, -70}, "star");
    card->starsText = Label(*rewards, "Stars", {140, 56}, {0, -70}, 40);
    // The number's own object doubles as the spawn zone, here and for experience and coins, so
    // moving a label moves its zone with it.
    card->starsSpawnZone = &card->starsText->GetGameObject();
    Picture(*rewards, "ExperienceIcon", {56, 56}, {-100, 0}, "exp");
    card->experienceText = Label(*rewards, "Experience", {140, 56}, {0, 0}, 40);
    card->expSpawnZone = &card->experienceText->GetGameObject();
    Picture(*rewards, "CoinIcon", {56, 56}, {-100, 70}, "coin");
    card->coinsText = Label(*rewards, "Coins", {140, 56}, {0, 70}, 40);
    card->coinsSpawnZone = &card->coinsText->GetGameObject();
    card->completeBtn = CaptionedButton(*object, "Complete", {200, 100}, {320, 0}, "button", "bakery_hand_in");
    card->completeBtn->GetGameObject().AddComponent<platform::ui::Canvas>()->sortingOrder = RaisedSortingOrder;
    // Has the same place and size as the Complete button and starts hidden, so only one of the two
    // should be shown at a time.
    card->completeDebugBtn =
        CaptionedButton(*object, "CompleteDebug", {200, 100}, {320, 0}, "button_blue", "bakery_hand_in_debug");
    card->completeDebugBtn->GetGameObject().SetActive(false);
    // Hidden until an order is put on it, so fewer than three orders leave no blank cards.
    object->SetActive(false);
    return card;
}

void BuildTasksWindow(platform::Scene& scene, BakeryFeature& bakery) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    ::Views::ViewRefs* record = Screen(canvas, "BakeryTasks", EnumView::BakeryTasks, 30);
    GameObject* screen = &record->GetGameObject();
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* window = Centered(*screen, "Window", {960, 1420});
    AddImage(*window, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {430, -650}), "close"));

    // The refs sit on their own child of the canvas, outside the screen object, so switching the
    // screen off does not switch them off.
    auto* refs = canvas.CreateChild("BakeryTasksViewRefs")->AddComponent<Refs::BakeryTasksViewRefs>();
    refs->view = record;
    Label(*window, "Title", {700, 80}, {0, -640}, 54, "bakery_orders_title");
    GameObject* time = Centered(*window, "TimeLeft", {500, 56}, {0, -570});
    AddText(*time, 40, Ink)->raycastTarget = false;
    refs->timeText = time->AddComponent<Common::TimeText>();
    // Shares its place with the countdown above and starts hidden. Whoever shows it has to hide
    // the timer, or the two texts overlap.
    refs->finishedText = Label(*window, "Finished", {700, 56}, {0, -570}, 40, "bakery_finished");
    refs->finishedText->GetGameObject().SetActive(false);
    Picture(*window, "StarIcon", {60, 60}, {-90, -500}, "star");
    refs->starsText = Label(*window, "Stars", {200, 56}, {20, -500}, 40);
    GameObject* cards = Centered(*window, "Cards", {900, 1000}, {0, 80});
    // Added from top to bottom, so refs->tasks has the same order as the cards on screen.
    for (int i = 0; i < CardsCount; ++i)
        refs->tasks.emplace_back(Card(*cards, i));
    bakery.tasksView = refs;
}

void BuildDoorHint(platform::Scene& scene, BakeryFeature& bakery) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    ::Views::ViewRefs* record = Screen(canvas, "MoveAnyItemToStorage", EnumView::MoveAnyItemToStorage, 30);
    GameObject* screen = &record->GetGameObject();
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* window = Centered(*screen, "Window", {860, 480});
    AddImage(*window, "panel");
    Label(*window, "Text", {760, 260}, {0, -20}, 42, "bakery_free_a_cell");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {380, -200}), "close"));
    // The text is fixed by its key and nothing else changes in this window, so the feature stores
    // the plain view record and needs no refs component.
    bakery.moveAnyItemToStorageHintView = record;
}

// The tip that a refused drop needs a menu upgrade; closing it opens the shop.
void BuildMergeTip(platform::Scene& scene, GameObject& root) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    ::Views::ViewRefs* record = Screen(canvas, "BakeryMergeTip", EnumView::BakeryMergeTip, 30);
    GameObject* screen = &record->GetGameObject();
    AddImage(*Stretched(*screen, "Shade"), "shade");
    GameObject* window = Centered(*screen, "Window", {860, 480});
    AddImage(*window, "panel");
    auto* refs = screen->AddComponent<Views::BakeryMergeTipViewRefs>();
    refs->viewRefs = record;
    // Has no key, unlike the text of the door hint, because the message is written by code through
    // the refs.
    refs->text = Label(*window, "Text", {760, 260}, {0, -20}, 42);
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {380, -200}), "close"));
    // Listed as a second close button, so it closes the tip just as the cross does and needs no
    // handling of its own here.
    record->closeBtns.emplace_back(CaptionedButton(*window, "Shop", {300, 110}, {0, 160}, "button", "bakery_shop"));
    // The logic receives its view right here and not through the feature, so this component and
    // the window have to be created together.
    root.AddComponent<Views::BakeryMergeTipLogic>()->mergeTipView = refs;
}

} // namespace

void BuildBakery(platform::Scene& scene) {
    GameObject* root = scene.CreateRoot("Bakery");
    auto* bakery = root->AddComponent<BakeryFeature>();
    // Has to come before BuildBoardBar, which makes one customer for each character in the
    // settings. With the settings still unloaded the room would be built from their defaults.
    bakery->settings = Settings::BakerySettings::FromPackage(scene.GetEngine().Packaged());
    BuildBoardBar(scene, *bakery);
    BuildTasksWindow(scene, *bakery);
    BuildDoorHint(scene, *bakery);
    // The shop feature and its settings come before the shop blocks, which are built from it, and
    // before the merge tip, which adds the first logic component. From that point on, both
    // features and the board bar, the orders window and the door hint are in place.
    auto* bakeryShop = root->AddComponent<BakeryShopFeature>();
    bakeryShop->settings = BakeryShopSettings::FromPackage(scene.GetEngine().Packaged());
    BuildBakeryShopBlocks(scene, *bakeryShop);
    BuildMergeTip(scene, *root);
    // The remaining logic goes on the same root once all views are built, so a component that
    // looks up its views early finds them. A new component that needs a view belongs after the
    // builders above.
    root->AddComponent<BakeryUpgradesCallbacksLogic>();
    root->AddComponent<Views::BakeryShopViewLogic>();
    root->AddComponent<Views::BakeryMenuUpgradeViewLogic>();
    root->AddComponent<Views::BakeryShopBuyBakerLogic>();
    root->AddComponent<BakeryElfLogic>();
    root->AddComponent<BakeryMatchLogic>();
    root->AddComponent<DragonsLogic>();
    root->AddComponent<BakerySaveAndLoadDataLogic>();
    root->AddComponent<BakeryStartFinishLogic>();
    root->AddComponent<SwitchFieldsFromMainToBakeryLogic>();
    root->AddComponent<BakeryTasksLogic>();
    root->AddComponent<BakeryUnsortedLogic>();
    root->AddComponent<Views::BakeryTasksViewLogic>();
    root->AddComponent<Views::BakeryRoomLogic>();
    root->AddComponent<Views::BakeryRoomBackgroundLogic>();
    root->AddComponent<BakeryDialogsLogic>();
    root->AddComponent<BakeryConsoleLogic>();
}

} // namespace Bakery
