/*
 * Gives buyers a click event to subscribe to even when the button reference is empty, so callers
 * need no null check.
 */
#include "views/components/PurchaseButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace BaseComponents::Purchasing {

platform::ui::UiEvent<>& PurchaseButton::OnClick() {
    if (platform::ui::Button* target = button.Get())
        return target->onClick;
    platform::Log::Error("The purchase button " + GetGameObject().Name() + " has no button", this);
    return _withoutButton;
}

} // namespace BaseComponents::Purchasing
