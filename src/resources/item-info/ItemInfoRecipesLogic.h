// The recipes page: the recipes a cooking item can make at the player's level, each with its ingredients,
// its result or results and its brewing time. For a cooking item on the board that already holds
// ingredients, the recipes those fit come first and the others are faded; in each recipe the ingredients
// already inside are drawn at full strength and the missing ones faded. The recipe lists come from the
// board's cooking logic.
#pragma once

#include "resources/experience/ExperienceFeature.h"

#include "resources/item-info/ItemInfoPageLogic.h"

#include <vector>

namespace ItemInfo {

class ItemInfoRecipesLogic : public ItemInfoPageLogic {
protected:
    void CheckIfPageRequired(ItemInfoViewRefs& panel) override;
    void SwitchToPageOnShow(ItemInfoViewRefs& panel) override;
    void RefreshPage(ItemInfoViewRefs& panel) override;
    void RememberMore(ItemInfoViewRefs& panel) override;

private:
    void SpawnRecipesRefs(ItemInfoViewRefs& panel);
    void DrawRow(RecipeRefs& row, const Items::Settings::RecipeSettings& recipe, bool faded, bool fromBoard,
                 const std::vector<Items::Data::ItemTypeAndLevel>& inner);
    std::vector<Items::Settings::RecipeSettings> AllowedRecipes(Items::Data::EnumItemType type) const;
    int32_t PlayerLevel() const;
    static std::vector<Items::Data::ItemTypeAndLevel> Inner(const ItemInfoViewRefs& panel);

    framework::Inject<Experience::ExperienceFeature> _experience{this};
    int32_t _playerLevel = 0;
    std::vector<Items::Data::ItemTypeAndLevel> _innerItems;
    std::vector<Items::Data::ItemTypeAndLevel> _cashedInnerItemsForRecipe;
};

} // namespace ItemInfo
