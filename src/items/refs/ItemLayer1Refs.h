// The upper drawing layer of an item view, above the neighbouring items: the cooldown timer, the ad, free
// and subscription markers, the energy icon, the ready markers, the boost bar, the recipe progress and the
// ready recipe's badge, and the glint's animator. It hands its widgets to its item view when the two are
// paired, so the item's logics reach them there.
#pragma once

#include "framework/PoolObject.h"
#include "items/refs/CellRecipeReadyRefs.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Items::Refs {

class ItemRefs;

class ItemLayer1Refs : public framework::PoolObject {
public:
    platform::Ref<platform::GameObject> toScale;
    platform::Ref<platform::ui::Text> cooldownText;
    platform::Ref<platform::GameObject> cooldownObj;
    platform::Ref<platform::GameObject> forAdObj;
    platform::Ref<platform::GameObject> forFreeObj;
    platform::Ref<platform::GameObject> forSubscriptionObj;
    platform::Ref<platform::ui::Image> energyImage;
    platform::Ref<platform::GameObject> readyGreenObj;
    platform::Ref<platform::GameObject> readyYellowObj;
    platform::Ref<platform::GameObject> readyBlueObj;
    platform::Ref<platform::GameObject> boostObj;
    platform::Ref<platform::ui::Image> boostFillImage;
    platform::Ref<platform::GameObject> recipeProgressObj;
    platform::Ref<platform::ui::Image> recipeProgressFillImage;
    platform::Ref<CellRecipeReadyRefs> recipeReady;
    platform::Ref<platform::animation::Animator> itemAnimator;

    // Copies the widgets above (all but toScale) into the item view.
    void CopyFields(ItemRefs& itemLayer0) const;

protected:
    void OnPut() override {}
};

} // namespace Items::Refs
