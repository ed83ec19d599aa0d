// Special merges of two different items: merging item1 with item2 gives resultItem. Recipes come in packs.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <vector>

namespace Items::Settings {

struct UniqueMatchRecipe {
    Data::ItemTypeAndLevel item1;
    Data::ItemTypeAndLevel item2;
    Data::ItemTypeAndLevel resultItem;

    template <class V> void Fields(V& v) {
        v("item1", item1);
        v("item2", item2);
        v("resultItem", resultItem);
    }
};

struct UniqueMatchRecipesPackSettings {
    std::vector<UniqueMatchRecipe> recipes;

    template <class V> void Fields(V& v) { v("recipes", recipes); }
};

} // namespace Items::Settings
