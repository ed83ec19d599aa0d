/*
 * Raises the active flag of the info box's record and leaves a routine to write the text, since
 * the label may become active only some frames later.
 */
#include "views/message-box/MessageBoxLogic.h"

#include "views/ViewRefs.h"
#include "views/message-box/MessageBoxFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace MessageBox::Logic {

void MessageBoxLogic::ShowInfoBox(const std::string& message) {
    InfoBoxViewRefs* infoBox = _messageBoxFeature ? _messageBoxFeature->infoBox.Get() : nullptr;
    if (!infoBox) {
        platform::Log::Error("The message box has no info box to show \"" + message + "\" on", this);
        return;
    }
    if (Views::ViewRefs* record = infoBox->view.Get())
        record->isActive = true;
    StartRoutine(SetMessage(message, infoBox->label));
}

// Both arguments are taken by value because the routine can outlive the caller's string.
platform::Routine MessageBoxLogic::SetMessage(std::string message, platform::Ref<platform::ui::Text> label) {
    for (;;) {
        platform::ui::Text* text = label.Get();
        // A label that is unset, or destroyed during the wait, ends the routine.
        if (!text)
            co_return;
        if (text->GetGameObject().ActiveInHierarchy()) {
            text->text = message;
            co_return;
        }
        co_yield nullptr;
    }
}

} // namespace MessageBox::Logic
