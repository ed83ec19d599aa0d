/*
 * Gives an item view direct references to its upper layer's widgets, so code holding the view need
 * not go through the layer.
 */
#include "items/refs/ItemLayer1Refs.h"

#include "items/refs/ItemRefs.h"

namespace Items::Refs {

// Each field is overwritten, set or not, so none keeps a widget of a previously paired layer.
void ItemLayer1Refs::CopyFields(ItemRefs& itemLayer0) const {
    itemLayer0.cooldownText = cooldownText;
    itemLayer0.cooldownObj = cooldownObj;
    itemLayer0.forAdObj = forAdObj;
    itemLayer0.forFreeObj = forFreeObj;
    itemLayer0.forSubscriptionObj = forSubscriptionObj;
    itemLayer0.energyImage = energyImage;
    itemLayer0.readyGreenObj = readyGreenObj;
    itemLayer0.readyYellowObj = readyYellowObj;
    itemLayer0.readyBlueObj = readyBlueObj;
    itemLayer0.boostObj = boostObj;
    itemLayer0.boostFillImage = boostFillImage;
    itemLayer0.recipeProgressObj = recipeProgressObj;
    itemLayer0.recipeProgressFillImage = recipeProgressFillImage;
    itemLayer0.recipeReady = recipeReady;
    itemLayer0.itemAnimator = itemAnimator;
}

} // namespace Items::Refs
