/*
 * Builds widgets by adding components and children to objects the caller supplies. The pieces are
 * tied together by names: AddButton creates the child "Label", and Caption and AddButtonPicture
 * find it again by that name, so renaming it in one place breaks the others. Boxes come from
 * Stretched and Centered, which the button builders reuse.
 */
#include "views/ScreenWidgets.h"

#include "views/View.h"
#include "views/ViewAnimation.h"
#include "views/ViewFadeAnimation.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Views::ScreenWidgets {

platform::GameObject* Stretched(platform::GameObject& parent, const std::string& name, bool active) {
    platform::GameObject* object = parent.CreateChild(name, active);
    platform::Transform& t = object->GetTransform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    // With the anchors on the parent's corners, a zero size means no difference from the parent's
    // own size.
    t.size = {0, 0};
    return object;
}

platform::GameObject* Centered(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                               platform::Vector2 offset) {
    platform::GameObject* object = parent.CreateChild(name);
    platform::Transform& t = object->GetTransform();
    // Anchors and pivot share the middle, so localPosition is exactly the distance between the two
    // centres.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.size = size;
    t.localPosition = offset;
    return object;
}

platform::ui::Image* AddImage(platform::GameObject& object, const std::string& sprite, platform::Color color) {
    auto* image = object.AddComponent<platform::ui::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

platform::ui::Text* AddText(platform::GameObject& object, float fontSize, platform::Color color,
                            platform::ui::TextAnchor alignment) {
    auto* text = object.AddComponent<platform::ui::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = alignment;
    // Texts take no taps, so a caption does not catch those meant for the button under it.
    text->raycastTarget = false;
    return text;
}

Common::MyButton* AddButton(platform::GameObject& object, const std::string& sprite, float captionSize) {
    AddImage(object, sprite);
    auto* button = object.AddComponent<Common::MyButton>();
    if (captionSize > 0)
        AddText(*Stretched(object, "Label"), captionSize, platform::Color::White());
    return button;
}

platform::ui::Text* Caption(platform::GameObject& button) {
    platform::GameObject* label = button.Find("Label");
    return label ? label->GetComponent<platform::ui::Text>() : nullptr;
}

// The button's size must be set beforehand, as the icon is derived from it: a 200 by 100 button
// gets a 62 by 62 icon shifted by -10. An object fresh from Stretched holds size 0 by 0 and would
// give an icon without extent.
platform::ui::Image* AddButtonPicture(platform::GameObject& button, const std::string& sprite) {
    const platform::Vector2 size = button.GetTransform().size;
    const float side = std::min(size.x, size.y) * 0.62f;
    platform::ui::Image* icon = AddImage(*Centered(button, "Icon", {side, side}, {0, -size.y * 0.1f}), sprite);
    icon->raycastTarget = false;
    // The caption's size stays zero, so the anchors alone set its band: from 68 to 96 on a button
    // 100 high. A button without a caption gets only the icon.
    if (platform::GameObject* label = button.Find("Label")) {
        platform::Transform& t = label->GetTransform();
        t.anchorMin = {0, 0.68f};
        t.anchorMax = {1, 0.96f};
    }
    return icon;
}

// Both effects sit on the same object and are told apart by animationType; the exit starts at the
// opacity where the entrance ended. Each effect is validated after its fields are set, and the
// animation and the view are added last, when the group and both effects are already there.
Views::View* AddFadingPanel(platform::GameObject& object, float showSeconds, float hideSeconds) {
    object.AddComponent<platform::ui::CanvasGroup>();
    auto* fadeIn = object.AddComponent<ViewFadeAnimation>();
    fadeIn->animationType = EnumViewAnimationType::Show;
    fadeIn->fadeFrom = 0;
    fadeIn->fadeTo = 1;
    fadeIn->duration = showSeconds;
    fadeIn->Validate();
    auto* fadeOut = object.AddComponent<ViewFadeAnimation>();
    fadeOut->animationType = EnumViewAnimationType::Hide;
    fadeOut->fadeFrom = 1;
    fadeOut->fadeTo = 0;
    fadeOut->duration = hideSeconds;
    fadeOut->Validate();
    object.AddComponent<ViewAnimation>()->Validate();
    auto* view = object.AddComponent<View>();
    view->Validate();
    return view;
}

} // namespace Views::ScreenWidgets
