// The level-up window's scene record: its screen, the progress (level, "experience/threshold", a bar whose
// width shows the fill between two widths), the line naming the next level, the reward slots (picture and
// name), the experience bonus, the visiting characters' slots, the new item with its generator, the new
// cooking recipe, the mandrake and kombucha hints, and the two buttons: level up when the next level can
// be reached, OK otherwise (both close the window).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <vector>

namespace Common {
class MyButton;
}

namespace Views {
class ViewRefs;
}

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace Experience::Refs {

class ItemAtPlayerLevelUpViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> spriteImage;
    platform::Ref<platform::ui::Text> nameText;
    platform::Ref<platform::GameObject> spawnZone;
};

class CharacterAtPlayerLevelUpViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> spriteImage;
    platform::Ref<platform::ui::Text> text;
};

// The new item of the next level with the generator that gives it (slot 0 the generator, slot 1 the item).
class ItemAtNewItemViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::GameObject> energyObj;
};

class NewItemViewRefs : public platform::Component {
public:
    std::vector<platform::Ref<ItemAtNewItemViewRefs>> items;
    platform::Ref<platform::ui::Text> infoText;
};

// The cooking recipe the next level opens: its ingredients with pluses between them, and its result.
class NewRecipeViewRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::ui::Image>> ingredientsImages;
    std::vector<platform::Ref<platform::GameObject>> plusesObjs;
    platform::Ref<platform::ui::Image> resultImage;
};

class PlayerLevelUpViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::ui::Text> playerLevelText;
    platform::Ref<platform::ui::Text> playerExpText;
    platform::Ref<platform::GameObject> expFillImage;
    // The bar's width at no progress and at full progress.
    float expFillImageWidthRange[2] = {0, 0};
    platform::Ref<platform::ui::Text> getOnLevelUpText;
    std::vector<platform::Ref<ItemAtPlayerLevelUpViewRefs>> rewardItems;
    platform::Ref<platform::GameObject> expRewardObj;
    platform::Ref<platform::ui::Text> expRewardText;
    std::vector<platform::Ref<CharacterAtPlayerLevelUpViewRefs>> characters;
    platform::Ref<Common::MyButton> okBtn;
    platform::Ref<Common::MyButton> levelUpBtn;
    platform::Ref<platform::GameObject> collectablesSpawnZone;
    platform::Ref<NewItemViewRefs> newItemView;
    platform::Ref<NewRecipeViewRefs> newRecipeView;
    platform::Ref<platform::GameObject> mandrakeToJuiceView;
    platform::Ref<platform::GameObject> kombuchaView;
};

} // namespace Experience::Refs
