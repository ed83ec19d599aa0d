// The message box's scene references: the record of its screen and the label that shows the message.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Text;
}

namespace Views {
class ViewRefs;
}

namespace MessageBox {

class InfoBoxViewRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::ui::Text> label;
};

} // namespace MessageBox
