// Switches logging to developer mode or release: when the engine creates it, it reads the developer
// settings of the LoaderFeature on its own object. In developer mode the framework's log and every line of
// the engine's log are on; otherwise the framework's log is off and the engine writes only warnings and
// errors, so a release build still reports what went wrong.
#pragma once

#include "platform/core/Component.h"

namespace Loader {

class PreInitLogic : public platform::Component {
protected:
    void Awake() override;
};

} // namespace Loader
