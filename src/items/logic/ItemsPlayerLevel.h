// The player level the board's rules read (which generator table applies, when a generator was first
// used). Until the experience feature is on the board, the level comes from its saved record; a new game
// plays at level 1.
#pragma once

#include <cstdint>

namespace SaveAndLoadData {
class SaveAndLoadDataFeature;
}

namespace Items::Logic {

class ItemsPlayerLevel {
public:
    static int32_t Current(const SaveAndLoadData::SaveAndLoadDataFeature* saveAndLoad);
};

} // namespace Items::Logic
