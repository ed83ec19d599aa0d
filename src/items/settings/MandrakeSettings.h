// The mandrake special generator's settings: its leaves (direction, picture, drawing order, offset) and the
// juice recipes it offers; the first recipe's player level also gates the mandrake and the kombucha.
#pragma once

#include "common/Vec2.h"
#include "common/Vec2Int.h"
#include "items/settings/RecipeSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Items::Settings {

struct MandrakeLeafSettings {
    Common::Vec2Int direction;
    std::string sprite;
    int32_t sortingOrder = 0;
    Common::Vec2 offset;

    template <class V> void Fields(V& v) {
        v("direction", direction);
        v("sprite", sprite);
        v("sortingOrder", sortingOrder);
        v("offset", offset);
    }
};

struct MandrakeSettings {
    // Spelled as the authored tables name it.
    std::vector<MandrakeLeafSettings> mandrakeLeafs;
    std::vector<RecipeSettings> recipes;

    template <class V> void Fields(V& v) {
        v("mandrakeLeafs", mandrakeLeafs);
        v("recipes", recipes);
    }
};

} // namespace Items::Settings
