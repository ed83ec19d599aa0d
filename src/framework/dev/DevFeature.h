// The developer-mode switch as every feature asks it: debug consoles, cheat buttons, developer save files,
// the developer variants of remote-configuration keys and tester analytics events.
#pragma once

#include "framework/SingleBehaviour.h"
#include "framework/dev/DevSettings.h"

namespace framework {

class DevFeature : public SingleBehaviour {
public:
    DevSettings settings;

    // True in a release build.
    bool IsDisabled() const { return settings.disabled; }
};

} // namespace framework
