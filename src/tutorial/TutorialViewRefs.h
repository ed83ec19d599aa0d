// The scene records of the tutorial's hints and pop-ups, placed by the tutorial's builder. A view record is
// a screen's ViewRefs, whose isActive flag the screen manager carries out.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

#include <string>

namespace platform {
class GameObject;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
} // namespace ui
} // namespace platform

namespace Items::Refs {
class ItemRefs;
}

namespace Localization {
class LocalizedText;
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

// A hint panel over its own cover with its canvas, which the hint raises above the screens it points into;
// `isActive` is the hint's own record of being shown.
class TutorialCoverRefs : public platform::Component {
public:
    platform::Ref<Views::View> view;
    platform::Ref<platform::ui::Canvas> canvas;
    bool isActive = false;
};

// The cover of the apple hint: the hand that points at the apple to tap twice.
class ApplesCoverRefs : public platform::Component {
public:
    platform::Ref<Views::View> view;
    platform::Ref<platform::GameObject> hand;
    bool isActive = false;
};

// The cover of the bean hint: the hand that points at the bean to tap twice.
class BeansCoverRefs : public platform::Component {
public:
    platform::Ref<Views::View> view;
    platform::Ref<platform::GameObject> hand;
    bool isActive = false;
};

// The cover of the drag-to-inventory hint with the hand that drags an item onto the inventory button.
class DragToStorageCoverRefs : public platform::Component {
public:
    platform::Ref<Views::View> view;
    platform::Ref<HandTutorialRefs> hand;
};

// The two texts of the stove hint: while bakery menus are left to buy, and once the last one is bought.
class BuyBakeryStoveHintViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> menuNotBoughtObj;
    platform::Ref<platform::GameObject> menuBoughtObj;
};

// The text of a hint screen that names a button: its own key, or the key the running step gives for the
// button of its board.
class HintTextRefs : public platform::Component {
public:
    platform::Ref<Localization::LocalizedText> text;
    std::string ownKey;
};

// The solitaire play hint: a frame over the hinted tile and a hand on either side of it.
class SolitaireTutorialRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> handLeft;
    platform::Ref<platform::GameObject> handRight;
    platform::Ref<platform::GameObject> cellHint;
};

} // namespace Tutorial::Refs
