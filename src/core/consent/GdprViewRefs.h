// The scene references of the ad service's consent window: its screen, its privacy-policy button and its
// accept button.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Button;
}
namespace Views {
class ViewRefs;
}

namespace Consent {

class GdprViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> privacyPolicyUrlBtn;
    platform::Ref<platform::ui::Button> acceptBtn;
};

} // namespace Consent
