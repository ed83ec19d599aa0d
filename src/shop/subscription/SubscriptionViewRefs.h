// The subscription window (screen Subscription): its screen record, the weekly price, the subscribe button,
// the privacy, terms and info buttons, the "secured with" marks of the two stores, and its texts.
#pragma once

#include "views/ViewRefs.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Subscription::Views {

class SubscriptionViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Text> price;
    platform::Ref<platform::ui::Button> subscribeBtn;
    std::vector<platform::Ref<platform::ui::Button>> privacyPolicyBtns;
    std::vector<platform::Ref<platform::ui::Button>> termsOfServiceBtns;
    platform::Ref<platform::ui::Button> infoBtn;
    platform::Ref<platform::GameObject> securedWithGooglePlayObj;
    platform::Ref<platform::GameObject> securedWithAppStoreObj;
    platform::Ref<platform::ui::Text> solitaireText;
    platform::Ref<platform::ui::Text> freeEnergyOnTimeText;
    platform::Ref<platform::ui::Text> securedWithGooglePlay;
    platform::Ref<platform::ui::Text> onceEveryText;
};

} // namespace Subscription::Views
