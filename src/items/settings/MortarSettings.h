// The cooking mortar's settings: whether it is in use, its recipes in authored order and how many recipes
// one mortar cooks.
#pragma once

#include "items/settings/RecipeSettings.h"

#include <cstdint>
#include <vector>

namespace Items::Settings {

struct MortarSettings {
    bool enabled = false;
    std::vector<RecipeSettings> recipes;
    int32_t maxRecipesCookedCount = 0;

    template <class V> void Fields(V& v) {
        v("enabled", enabled);
        v("recipes", recipes);
        v("maxRecipesCookedCount", maxRecipesCookedCount);
    }
};

} // namespace Items::Settings
