/*
 * Fills a recipe from given values, or copies one field by field without its several results.
 */
#include "items/settings/RecipeSettings.h"

#include <utility>

namespace Items::Settings {

// `result` is not a parameter, so it keeps its default value on a recipe built this way.
RecipeSettings::RecipeSettings(std::vector<Data::ItemTypeAndLevel> ingredients,
                               std::vector<Data::ItemTypeAndLevel> results, float cookTimeInSeconds,
                               int32_t requiredPlayerLevel, std::string name)
    : ingredients(std::move(ingredients)), results(std::move(results)), cookTimeInSeconds(cookTimeInSeconds),
      requiredPlayerLevel(requiredPlayerLevel), name(std::move(name)) {}

RecipeSettings RecipeSettings::CookingCopy(const RecipeSettings& recipe) {
    // Starting from defaults leaves `results` empty; a field added to the struct must be copied
    // here too.
    RecipeSettings copy;
    copy.ingredients = recipe.ingredients;
    copy.result = recipe.result;
    copy.cookTimeInSeconds = recipe.cookTimeInSeconds;
    copy.requiredPlayerLevel = recipe.requiredPlayerLevel;
    copy.name = recipe.name;
    return copy;
}

} // namespace Items::Settings
