// The local notifications' facade: the player's switch, the permission, the starter pack's moment (which
// lets the energy balloon come, and which the shop copies at load) and whether the permission dialog was
// shown. Notifications themselves are not sent on this platform.
#pragma once

#include "framework/SingleBehaviour.h"

namespace Pushes {

class PushesFeature : public framework::SingleBehaviour {
public:
    bool isDisabled = true;
    bool hasPermission = false;
    bool starterPackShown = false;
    bool pushDialogShown = false;

    // Asks for the permission to notify; this platform has no prompt of its own and grants it.
    void RequestPermission() { hasPermission = true; }
};

} // namespace Pushes
