// The loading screen's facade. It lives in the loading scene and survives the switch to the "Game" scene:
// it holds the screen's references and settings, tells the save system whether the game scene has been
// allowed to activate (isLoaded), and carries the two requests other features make: hide the loading
// screen once the board has spawned for the first time, and reload the game scene after a save conflict.
// LoaderLogic answers both.
#pragma once

#include "core/loading/LoaderSettings.h"
#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevSettings.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}
namespace Views {
class View;
}

namespace Loader {

class CandleRefs;

class LoaderFeature : public framework::SingleBehaviour {
public:
    framework::DevSettings devSettings;
    LoaderSettings settings;
    // In display order.
    std::vector<platform::Ref<CandleRefs>> candles;
    // The loading screen's panels.
    std::vector<platform::Ref<Views::View>> views;
    platform::Ref<platform::ui::Text> progressText;
    platform::Ref<platform::ui::Text> playerIDLabel;
    // Shown only in developer mode.
    platform::Ref<platform::GameObject> devObj;
    // The game scene has been allowed to activate; no save is written before.
    bool isLoaded = false;
    // Switched on when the loading logic wakes.
    std::vector<platform::Ref<platform::GameObject>> objectsToActivate;

    framework::Event<> OnHideLoader;
    framework::Event<> OnReloadCallback;

    // Fills the loading screen to 100 % and hides it half a second later.
    void HideLoader();
    // Loads the game scene again and activates it without asking for consent.
    void Reload();
};

} // namespace Loader
