#include "tutorial/TutorialBuilder.h"

#include "tutorial/TutorialAnalyticsLogic.h"

#include "core/localization/LocalizedText.h"
#include "items/inventory/StorageFeature.h"
#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ChestBtnRefs.h"
#include "shop/logic/ShopFeature.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SubscribeAtShopRefs.h"
#include "tutorial/ApplesTutorialLogic.h"
#include "tutorial/BakeryTutorialProgress.h"
#include "tutorial/BeansTutorialLogic.h"
#include "tutorial/ChestTutorialLogic.h"
#include "tutorial/EnergyLotteryTutorialLogic.h"
#include "tutorial/ItemsShakeHintLogic.h"
#include "tutorial/MatchTutorialLogic.h"
#include "tutorial/MatchWithLockedFirstTutorialLogic.h"
#include "tutorial/MonthlyEventTutorialLink.h"
#include "tutorial/MortarTutorialLogic.h"
#include "tutorial/PopupsLogic.h"
#include "tutorial/QuestsTutorialLogic.h"
#include "tutorial/ShopHintAnchors.h"
#include "tutorial/ShopTutorialLogic.h"
#include "tutorial/StartAndCompleteTutorialStepLogic.h"
#include "tutorial/StorageTutorialLogic.h"
#include "tutorial/SubscriptionTutorialLogic.h"
#include "tutorial/TutorialAstronomyUpgradeLogic.h"
#include "tutorial/TutorialConsoleLogic.h"
#include "tutorial/TutorialCustomCodeConditionsLogic.h"
#include "tutorial/TutorialDialogsLogic.h"
#include "tutorial/TutorialFeature.h"
#include "tutorial/TutorialSaveAndLoadDataLogic.h"
#include "tutorial/TutorialUnsortedLogic.h"
#include "tutorial/UseTutorialLogic.h"
#include "views/ScreenWidgets.h"
#include "views/View.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/components/MyButton.h"

#include <string>

namespace Tutorial {

using namespace Views::ScreenWidgets;
using platform::GameObject;
using Views::Data::EnumView;

namespace {

// Between the board (0) and the pop-ups (100): the cover, then the board's lifted layers, then the hands.
constexpr int CoverSortingOrder = 50;
constexpr int LiftedSortingOrder = 51;
constexpr int HintsSortingOrder = 52;
// Above the pop-ups (100): the hint screens that point into a window, then a hand there, then the buttons
// a hint raises above those screens.
constexpr int WindowHintScreensSortingOrder = 105;
constexpr int WindowHintsSortingOrder = 110;
// The shop's subscription tile while its hint raises it (the subscription tutorial's own order).
constexpr int RaisedTileSortingOrder = 120;
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

GameObject* RootCanvas(platform::Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* root = scene.CreateRoot(name);
    root->AddComponent<platform::ui::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<platform::ui::CanvasScaler>();
    return root;
}

platform::ui::Image* Decoration(GameObject& object, const std::string& sprite) {
    platform::ui::Image* image = AddImage(object, sprite);
    image->raycastTarget = false;
    return image;
}

// A screen record with its own scheduling settings and one fading panel. Tutorial screens leave at once:
// when a step ends the board takes touches again in the same frame.
Views::ViewRefs* Screen(GameObject& object, EnumView type, float priority) {
    auto* record = object.AddComponent<Views::ViewRefs>();
    record->type = type;
    record->settings = Views::Data::ViewSettings{type, priority, {}};
    record->views.emplace_back(AddFadingPanel(object, 0.2f, 0.0f));
    return record;
}

platform::ui::Text* Label(GameObject& parent, const std::string& key, platform::Vector2 size,
                          platform::Vector2 offset) {
    platform::ui::Text* text = AddText(*Centered(parent, "Text", size, offset), 40, Ink);
    text->raycastTarget = false;
    if (!key.empty())
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

Refs::HandTutorialRefs* BuildHand(GameObject& parent) {
    GameObject* object = Centered(parent, "Hand", {130, 130});
    auto* hand = object->AddComponent<Refs::HandTutorialRefs>();
    // The finger's tip sits on the point: the pictures hang below and to the right of it.
    hand->fingerUpImage = Decoration(*Centered(*object, "FingerUp", {130, 130}, {30, 60}), "hand_up");
    hand->fingerDownImage = Decoration(*Centered(*object, "FingerDown", {130, 130}, {30, 60}), "hand_down");
    hand->fingerDownImage->color.a = 0;
    return hand;
}

void BuildCover(platform::Scene& scene) {
    GameObject* canvas = RootCanvas(scene, "TutorialCover", CoverSortingOrder);
    GameObject* cover = Stretched(*canvas, "FieldCover", false);
    Screen(*cover, EnumView::FieldCover, 5);
    // The shade takes the touches that would reach the board below it.
    AddImage(*Stretched(*cover, "Shade"), "shade");
    // The board's overlay layers draw, and take touches, above the cover.
    if (GameObject* board = scene.Find("Board"))
        for (int i = 0; i < board->ChildCount(); ++i) {
            GameObject* view = board->Child(i);
            for (const char* layer :
                 {"OverlayItemsLayer0", "OverlayItemsLayer1", "OverlayCellsLayer0", "OverlayCellsLayer1"})
                if (GameObject* found = view->Find(layer)) {
                    auto* lifted = found->AddComponent<platform::ui::Canvas>();
                    lifted->overrideSorting = true;
                    lifted->sortingOrder = LiftedSortingOrder;
                }
        }
}

void BuildHints(platform::Scene& scene, TutorialFeature& tutorial) {
    GameObject* canvas = RootCanvas(scene, "TutorialHints", HintsSortingOrder);

    GameObject* match = Stretched(*canvas, "MatchHint", false);
    auto* matchView = match->AddComponent<Refs::TutorialHandMatchViewRefs>();
    matchView->view = Screen(*match, EnumView::MatchItemsOnFieldHint, 5);
    matchView->hand = BuildHand(*match);
    tutorial.handMatchView = matchView;

    GameObject* use = Stretched(*canvas, "UseHint", false);
    auto* useView = use->AddComponent<Refs::TutorialHandUseViewRefs>();
    useView->view = Screen(*use, EnumView::UseItemOnFieldHint, 5);
    useView->hand = &BuildHand(*use)->GetGameObject();
    tutorial.handUseView = useView;
}

// A pop-up near the top of the screen that leaves the board free to touch.
GameObject* Bubble(GameObject& canvas, const std::string& name, EnumView type, Views::ViewRefs*& record) {
    GameObject* window = Stretched(canvas, name, false);
    record = Screen(*window, type, 30);
    GameObject* panel = Centered(*window, "Panel", {900, 300}, {0, -620});
    AddImage(*panel, "panel");
    return panel;
}

void BuildPopups(platform::Scene& scene, TutorialFeature& tutorial) {
    GameObject& canvas = Views::PopupsCanvas(scene);
    Views::ViewRefs* record = nullptr;

    GameObject* level = Bubble(canvas, "PlayerLevelRequiredPopup", EnumView::PlayerLevelRequiredTutorial, record);
    auto* levelRefs = record->GetGameObject().AddComponent<Refs::PlayerLevelRequiredPopupRefs>();
    levelRefs->view = record;
    levelRefs->text = Label(*level, "", {760, 200}, {-40, 0});
    levelRefs->closeBtn = AddButton(*Centered(*level, "Close", {80, 80}, {400, -110}), "close");
    tutorial.playerLevelRequiredPopup = levelRefs;

    GameObject* locked =
        Bubble(canvas, "MatchWithLockedItemFirstPopup", EnumView::MatchWithLockedItemFirstTutorial, record);
    auto* lockedRefs = record->GetGameObject().AddComponent<Refs::MatchWithLockedItemFirstPopupRefs>();
    lockedRefs->view = record;
    Label(*locked, "match_with_locked_item_first", {760, 200}, {-40, 0});
    lockedRefs->closeBtn = AddButton(*Centered(*locked, "Close", {80, 80}, {400, -110}), "close");
    record->closeBtns.emplace_back(lockedRefs->closeBtn.Get());
    tutorial.matchWithLockedItemFirstPopup = lockedRefs;

    GameObject* opened = Bubble(canvas, "ItemWasOpenedPopup", EnumView::ItemWasOpenedTutorial, record);
    auto* openedRefs = record->GetGameObject().AddComponent<Refs::ItemWasOpenedPopupRefs>();
    openedRefs->view = record->FirstPanel();
    Label(*opened, "item_was_opened", {760, 200}, {-40, 0});
    openedRefs->closeBtn = AddButton(*Centered(*opened, "Close", {80, 80}, {400, -110}), "close");
    tutorial.itemWasOpenedPopup = openedRefs;

    GameObject* energy = Bubble(canvas, "EnergyRequiredPopup", EnumView::EnergyRequiredPopup, record);
    auto* energyRefs = record->GetGameObject().AddComponent<Refs::EnergyRequiredPopupRefs>();
    energyRefs->view = record;
    Label(*energy, "energy_required", {760, 200}, {-40, 0});
    record->closeBtns.emplace_back(AddButton(*Centered(*energy, "Close", {80, 80}, {400, -110}), "close"));
    tutorial.energyRequiredPopup = energyRefs;

    GameObject* mortar = Bubble(canvas, "DragItemsToMortarPopup", EnumView::DragItemsToMortarTutorial, record);
    auto* mortarRefs = record->GetGameObject().AddComponent<Refs::DragItemsToMortarPopupRefs>();
    mortarRefs->view = record->FirstPanel();
    Label(*mortar, "mortar_needs", {760, 80}, {-40, -80});
    mortarRefs->ingredient1 = Decoration(*Centered(*mortar, "Ingredient1", {140, 140}, {-200, 50}), "");
    mortarRefs->andText = &Label(*mortar, "and", {120, 80}, {-40, 50})->GetGameObject();
    mortarRefs->ingredient2 = Decoration(*Centered(*mortar, "Ingredient2", {140, 140}, {120, 50}), "");
    mortarRefs->closeBtn = AddButton(*Centered(*mortar, "Close", {80, 80}, {400, -110}), "close");
    tutorial.dragItemsToMortarPopup = mortarRefs;
}

// The apple and bean covers: a shade over the board with a hand, drawn above the lifted cell, on the item.
template <typename CoverRefs>
CoverRefs* BuildConsumeCover(GameObject& canvas, const std::string& name, const std::string& key) {
    GameObject* object = Stretched(canvas, name, false);
    auto* refs = object->AddComponent<CoverRefs>();
    refs->view = AddFadingPanel(*object, 0.2f, 0.0f);
    AddImage(*Stretched(*object, "Shade"), "shade");
    GameObject* hand = &BuildHand(*object)->GetGameObject();
    auto* above = hand->AddComponent<platform::ui::Canvas>();
    above->overrideSorting = true;
    above->sortingOrder = HintsSortingOrder;
    Label(*Centered(*object, "Bubble", {900, 200}, {0, 860}), key, {860, 180}, {0, 0});
    refs->hand = hand;
    return refs;
}

// A hand that points at a button of a window, drawn above the window while its hint is shown.
Refs::TutorialCoverRefs* BuildButtonHint(GameObject& button, const std::string& name) {
    GameObject* object = Stretched(button, name, false);
    auto* refs = object->AddComponent<Refs::TutorialCoverRefs>();
    refs->view = AddFadingPanel(*object, 0.2f, 0.0f);
    refs->canvas = object->AddComponent<platform::ui::Canvas>();
    refs->canvas->sortingOrder = WindowHintsSortingOrder;
    BuildHand(*object);
    return refs;
}

// The canvas a hint switches to its own sorting to draw a button above the cover; a button without one gets it.
platform::ui::Canvas* RaisableCanvas(GameObject& button) {
    auto* canvas = button.GetComponent<platform::ui::Canvas>();
    if (!canvas)
        canvas = button.AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = HintsSortingOrder;
    return canvas;
}

void BuildStorageHints(platform::Scene& scene, TutorialFeature& tutorial, GameObject& cover) {
    GameObject* drag = Stretched(cover, "DragToStorageCover", false);
    auto* dragRefs = drag->AddComponent<Refs::DragToStorageCoverRefs>();
    dragRefs->view = AddFadingPanel(*drag, 0.2f, 0.0f);
    AddImage(*Stretched(*drag, "Shade"), "shade");
    Label(*Centered(*drag, "Bubble", {900, 200}, {0, 860}), "drag_item_to_storage", {860, 180}, {0, 0});
    dragRefs->hand = BuildHand(*drag);
    auto* dragHand = dragRefs->hand->GetGameObject().AddComponent<platform::ui::Canvas>();
    dragHand->overrideSorting = true;
    dragHand->sortingOrder = HintsSortingOrder + 1;
    tutorial.dragToStorageCover = dragRefs;

    GameObject* open = Stretched(cover, "OpenStorageHint", false);
    auto* openRefs = open->AddComponent<Refs::TutorialCoverRefs>();
    openRefs->view = AddFadingPanel(*open, 0.2f, 0.0f);
    AddImage(*Stretched(*open, "Shade"), "shade");
    Label(*Centered(*open, "Bubble", {900, 200}, {0, 860}), "open_storage", {860, 180}, {0, 0});
    tutorial.hintOpenStorage = openRefs;

    if (GameObject* storageRoot = scene.Find("Storage"))
        if (auto* storage = storageRoot->GetComponent<Storage::StorageFeature>(); storage && storage->openBtn) {
            if (!storage->openBtn->canvas)
                storage->openBtn->canvas = RaisableCanvas(storage->openBtn->GetGameObject());
            openRefs->canvas = storage->openBtn->canvas;
        }
}

void BuildFeatureHints(platform::Scene& scene, TutorialFeature& tutorial, GameObject& root) {
    GameObject* cover = scene.Find("TutorialCover");
    if (cover) {
        BuildStorageHints(scene, tutorial, *cover);
        tutorial.applesCover = BuildConsumeCover<Refs::ApplesCoverRefs>(*cover, "ApplesCover", "tap_apple_twice");
        tutorial.beansCover = BuildConsumeCover<Refs::BeansCoverRefs>(*cover, "BeansCover", "tap_bean_twice");
    }
    // Each hand sits on its button; a scene without the window gets it in the middle of the pop-ups.
    GameObject& popups = Views::PopupsCanvas(scene);
    GameObject* lottery = scene.Find("Popups/GetMoreEnergy/Window/Lottery/Get");
    tutorial.hintClaimLottary = BuildButtonHint(lottery ? *lottery : popups, "ClaimLotteryHint");
    auto* energyLottery = root.AddComponent<Logic::EnergyLotteryTutorialLogic>();
    GameObject* gift = scene.Find("Popups/Lottery/Window/Gifts/Gift0");
    energyLottery->hintView = BuildButtonHint(gift ? *gift : popups, "TakeGiftHint");
    // The chest hint: a screen whose shade leaves only the raised reward-chest buttons to tap.
    if (GameObject* board = scene.Find("Items"))
        if (auto* items = board->GetComponent<Items::Logic::ItemsFeature>())
            for (const auto& button : items->chestsBtns)
                if (button && !button->canvas)
                    button->canvas = RaisableCanvas(button->GetGameObject());
    if (GameObject* canvas = scene.Find("TutorialHints")) {
        GameObject* chest = Stretched(*canvas, "DropFromChestHint", false);
        Screen(*chest, EnumView::DropFromChestHint, 5);
        // Over the board's lowest row, on a panel of its own, clear of the chest and the buttons beside it.
        GameObject* bubble = Centered(*chest, "Bubble", {900, 160}, {0, 540});
        AddImage(*bubble, "panel")->raycastTarget = false;
        Label(*bubble, "take_item_from_chest", {860, 150}, {0, 0});
        GameObject* mortar = Stretched(*canvas, "MortarHint", false);
        Screen(*mortar, EnumView::MortarTutorial, 5);
        Label(*Centered(*mortar, "Bubble", {900, 200}, {0, 860}), "drag_ingredient_to_mortar", {860, 180}, {0, 0});
    }
}

// A hint screen that points into a window: the bubble with its text, drawn above the pop-ups without taking
// any touch, so that the window below and the raised button stay usable.
// A bubble near the top of the screen unless the window has its buttons there. It lies on a panel of its own:
// up there it is drawn over the top bar and over the event boards' bands, which would swallow a bare text.
GameObject* WindowHintScreen(GameObject& canvas, const std::string& name, EnumView type, const std::string& key,
                             platform::Vector2 at = {0, -760}) {
    GameObject* object = Stretched(canvas, name, false);
    Screen(*object, type, 5);
    if (key.empty())
        return object;
    GameObject* bubble = Centered(*object, "Bubble", {900, 200}, at);
    AddImage(*bubble, "panel")->raycastTarget = false;
    Label(*bubble, key, {860, 180}, {0, 0});
    return object;
}

// A hint screen whose text names the button it points at: the running step may name another button.
Refs::HintTextRefs* NamingHintScreen(GameObject& canvas, const std::string& name, EnumView type, const std::string& key,
                                     platform::Vector2 at = {0, -760}) {
    GameObject* object = WindowHintScreen(canvas, name, type, key, at);
    auto* refs = object->AddComponent<Refs::HintTextRefs>();
    refs->ownKey = key;
    if (GameObject* text = object->Find("Bubble/Text"))
        refs->text = text->GetComponent<Localization::LocalizedText>();
    return refs;
}

// The texts of the quest hints, for the quest hints' logic.
struct QuestHintTexts {
    Refs::HintTextRefs* openQuestText = nullptr;
    Refs::HintTextRefs* completeQuestText = nullptr;
    Refs::HintTextRefs* completeTaskText = nullptr;
};

QuestHintTexts BuildWindowHints(platform::Scene& scene, TutorialFeature& tutorial, GameObject& root) {
    GameObject* canvas = RootCanvas(scene, "TutorialWindowHints", WindowHintScreensSortingOrder);
    QuestHintTexts quests;
    quests.openQuestText = NamingHintScreen(*canvas, "OpenQuestHint", EnumView::OpenQuestHint, "open_quests");
    // Under the first quest's card, whose Done it names, clear of the window's tabs.
    quests.completeQuestText =
        NamingHintScreen(*canvas, "CompleteQuestHint", EnumView::CompleteQuestHint, "complete_quest", {0, -230});
    quests.completeTaskText =
        NamingHintScreen(*canvas, "CompleteBakeryTaskHint", EnumView::CompleteBakeryTaskHint, "complete_quest");
    WindowHintScreen(*canvas, "CloseQuestsHint", EnumView::CloseQuestsHint, "close_quests");
    WindowHintScreen(*canvas, "OpenShopHint", EnumView::OpenShopHint, "open_shop");

    GameObject* menu = WindowHintScreen(*canvas, "BuyBakeryMenuHint", EnumView::BuyBakeryMenuHint, "buy_bakery_menu");
    auto* menuAnchor = root.AddComponent<Logic::HintBuyMenuAnchor>();
    menuAnchor->_hand = &BuildHand(*menu)->GetGameObject();
    menuAnchor->_cover = Centered(*menu, "Cover", {300, 140});

    GameObject* stove = WindowHintScreen(*canvas, "BuyBakeryStoveHint", EnumView::BuyBakeryStove, "");
    auto* stoveRefs = stove->AddComponent<Refs::BuyBakeryStoveHintViewRefs>();
    // One bubble for whichever of its two texts is shown.
    GameObject* stoveBubble = Centered(*stove, "Bubble", {900, 200}, {0, -560});
    AddImage(*stoveBubble, "panel")->raycastTarget = false;
    stoveRefs->menuNotBoughtObj = &Label(*stoveBubble, "upgrade_stove_menus_left", {860, 180}, {0, 0})->GetGameObject();
    stoveRefs->menuBoughtObj = &Label(*stoveBubble, "upgrade_stove", {860, 180}, {0, 0})->GetGameObject();
    tutorial.buyBakeryStoveHintView = stoveRefs;
    root.AddComponent<Logic::HintBuyBakeryStoveAnchor>()->_cover = Centered(*stove, "Cover", {300, 140});

    WindowHintScreen(*canvas, "OpenAstronomyUpgradesHint", EnumView::OpenAstronomyUpgradesHint,
                     "open_astronomy_upgrades");
    WindowHintScreen(*canvas, "MakeAstronomyUpgradeHint", EnumView::MakeAstronomyUpgradeHint, "make_astronomy_upgrade");

    GameObject* tap = WindowHintScreen(*canvas, "TapSubscriptionHint", EnumView::TapSubscriptionHint, "tap_solitaire");
    auto* tapAnchor = root.AddComponent<Logic::HintTabSubscriptionAnchor>();
    tapAnchor->_hand = &BuildHand(*tap)->GetGameObject();
    tapAnchor->_cover = Centered(*tap, "Cover", {300, 140});
    // The hand is drawn over the tile, which its hint raises above the shop window.
    auto* tapHand = tapAnchor->_hand->AddComponent<platform::ui::Canvas>();
    tapHand->overrideSorting = true;
    tapHand->sortingOrder = RaisedTileSortingOrder + 1;

    GameObject* play = WindowHintScreen(*canvas, "SolitaireHint", EnumView::SolitaireHint, "play_solitaire");
    auto* solitaire = play->AddComponent<Refs::SolitaireTutorialRefs>();
    solitaire->cellHint = &Decoration(*Centered(*play, "CellHint", {160, 160}), "cell_selected")->GetGameObject();
    solitaire->handLeft = &BuildHand(*Centered(*solitaire->cellHint, "Left", {1, 1}, {-90, 0}))->GetGameObject();
    solitaire->handRight = &BuildHand(*Centered(*solitaire->cellHint, "Right", {1, 1}, {90, 0}))->GetGameObject();
    tutorial.solitaire = solitaire;
    WindowHintScreen(*canvas, "CloseSolitaireHint", EnumView::CloseSolitaireHint, "close_solitaire");

    // The shop's buttons and tiles the hints raise or follow, wherever the shop's facade sits (with the wallet).
    Shop::Logic::ShopFeature* shop = nullptr;
    for (const auto& sceneRoot : scene.Roots())
        if (!shop && sceneRoot)
            shop = sceneRoot->GetComponent<Shop::Logic::ShopFeature>();
    if (shop) {
        for (const auto& button : shop->openShopBtns)
            if (button && !button->canvas)
                button->canvas = RaisableCanvas(button->GetGameObject());
        // The hand points at the middle of the tile's subscribe button.
        if (shop->shopView && shop->shopView->subscribeAtShop && !shop->shopView->tutorialPointSubscribe) {
            Shop::Views::SubscribeAtShopRefs& tile = *shop->shopView->subscribeAtShop;
            if (tile.subscribeBtn)
                shop->shopView->tutorialPointSubscribe =
                    Centered(tile.subscribeBtn->GetGameObject(), "TutorialPoint", {1, 1});
            else
                shop->shopView->tutorialPointSubscribe = tile.canvas;
        }
    }
    return quests;
}

} // namespace

void BuildTutorial(platform::Scene& scene) {
    GameObject* root = scene.CreateRoot("Tutorial");
    auto* tutorial = root->AddComponent<TutorialFeature>();
    tutorial->settings = Settings::TutorialSettings::FromPackage(scene.GetEngine().Packaged());
    BuildCover(scene);
    BuildHints(scene, *tutorial);
    BuildPopups(scene, *tutorial);

    root->AddComponent<TutorialSaveAndLoadDataLogic>();
    root->AddComponent<Logic::TutorialUnsortedLogic>();
    root->AddComponent<Logic::StartAndCompleteTutorialStepLogic>();
    root->AddComponent<Logic::MatchTutorialLogic>();
    root->AddComponent<Logic::MatchWithLockedFirstTutorialLogic>();
    root->AddComponent<Logic::UseTutorialLogic>();
    root->AddComponent<Logic::PopupsLogic>();
    root->AddComponent<Logic::TutorialDialogsLogic>();
    root->AddComponent<Logic::TutorialCustomCodeConditionsLogic>();
    root->AddComponent<Logic::ItemsShakeHintLogic>();
    root->AddComponent<Logic::TutorialConsoleLogic>();
    root->AddComponent<Logic::BakeryTutorialProgress>();
    BuildFeatureHints(scene, *tutorial, *root);
    root->AddComponent<Logic::ApplesTutorialLogic>();
    root->AddComponent<Logic::BeansTutorialLogic>();
    root->AddComponent<Logic::ChestTutorialLogic>();
    root->AddComponent<Logic::StorageTutorialLogic>();
    root->AddComponent<Logic::MortarTutorialLogic>();
    const QuestHintTexts questTexts = BuildWindowHints(scene, *tutorial, *root);
    auto* quests = root->AddComponent<Logic::QuestsTutorialLogic>();
    quests->openQuestText = questTexts.openQuestText;
    quests->completeQuestText = questTexts.completeQuestText;
    quests->completeTaskText = questTexts.completeTaskText;
    root->AddComponent<Logic::ShopTutorialLogic>();
    root->AddComponent<Logic::TutorialAstronomyUpgradeLogic>();
    root->AddComponent<Logic::SubscriptionTutorialLogic>();
    root->AddComponent<TutorialAnalyticsLogic>();
    root->AddComponent<MonthlyEventTutorialLink>();
}

} // namespace Tutorial
