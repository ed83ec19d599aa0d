// The rate-us prompt, asked once in the life of a save right after a good energy lottery: `isActive` asks for
// it on screen (every button of the prompt clears it; the analytics report the answer when it does),
// `shownCount` counts the closes, `playerRated` whether the player pressed rate. `url` is the game's store
// page, set when the prompt's logic starts.
#pragma once

#include "framework/SingleBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
}
namespace Views {
class View;
}

namespace RateUs {

struct RateUsSettings {
    static constexpr const char* Path = "settings/RateUsSettings.json";

    std::string iOSAppID;
    // The game's id in the Android store, and the page the "no" face invites the player to.
    std::string androidPackageId;
    std::string socialPageUrl;

    template <class V> void Fields(V& v) {
        v("iOSAppID", iOSAppID);
        v("androidPackageId", androidPackageId);
        v("socialPageUrl", socialPageUrl);
    }
};

class RateUsRefs : public platform::Component {
public:
    platform::Ref<Views::View> view;
    platform::Ref<Views::View> shade;
    platform::Ref<platform::ui::Button> closeBtn;
    platform::Ref<platform::ui::Button> rateBtn;
    platform::Ref<platform::ui::Button> noBtn;
    platform::Ref<platform::ui::Button> sendMessageBtn;
    platform::Ref<platform::GameObject> havingFunTextObj;
    platform::Ref<platform::GameObject> shareThoughtsObj;
    bool isActive = false;
};

class RateUsFeature : public framework::SingleBehaviour {
public:
    RateUsSettings settings;
    platform::Ref<RateUsRefs> refs;
    bool isActive = false;
    std::string url;
    int32_t shownCount = 0;
    bool playerRated = false;
    bool defaultIosViewShown = false;
};

} // namespace RateUs
