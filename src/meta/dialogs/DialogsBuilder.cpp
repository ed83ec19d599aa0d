/*
 * Lays out the dialog window and the objects behind it when the scene is built. Three helpers make
 * the repeated pieces, a character's figure, a speech bubble and an answer button, and
 * BuildDialogs places them under the popups canvas and keeps references to them in the window's
 * view component. The feature gets the table and that view before the logics are added, because
 * DialogsLogic reads both when it wakes. Bubbles, texts and buttons start switched off;
 * DialogsLogic shows them as a part needs them.
 */
#include "meta/dialogs/DialogsBuilder.h"

#include "meta/dialogs/DialogCharactersSettings.h"
#include "meta/dialogs/DialogsConsoleLogic.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/dialogs/DialogsLogic.h"
#include "meta/dialogs/DialogsSaveAndLoadDataLogic.h"
#include "meta/dialogs/DialogsWorldLogic.h"
#include "meta/dialogs/views/DialogCharacterAnimations.h"

#include "core/localization/LocalizedText.h"
#include "core/worlds/WorldsCaretaker.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewSoundsComponent.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include <string>

namespace Dialogs {

using namespace Views::ScreenWidgets;
using platform::GameObject;
using Views::Data::EnumView;
using Views::Data::EnumViewProperty;

namespace {

constexpr platform::Color Ink{0.20f, 0.14f, 0.10f, 1};
constexpr platform::Color Light{1, 1, 1, 1};

// A figure covers the characters' area; its picture stands on the left, and mirroring the figure puts it
// on the right.
Refs::CharacterAtDialogRefs* BuildFigure(GameObject& area, const Settings::DialogCharacterSettings& settings) {
    GameObject* figure = Stretched(area, "Character" + std::to_string(static_cast<int>(settings.character)), false);
    auto* refs = figure->AddComponent<Refs::CharacterAtDialogRefs>();
    refs->character = settings.character;
    refs->emotions = settings.emotions;
    // The figure itself is what DialogsLogic mirrors: with a horizontal scale of -1 the picture at
    // x -290 lands at 290.
    refs->leftOrRightPositionTransform = figure;
    GameObject* body = Centered(*figure, DialogCharacterAnimations::PicturePath, {400, 400}, {-290, 80});
    // front() on an empty list would be undefined, so the list is tested first; a character
    // without pictures still gets a figure.
    refs->characterImage = AddImage(*body, settings.emotions.empty() ? std::string() : settings.emotions.front());
    auto* animator = figure->AddComponent<platform::animation::Animator>();
    animator->controller = DialogCharacterAnimations::Figure();
    // A figure brought in again starts as shown, whatever it did when it left.
    animator->keepStateOnDisable = false;
    refs->animator = animator;
    return refs;
}

// The tail's x tells the two bubbles apart: -300 for the left speaker, 300 for the right one. The
// offset of -205 puts the tail's centre 5 beyond the panel's half height of 200, on the edge that
// faces the figures.
GameObject* Bubble(GameObject& parent, const std::string& name, float tailX) {
    GameObject* bubble = Centered(parent, name, {1000, 400}, {0, 690});
    AddImage(*bubble, "panel");
    AddImage(*Centered(*bubble, "Tail", {70, 70}, {tailX, -205}), "circle", {1.0f, 0.965f, 0.9f, 1});
    bubble->SetActive(false);
    return bubble;
}

// The button stays hidden until PlayPart finds an answer for it; the dialog it leads to is written
// into its refs at that time, not here.
Refs::DialogBtnRefs* AnswerButton(GameObject& parent, const std::string& name, float x) {
    GameObject* object = Centered(parent, name, {420, 110}, {x, 800});
    auto* refs = object->AddComponent<Refs::DialogBtnRefs>();
    refs->button = AddButton(*object, "button", 40);
    refs->text = Caption(*object);
    if (platform::ui::Text* label = refs->text.Get())
        label->color = Light;
    object->SetActive(false);
    return refs;
}

} // namespace

void BuildDialogs(platform::Scene& scene) {
    platform::PackagedData& package = scene.GetEngine().Packaged();
    GameObject* root = scene.CreateRoot("Dialogs");
    auto* feature = root->AddComponent<DialogsFeature>();
    feature->settings = Settings::DialogsSettings::FromPackage(package);
    Worlds::WorldsCaretaker* worlds = &Worlds::WorldsCaretaker::Packaged(package);

    GameObject& canvas = Views::PopupsCanvas(scene);
    GameObject* window = Stretched(canvas, "DialogWindow", false);
    auto* record = window->AddComponent<Views::ViewRefs>();
    record->type = EnumView::Dialog;
    record->settings = Views::Data::ViewSettings{EnumView::Dialog,
                                                 40,
                                                 {EnumViewProperty::HidesField, EnumViewProperty::NeedFieldVisible,
                                                  EnumViewProperty::DontHideViewsWithLowerPriority}};
    record->views.emplace_back(AddFadingPanel(*window));
    window->AddComponent<Audio::ViewSoundsComponent>();
    AddImage(*Stretched(*window, "Shade"), "shade");
    auto* view = window->AddComponent<Refs::DialogViewRefs>();
    view->view = record;

    GameObject* area = Centered(*window, "Characters", {1080, 700}, {0, 180});
    // The loop's range binds to a member of the returned temporary, which keeps the whole settings
    // object alive until the loop ends.
    for (const Settings::DialogCharacterSettings& character :
         Settings::DialogCharactersSettings::FromPackage(package).characters)
        view->dialogCharacters.emplace_back(BuildFigure(*area, character));

    view->leftCharacterBubble = Bubble(*window, "BubbleLeft", -300);
    view->rightCharacterBubble = Bubble(*window, "BubbleRight", 300);
    // Two texts share the bubbles. This one spans 530 to 850 vertically, where the answer buttons
    // at 745 to 855 would cover it, so a part with answers uses the shorter text, which ends at
    // 720.
    GameObject* text = Centered(*window, "Text", {900, 320}, {0, 690});
    view->text = AddText(*text, 46, Ink);
    text->SetActive(false);
    GameObject* textWithButtons = Centered(*window, "TextWithAnswers", {900, 200}, {0, 620});
    view->textWhenBtnsOn = AddText(*textWithButtons, 44, Ink);
    textWithButtons->SetActive(false);

    // Tapping anywhere goes on; the skip and answer buttons lie above it.
    GameObject* next = Stretched(*window, "Next");
    // The button's picture covers the whole window, so it is made clear or it would hide what was
    // built before it.
    view->bubbleBtn = AddButton(*next, "white");
    if (auto* image = next->GetComponent<platform::ui::Image>())
        image->color = platform::Color::Clear();
    next->SetActive(false);

    // Below the top bar, clear of the emerald counter it would otherwise lie over.
    GameObject* skip = Centered(*window, "Skip", {240, 96}, {390, -620});
    view->skipBtn = AddButton(*skip, "button_blue", 38);
    if (platform::ui::Text* label = Caption(*skip)) {
        label->color = Light;
        label->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "skip";
    }
    skip->SetActive(false);

    // The order matters: a button's index in btns picks the answer of the row it shows. At x -230
    // and 230 with a width of 420 the two leave a gap of 40.
    view->btns.emplace_back(AnswerButton(*window, "Answer0", -230));
    view->btns.emplace_back(AnswerButton(*window, "Answer1", 230));
    feature->dialogView = view;

    auto* logic = root->AddComponent<DialogsLogic>();
    logic->_worldsCaretaker = worlds;
    root->AddComponent<DialogsSaveAndLoadDataLogic>();
    root->AddComponent<DialogsWorldLogic>()->_worldsCaretaker = worlds;
    root->AddComponent<DialogsConsoleLogic>();
}

} // namespace Dialogs
