// The message box: one message, already localised by the caller, shown on the info box screen. The box is
// closed by its own close buttons.
//
//     messageBox->ShowInfoBox(Loc::Localize("astronomy_finish_first_tasks"));
#pragma once

#include "views/message-box/InfoBoxViewRefs.h"
#include "views/message-box/MessageBoxLogic.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <string>

namespace MessageBox {

class MessageBoxFeature : public framework::SingleBehaviour {
public:
    platform::Ref<InfoBoxViewRefs> infoBox;

    // Opens the box with the message.
    void ShowInfoBox(const std::string& message);

private:
    framework::Inject<Logic::MessageBoxLogic> _logic{this};
};

} // namespace MessageBox
