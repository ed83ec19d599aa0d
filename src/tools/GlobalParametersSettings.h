// The global parameters the table import writes from the global-parameters table, as far as the game reads
// them: the story pack of the parallel world, the pack whose completion opens it, and the dialog that
// starts it. Packaged as data/settings/GlobalParametersSettings.json; a missing or unreadable file is logged
// and leaves the ids empty (nothing matches them).
#pragma once

#include <string>

namespace platform {
class PackagedData;
}

namespace Tools::Settings {

struct GlobalParametersSettings {
    static constexpr const char* PackagedPath = "settings/GlobalParametersSettings.json";

    std::string ParallelWorldPack;
    std::string PackWhichRunParallelWorldPack;
    std::string IdDialogStartedParallelWorld;

    template <class V> void Fields(V& v) {
        v("ParallelWorldPack", ParallelWorldPack);
        v("PackWhichRunParallelWorldPack", PackWhichRunParallelWorldPack);
        v("IdDialogStartedParallelWorld", IdDialogStartedParallelWorld);
    }

    static GlobalParametersSettings FromPackage(const platform::PackagedData& package);
};

} // namespace Tools::Settings
