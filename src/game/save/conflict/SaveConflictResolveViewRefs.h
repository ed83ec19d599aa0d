// The confirmation screen of a save-conflict choice (SaveConflictConfirm): the warning text that names the
// copy that will be kept, the accept and cancel buttons, and its screen record.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

namespace Common {
class MyButton;
}

namespace platform::ui {
class Text;
}

namespace Views {
class ViewRefs;
}

namespace SaveAndLoadData::Views {

class SaveConflictResolveViewRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<Common::MyButton> acceptButton;
    platform::Ref<Common::MyButton> cancelButton;
    platform::Ref<platform::ui::Text> caution;
    platform::Ref<::Views::ViewRefs> view;
};

} // namespace SaveAndLoadData::Views
