/*
 * Hands the message to the logic component, or does nothing without one.
 */
#include "views/message-box/MessageBoxFeature.h"

namespace MessageBox {

void MessageBoxFeature::ShowInfoBox(const std::string& message) {
    if (_logic)
        _logic->ShowInfoBox(message);
}

} // namespace MessageBox
