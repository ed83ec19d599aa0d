// One authored rule that opens a world: the player's level, a finished story pack and the time since its
// completion, the world's own pack (neither active nor complete yet) and the dialog that starts the world.
#pragma once

#include <string>

namespace Worlds::Data {

struct RuleActivateWorld {
    int minPlayerLevel = 0;
    std::string idFinishedPack;
    float secondsLeftFromFinishPack = 0;
    std::string idCurrentPack;
    std::string idDialogStartWorld;

    template <class V> void Fields(V& v) {
        v("minPlayerLevel", minPlayerLevel);
        v("idFinishedPack", idFinishedPack);
        v("secondsLeftFromFinishPack", secondsLeftFromFinishPack);
        v("idCurrentPack", idCurrentPack);
        v("idDialogStartWorld", idDialogStartWorld);
    }
};

} // namespace Worlds::Data
