/*
 * Fills the dialog pop-up from each request raised on the feature's event: localises the three
 * texts, swaps the actions behind the two buttons and sets the character. Each side's button and
 * listener are remembered together, so the next request or the view's destruction can take the old
 * action off.
 */
#include "views/pop-up/DialogPopUpView.h"

#include "views/components/MyButton.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PopUp {

void DialogPopUpView::OnAwake() {
    if (_popUpFeature)
        _onSetDialogPopUp = _popUpFeature->OnSetDialogPopUp.Subscribe(
            [this](const Data::DialogPopUpData& data) { OnChangeDialogPop(data); });
}

void DialogPopUpView::OnDestroyed() {
    // The subscribed callback captures this view, so it must not run once the view is gone.
    _onSetDialogPopUp.Disconnect();
    Replace(_left, {}, nullptr);
    Replace(_right, {}, nullptr);
}

std::string DialogPopUpView::Text(const std::string& key) const {
    const Views::ITextLocalizer* texts = _texts.Get();
    return texts ? texts->Localize(key) : key;
}

void DialogPopUpView::OnChangeDialogPop(const Data::DialogPopUpData& data) {
    if (platform::ui::Text* label = _labelMessage.Get())
        label->text = Text(data.translateKeyMessage);
    if (platform::ui::Text* label = _labelButtonLeft.Get())
        label->text = Text(data.translateMessageLeftButton);
    if (platform::ui::Text* label = _labelButtonRight.Get())
        label->text = Text(data.translateMessageRightButton);
    Replace(_left, _buttonLeft, data.leftButton);
    Replace(_right, _buttonRight, data.rightButton);
    if (platform::ui::Image* image = _character.Get()) {
        image->sprite = data.character;
        // Without a sprite an image draws a plain rectangle; a request without a character shows none.
        image->SetEnabled(!data.character.empty());
    }
}

void DialogPopUpView::Replace(Bound& bound, const platform::Ref<Common::MyButton>& button,
                              std::function<void()> action) {
    // Without removing the earlier action, one click would run it along with the new one.
    if (Common::MyButton* previous = bound.button.Get())
        previous->OnClick.RemoveListener(bound.listener);
    bound = {};
    Common::MyButton* target = button.Get();
    // With no button or no action nothing is bound, and the cleared record leaves nothing to
    // remove next time.
    if (!target || !action)
        return;
    bound.button = button;
    bound.listener = target->OnClick.AddListener(std::move(action));
}

} // namespace PopUp
