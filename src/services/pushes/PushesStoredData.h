// The local notifications' switches: turned off by the player, permission given, the starter pack's moment
// passed (the shop reads it from here), and the permission dialog shown.
#pragma once

namespace Pushes::Data {

struct PushesStoredData {
    bool isDisabled = false;
    bool hasPermission = false;
    bool starterPackShown = false;
    bool pushDialogShown = false;

    template <class V> void Fields(V& v) {
        v("isDisabled", isDisabled);
        v("hasPermission", hasPermission);
        v("starterPackShown", starterPackShown);
        v("pushDialogShown", pushDialogShown);
    }
};

} // namespace Pushes::Data
