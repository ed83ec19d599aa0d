// The scene records of the tutorial's hints and pop-ups, placed by the tutorial's builder. A view record is
// a screen's ViewRefs, whose isActive flag the screen manager carries out.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace platform

namespace Items::Refs {
class ItemRefs;
}

namespace Views {
class View;
class ViewRefs;
} // namespace Views

namespace Tutorial::Refs {

// A hand of two pictures (finger up, finger down) and the looping animation that shows a drag.
class HandTutorialRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> fingerUpImage;
    platform::Ref<platform::ui::Image> fingerDownImage;
    // Owned here: replaced by the next animation of this hand.
    platform::tween::Tween animation;
};

class TutorialHandMatchViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<HandTutorialRefs> hand;
    bool isActive = false;
    Items::Refs::ItemRefs* item1 = nullptr;
    Items::Refs::ItemRefs* item2 = nullptr;
};

class TutorialHandUseViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::GameObject> hand;
};

class EnergyRequiredPopupRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
};

class MatchWithLockedItemFirstPopupRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> closeBtn;
};

class PlayerLevelRequiredPopupRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> closeBtn;
    platform::Ref<platform::ui::Text> text;
    bool isActive = false;
};

class ItemWasOpenedPopupRefs : public platform::Component {
public:
    platform::Ref<Views::View> view;
    platform::Ref<platform::ui::Button> closeBtn;
    bool isActive = false;
};

class DragItemsToMortarPopupRefs : public platform::Component {
public:
    platform::Ref<Views::View> view;
    platform::Ref<platform::ui::Button> closeBtn;
    platform::Ref<platform::ui::Image> ingredient1;
    platform::Ref<platform::ui::Image> ingredient2;
    platform::Ref<platform::GameObject> andText;
    bool isActive = false;
};

} // namespace Tutorial::Refs
