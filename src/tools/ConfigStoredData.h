// The configuration tables' member of the saved game. Its one flag is carried in the save; neither the
// table importer nor the game reads or writes it.
#pragma once

namespace Tools::Data {

struct ConfigStoredData {
    bool loadAtStartup = false;

    template <class V> void Fields(V& v) { v("loadAtStartup", loadAtStartup); }
};

} // namespace Tools::Data
