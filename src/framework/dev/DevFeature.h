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

    // Developer mode is on: the feature is in the scene and not disabled. No feature means a release build.
    static bool IsOn(const DevFeature* dev) { return dev && !dev->IsDisabled(); }

    // The reply of a developer console command asked for outside developer mode.
    static constexpr const char* OnlyInDeveloperMode = "This command works only in developer mode";
};

} // namespace framework
