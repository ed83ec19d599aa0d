// Timing marks of the start: at the engine's hooks before the splash screen and before the first scene
// loads (AddStartupHooks, called at boot), and when its own object wakes and starts.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class Engine;
}

namespace Loader {

class LoaderSimpleDebug : public platform::Component {
public:
    static void AddStartupHooks(platform::Engine& engine);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Loader
