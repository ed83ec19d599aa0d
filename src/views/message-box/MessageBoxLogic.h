// Opens the info box by its request flag (the screen manager's next reconciliation shows it) and writes the
// message into its label in the first frame in which the label is active, at once when the box is already
// open. Its routines live as long as this component.
#pragma once

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <string>

namespace platform::ui {
class Text;
}

namespace MessageBox {

class MessageBoxFeature;

namespace Logic {

class MessageBoxLogic : public framework::SingleBehaviour {
public:
    void ShowInfoBox(const std::string& message);

private:
    static platform::Routine SetMessage(std::string message, platform::Ref<platform::ui::Text> label);

    framework::Inject<MessageBoxFeature> _messageBoxFeature{this};
};

} // namespace Logic
} // namespace MessageBox
