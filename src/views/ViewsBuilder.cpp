/*
 * Assembles the screen manager in a scene: a root with the facade, the loader and three logics,
 * then the windows that share one canvas, and last the toast. Each window has two halves. Its
 * screen record, made by Screen, sits under the canvas and starts inactive, while the components
 * that drive it sit on a separate root and receive pointers to its widgets. BuildViews runs the
 * whole sequence, and PopupsCanvas can also be called alone by other features.
 */
#include "views/ViewsBuilder.h"

#include "views/AddressableLoadHelper.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBaseLogic.h"
#include "views/ViewsConsoleLogic.h"
#include "views/ViewsCustomLogic.h"
#include "views/ViewsFeature.h"
#include "views/components/MyButton.h"
#include "views/message-box/InfoBoxViewRefs.h"
#include "views/message-box/MessageBoxFeature.h"
#include "views/message-box/MessageBoxLogic.h"
#include "views/pop-up/DialogPopUpView.h"
#include "views/pop-up/PopUpFeature.h"
#include "views/pop-up/PopUpLogic.h"
#include "views/toast/ToastView.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/ViewSoundsComponent.h"

namespace Views {

using namespace ScreenWidgets;
using Data::EnumView;
using Data::EnumViewProperty;

namespace {

// Serves both as the name to create and as the key to look up, so no other object in the scene may
// bear it: PopupsCanvas would return that object as it stands.
constexpr const char* PopupsCanvasName = "Popups";
// Above the board and the top bar.
constexpr int PopupsSortingOrder = 100;
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// A full-screen screen record, inactive until it is opened, that appears and disappears as one panel.
ViewRefs& Screen(platform::GameObject& parent, const std::string& name, EnumView type, float priority,
                 std::vector<EnumViewProperty> properties) {
    platform::GameObject* object = Stretched(parent, name, false);
    auto* record = object->AddComponent<ViewRefs>();
    record->type = type;
    // The settings travel with the record, and the base logic reads a known record's settings
    // before it turns to the asset's entry. The type stands in both places and has to agree.
    record->settings = Data::ViewSettings{type, priority, std::move(properties)};
    record->views.emplace_back(AddFadingPanel(*object));
    object->AddComponent<Audio::ViewSoundsComponent>();
    return *record;
}

// Neither button is entered in the record's closeBtns here. Both go to the view on the other root
// instead, so the view has to react to them.
void BuildDialogPopUp(platform::Scene& scene, platform::GameObject& canvas) {
    ViewRefs& record = Screen(canvas, "DialogPopUp", EnumView::DialogPopUp, 60, {EnumViewProperty::HidesField});
    platform::GameObject& screen = record.GetGameObject();
    AddImage(*Stretched(screen, "Shade"), "shade");
    platform::GameObject* window = Centered(screen, "Window", {900, 900});
    AddImage(*window, "panel");
    platform::ui::Image* character = AddImage(*Centered(*window, "Character", {260, 260}, {0, -250}), "");
    // The image starts switched off and draws nothing until it is enabled; the view gets it below
    // as _character.
    character->SetEnabled(false);
    platform::ui::Text* message = AddText(*Centered(*window, "Message", {800, 280}, {0, 40}), 48, Ink);
    // Measured from the window's centre, the left button covers -380 to -20 and the right one 20
    // to 380. That leaves a gap of 40 between them and 70 to each edge of the 900 wide window.
    platform::GameObject* left = Centered(*window, "ButtonLeft", {360, 120}, {-200, 330});
    platform::GameObject* right = Centered(*window, "ButtonRight", {360, 120}, {200, 330});
    Common::MyButton* leftButton = AddButton(*left, "button_blue", 44);
    Common::MyButton* rightButton = AddButton(*right, "button", 44);

    // On an object that is always active, so the view hears the first request even while the window is shut.
    platform::GameObject* popUp = scene.CreateRoot("PopUp");
    popUp->AddComponent<PopUp::PopUpFeature>();
    popUp->AddComponent<PopUp::Logic::PopUpLogic>();
    auto* view = popUp->AddComponent<PopUp::DialogPopUpView>();
    view->_labelMessage = message;
    // Each caption is looked up on the same object as its button, so left and right must stay
    // paired here.
    view->_labelButtonLeft = Caption(*left);
    view->_labelButtonRight = Caption(*right);
    view->_character = character;
    view->_buttonLeft = leftButton;
    view->_buttonRight = rightButton;
}

void BuildMessageBox(platform::Scene& scene, platform::GameObject& canvas) {
    ViewRefs& record = Screen(canvas, "InfoBox", EnumView::InfoBox, 30, {EnumViewProperty::BackBtnEnabled});
    record.isDirectClose = true;
    platform::GameObject& screen = record.GetGameObject();
    // Created before the window so that it lies behind it among the siblings; created later it
    // would be drawn over the window.
    platform::GameObject* shade = Stretched(screen, "Shade");
    AddImage(*shade, "shade");
    // A tap beside the window closes the box too.
    record.closeBtns.emplace_back(shade->AddComponent<platform::ui::Button>());
    platform::GameObject* window = Centered(screen, "Window", {800, 420});
    AddImage(*window, "panel");
    platform::ui::Text* label = AddText(*Centered(*window, "Message", {700, 300}, {0, 20}), 46, Ink);
    // The centre offset puts the button on the window's corner: 360 + 48 = 408 against a half
    // width of 400, so it juts out by 8, and by 8 vertically too.
    record.closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {360, -170}), "close"));

    platform::GameObject* messageBox = scene.CreateRoot("MessageBox");
    auto* refs = messageBox->AddComponent<MessageBox::InfoBoxViewRefs>();
    // The record and label live under the canvas, while this root is no part of the window and so
    // stays active when the window is switched off.
    refs->view = &record;
    refs->label = label;
    auto* feature = messageBox->AddComponent<MessageBox::MessageBoxFeature>();
    // Set before the logic is added, so the feature already knows its window by then.
    feature->infoBox = refs;
    messageBox->AddComponent<MessageBox::Logic::MessageBoxLogic>();
}

} // namespace

platform::GameObject& PopupsCanvas(platform::Scene& scene) {
    if (platform::GameObject* existing = scene.Find(PopupsCanvasName))
        return *existing;
    platform::GameObject* canvas = scene.CreateRoot(PopupsCanvasName);
    canvas->AddComponent<platform::ui::Canvas>()->sortingOrder = PopupsSortingOrder;
    canvas->AddComponent<platform::ui::CanvasScaler>();
    return *canvas;
}

// Meant to run once per scene: the "Views" root is created without a lookup, so a second call
// would add a second manager, although the canvas would be reused.
void BuildViews(platform::Scene& scene) {
    platform::GameObject* views = scene.CreateRoot("Views");
    auto* feature = views->AddComponent<ViewsFeature>();
    feature->settings = Settings::ViewsSettings::FromPackage(scene.GetEngine().Packaged());
    views->AddComponent<AddressableLoadHelper>();
    views->AddComponent<Logic::ViewsBaseLogic>();
    views->AddComponent<Logic::ViewsCustomLogic>();
    views->AddComponent<Logic::ViewsConsoleLogic>();

    platform::GameObject& canvas = PopupsCanvas(scene);
    // The order of these two calls gives only the starting order on the canvas, since a screen
    // moves to the front when it opens.
    BuildDialogPopUp(scene, canvas);
    BuildMessageBox(scene, canvas);
    BuildToast(scene);
}

} // namespace Views
