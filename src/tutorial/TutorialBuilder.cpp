#include "tutorial/TutorialBuilder.h"

#include "core/localization/LocalizedText.h"
#include "tutorial/ItemsShakeHintLogic.h"
#include "tutorial/MatchTutorialLogic.h"
#include "tutorial/MatchWithLockedFirstTutorialLogic.h"
#include "tutorial/PopupsLogic.h"
#include "tutorial/StartAndCompleteTutorialStepLogic.h"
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
}

} // namespace Tutorial
