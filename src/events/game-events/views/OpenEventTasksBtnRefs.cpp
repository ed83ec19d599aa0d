/*
 * Builds the board button as one root object holding the button and its timer panel. The canvas
 * and the canvas group sit on the root, so a change to either covers both; the returned component
 * keeps references to the parts that others use later.
 */
#include "events/game-events/views/OpenEventTasksBtnRefs.h"

#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace GameEvents::Views {

OpenEventTasksBtnRefs* BuildOpenEventTasksBtn(platform::GameObject& parent, const std::string& name,
                                              const std::string& caption, platform::Vector2 offset) {
    using namespace ::Views::ScreenWidgets;
    platform::GameObject* object = Centered(parent, name, {200, 230}, offset);
    auto* refs = object->AddComponent<OpenEventTasksBtnRefs>();
    refs->canvas = object->AddComponent<platform::ui::Canvas>();
    refs->raycaster = object->AddComponent<platform::ui::CanvasGroup>();
    // The root's 230 units of height run from -115 to 115: the button covers -110 to 60 and the
    // timer panel 65 to 115, leaving a gap of 5.
    platform::GameObject* button = Centered(*object, "Button", {180, 170}, {0, -25});
    refs->btn = AddButton(*button, "button", 30);
    AddButtonPicture(*button, "button_quests");
    if (platform::ui::Text* label = Caption(*button))
        label->text = caption;
    // The tick is a child of the button and takes no pointer input, so it does not block presses
    // on the corner it covers.
    platform::GameObject* check = Centered(*button, "GreenCheck", {60, 60}, {64, -60});
    AddImage(*check, "check_green")->raycastTarget = false;
    check->SetActive(false);
    refs->greenCheckMark = check;
    platform::GameObject* timer = Centered(*object, "Timer", {200, 50}, {0, 90});
    AddImage(*timer, "item_timer_panel")->raycastTarget = false;
    platform::GameObject* text = Stretched(*timer, "Text");
    AddText(*text, 30, platform::Color::White())->raycastTarget = false;
    refs->timer = text->AddComponent<Common::TimeText>();
    return refs;
}

} // namespace GameEvents::Views
