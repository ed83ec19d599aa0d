// Recipe hint arrows over the opened level-6 mortars of the main board. The mortars holding the most
// ingredients choose first; a recipe fits a mortar that is empty or whose ingredients all belong to it;
// a mortar that cooks, or holds a recipe it cooks, shows no arrow.
#pragma once

#include "items/logic/ArrowsOnItemsLogic.h"

namespace Items::Logic {

class ArrowsOnMortarsLogic : public ArrowsOnItemsLogic {
protected:
    Data::ItemTypeAndLevel ServedItem() const override { return {Data::EnumItemType::Mortar, 6}; }
    std::vector<Refs::ItemRefs*> Order(const ItemsFeature::ItemViews& items) const override;
    bool Fits(const Settings::RecipeSettings& recipe, const Data::BoardItem& item) const override;
    bool IsHidden(const Data::BoardItem& item) const override;
};

} // namespace Items::Logic
