// Shows the dialog pop-up's request: the localised message and button captions, the character, and the
// request's two actions on the two buttons. A new request replaces the actions of the one before, so a
// click runs the actions of the request on screen only.
#pragma once

#include "views/ITextLocalizer.h"
#include "views/pop-up/PopUpFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

namespace Common {
class MyButton;
}

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace PopUp {

class DialogPopUpView : public framework::SingleBehaviour {
public:
    platform::Ref<platform::ui::Text> _labelMessage;
    platform::Ref<platform::ui::Text> _labelButtonLeft;
    platform::Ref<platform::ui::Text> _labelButtonRight;
    platform::Ref<platform::ui::Image> _character;
    platform::Ref<Common::MyButton> _buttonLeft;
    platform::Ref<Common::MyButton> _buttonRight;

    void OnChangeDialogPop(const Data::DialogPopUpData& data);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    struct Bound {
        platform::Ref<Common::MyButton> button;
        int listener = 0;
    };
    void Replace(Bound& bound, const platform::Ref<Common::MyButton>& button, std::function<void()> action);
    // The key's text in the current language; the key itself without the localisation on the scene.
    std::string Text(const std::string& key) const;

    framework::Inject<PopUpFeature> _popUpFeature{this};
    framework::Inject<Views::ITextLocalizer> _texts{this};
    framework::Connection _onSetDialogPopUp;
    Bound _left;
    Bound _right;
};

} // namespace PopUp
