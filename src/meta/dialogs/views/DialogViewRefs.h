// The dialog window's scene record: its screen, the two bubble shapes, the text widgets (one for parts
// without answers, one for parts with answers), the tap-to-continue area, the skip button, one figure per
// character that can appear and the answer buttons (at least two). A figure has its character, its
// pictures (the first is the neutral one; the others the emotions), the side it is mirrored for, its
// speaking state and its animator (the triggers "Activate", "Deactivate" and "Disappear").
#pragma once

#include "meta/dialogs/DialogEnums.h"
#include "shop/data/EnumCharacter.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace Common {
class MyButton;
}

namespace Views {
class ViewRefs;
}

namespace platform::animation {
class Animator;
}

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace Dialogs::Refs {

class CharacterAtDialogRefs : public platform::Component {
public:
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    platform::Ref<platform::animation::Animator> animator;
    // Mirrored (horizontal scale -1) for the right side.
    platform::Ref<platform::GameObject> leftOrRightPositionTransform;
    platform::Ref<platform::ui::Image> characterImage;
    // Sprite names; the first is the neutral picture.
    std::vector<std::string> emotions;
    Data::EnumCharacterState state = Data::EnumCharacterState::None;
};

class DialogBtnRefs : public platform::Component {
public:
    platform::Ref<Common::MyButton> button;
    platform::Ref<platform::ui::Text> text;
    std::string dialogId;
    std::string nextDialogId;
};

class DialogViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::GameObject> leftCharacterBubble;
    platform::Ref<platform::GameObject> rightCharacterBubble;
    platform::Ref<platform::ui::Text> text;
    platform::Ref<platform::ui::Text> textWhenBtnsOn;
    platform::Ref<Common::MyButton> bubbleBtn;
    platform::Ref<Common::MyButton> skipBtn;
    std::vector<platform::Ref<CharacterAtDialogRefs>> dialogCharacters;
    std::vector<platform::Ref<DialogBtnRefs>> btns;
};

} // namespace Dialogs::Refs
