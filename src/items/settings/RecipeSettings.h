// One recipe of a cooking item (mortar, juice, Christmas recipe root): its ingredients, what it gives and
// how long it cooks. Authored in the item settings; an item that is cooking keeps a copy in its saved
// record, which is why the record lists its fields here.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Items::Settings {

struct RecipeSettings {
    std::vector<Data::ItemTypeAndLevel> ingredients;
    // The single result of a mortar or juice recipe.
    Data::ItemTypeAndLevel result;
    // Several results: only the recipes built from the Christmas recipe table have them.
    std::vector<Data::ItemTypeAndLevel> results;
    float cookTimeInSeconds = 0.0f;
    int32_t requiredPlayerLevel = 0;
    std::string name;

    RecipeSettings() = default;
    RecipeSettings(std::vector<Data::ItemTypeAndLevel> ingredients, std::vector<Data::ItemTypeAndLevel> results,
                   float cookTimeInSeconds, int32_t requiredPlayerLevel, std::string name);
    // The copy a mortar keeps while it cooks: everything but the several results.
    static RecipeSettings CookingCopy(const RecipeSettings& recipe);

    template <class V> void Fields(V& v) {
        v("ingredients", ingredients);
        v("result", result);
        v("results", results);
        v("cookTimeInSeconds", cookTimeInSeconds);
        v("requiredPlayerLevel", requiredPlayerLevel);
        v("name", name);
    }
};

} // namespace Items::Settings
