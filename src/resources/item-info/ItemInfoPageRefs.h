// The scene records of the item info panel's pages: the chain page and its level cell (also used by the
// dragon recipes page), the chest content and generator content pages, the dragon recipes page, the
// how-to-use block, the recipes page with its rows and slots, and the where-to-get page. The builder fills
// them; the page logics only show, hide and fill what is here.
#pragma once

#include "resources/item-info/ItemAtContentRefs.h"

#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Items::Logic {
class ItemsFeature;
}

namespace ItemInfo {

template <class T> using Refs = std::vector<platform::Ref<T>>;
using ObjectRef = platform::Ref<platform::GameObject>;
using ImageRef = platform::Ref<platform::ui::Image>;
using TextRef = platform::Ref<platform::ui::Text>;

// One level of a chain: its picture, level, the arrow to the next level, the unknown-level marks, the badge
// under it with its icons and number, a text over the picture and the monthly event's collect mark.
class ItemAtInfoRefs : public platform::Component {
public:
    ImageRef spriteImage;
    TextRef levelText;
    ObjectRef arrowObj;
    ObjectRef questionObj;
    ObjectRef infinityObj;
    ObjectRef innerInfinityObj;
    ObjectRef cooldownObj;
    ObjectRef coinsImageObj;
    ObjectRef emeraldsImageObj;
    ObjectRef energyImageObj;
    ObjectRef expImageObj;
    ObjectRef cooldownImageObj;
    TextRef cooldownText;
    ObjectRef cooldownTextObj;
    TextRef innerText;
    ImageRef monthlyEventCollectSprite;
};

class ItemsChainPageRefs : public platform::Component {
public:
    platform::Ref<platform::ui::GridLayoutGroup> itemsChainLayoutGroup;
    // The vertical cell spacing of ordinary items, then of gnomes and consumables.
    platform::Vector2 itemsChainLayoutGroupSpacingYRange;
    // Cell i shows level i + 1.
    Refs<ItemAtInfoRefs> chainItems;
    TextRef availableOnLevelText;
};

class ItemAtChestContentRefs : public platform::Component {
public:
    ObjectRef knownObj;
    ObjectRef unknownObj;
    ImageRef spriteImage;
    TextRef nameText;
    TextRef levelText;
    ObjectRef lockedObj;
    TextRef chanceText;
};

class ChestContentPageRefs : public platform::Component {
public:
    TextRef generatorText;
    Refs<ItemAtChestContentRefs> generatorItems;
    Refs<platform::GameObject> generatorVerticalLines;
    Refs<platform::GameObject> generatorHorizontalLines;
    TextRef resourcesText;
    Refs<ItemAtChestContentRefs> resourcesItems;
    Refs<platform::GameObject> resourcesVerticalLines;
    Refs<platform::GameObject> resourcesHorizontalLines;
    ObjectRef scrollContentRect;
    platform::Ref<platform::ui::ScrollRect> scroll;
};

class ContentPageRefs : public platform::Component {
public:
    Refs<ItemAtContentRefs> itemsAtContent;
    Refs<platform::GameObject> contentVerticalLines;
    Refs<platform::GameObject> contentHorizontalLines;
};

class DragonRecipeChainRefs : public platform::Component {
public:
    TextRef headerText;
    // Cell i shows level i + 1.
    Refs<ItemAtInfoRefs> items;
    ObjectRef horizontalLineObj;
};

class DragonRecipesPageRefs : public platform::Component {
public:
    Refs<DragonRecipeChainRefs> recipes;
    platform::Ref<platform::ui::ScrollRect> scroll;
};

class HowToUsePageRefs : public platform::Component {
public:
    ObjectRef catapultObj;
    ObjectRef splitterObj;
    ObjectRef boosterObj;
    ObjectRef boosterXmasObj;
    ObjectRef acceleratorObj;
    TextRef acceleratorTimeText;
    ObjectRef gnomeObj;
    TextRef gnomeHintText;
    TextRef gnomeDurationText;
    ImageRef gnomeImage;
    ObjectRef dragonsObj;
    TextRef dragonsHintText;
    ImageRef dragonImage;
    ImageRef dragonUseResultImage;
    ObjectRef elementalsObj;
    TextRef elementalsHintText;
    ImageRef element1Image;
    ImageRef element2Image;
    ImageRef elementResultImage;
    ObjectRef simpleTextHintObj;
    TextRef simpleTextHintText;
    // Where the block sits on its own page, and under another page.
    platform::Vector2 ownPagePosition;
    platform::Vector2 otherPagePosition;
};

class ItemAtRecipeInfoRefs : public platform::Component {
public:
    ImageRef itemImage;
    ObjectRef readyGreenObj;
    ObjectRef readyYellowObj;
    ObjectRef readyBlueObj;
};

class ResultItemRefs : public platform::Component {
public:
    ImageRef icon;
    // The icon shows the item's full picture.
    void Initialize(Items::Data::ItemTypeAndLevel item, const Items::Logic::ItemsFeature& items);
};

class RecipeRefs : public platform::Component {
public:
    TextRef nameText;
    Refs<ItemAtRecipeInfoRefs> ingredientsItems;
    Refs<ResultItemRefs> resultItems;
    Refs<platform::GameObject> pluses;
    TextRef cookTimeText;
    platform::Ref<platform::ui::CanvasGroup> canvasToFade;
    platform::Vector2 defaultPos;
    platform::Vector2 twoResultsPos;
    ObjectRef itemsHolder;
};

class RecipePageRefs : public platform::Component {
public:
    platform::Ref<RecipeRefs> recipeTemplate;
    // Builds one more row like the template (the builder's own layout).
    platform::ObjectTemplate recipeRow;
    platform::Ref<platform::ui::ScrollRect> scroll;
    Refs<RecipeRefs> recipes;
};

class WhereToGetPageRefs : public platform::Component {
public:
    Refs<ItemAtContentRefs> whereToGetItems;
    ObjectRef whereToGetScrollRect;
    platform::Ref<platform::ui::ScrollRect> whereToGetScroll;
    platform::Ref<platform::ui::Button> checkInSaleBtn;
    bool whereToGetExist = false;
};

} // namespace ItemInfo
