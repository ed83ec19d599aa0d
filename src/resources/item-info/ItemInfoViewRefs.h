// The item info panel's scene records: the get button, the sell confirmation and the panel itself with its
// header widgets, its three tab bars, its page records and the state the openers, the frame logic and the
// page logics share. The shared state is written by the openers (through the facade) and read by every
// logic once a frame; `pages` is replaced, never changed in place, so a changed list is a new pointer.
#pragma once

#include "items/data/EnumItemInfoPage.h"
#include "items/data/EnumItemInfoSource.h"
#include "resources/item-info/ItemInfoPageRefs.h"

#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace Views {
class ViewRefs;
}

namespace ItemInfo {

using PagesList = std::shared_ptr<const std::vector<Data::EnumItemInfoPage>>;

// The button that turns a resource item into its resource: one icon per resource and the amount.
class ConsumableBtnRefs : public platform::Component {
public:
    ObjectRef coinsObj;
    ObjectRef emeraldsObj;
    ObjectRef energyObj;
    ObjectRef expObj;
    TextRef amountText;
    platform::Ref<platform::ui::Button> btn;
};

class SureToSellViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> yesBtn;
    platform::Ref<platform::ui::Button> noBtn;
    TextRef text;
};

class ItemInfoViewRefs : public platform::Component {
public:
    // --- widgets ---
    platform::Ref<::Views::ViewRefs> view;
    TextRef itemNameText;
    TextRef itemLevelText;
    ImageRef itemSpriteImage;
    TextRef sellCostText;
    ObjectRef sellObj;
    platform::Ref<platform::ui::Button> sellBtn;
    platform::Ref<ConsumableBtnRefs> getBtn;
    ObjectRef getObj;
    platform::Color tabTextActiveColor = platform::Color::White();
    platform::Color tabTextInactiveColor = platform::Color::White();
    ObjectRef tabsSingleObj;
    TextRef tabsSingleText;
    ObjectRef tabsDoubleObj;
    Refs<platform::GameObject> tabsDoubleTabs;
    Refs<platform::ui::Text> tabsDoubleTexts;
    Refs<platform::ui::Button> tabsDoubleBtns;
    ObjectRef tabsTripleObj;
    Refs<platform::GameObject> tabsTripleTabs;
    Refs<platform::ui::Text> tabsTripleTexts;
    Refs<platform::ui::Button> tabsTripleBtns;
    platform::Ref<WhereToGetPageRefs> whereToGetPage;
    platform::Ref<ContentPageRefs> contentPage;
    platform::Ref<ChestContentPageRefs> chestContentPage;
    platform::Ref<ItemsChainPageRefs> itemsChainPage;
    platform::Ref<HowToUsePageRefs> howToUsePage;
    platform::Ref<RecipePageRefs> recipePage;
    platform::Ref<DragonRecipesPageRefs> dragonRecipesPage;

    // --- shared state ---
    Data::EnumSource source = Data::EnumSource::None;
    // Type None: no item, the panel is idle.
    Items::Data::ItemTypeAndLevel itemTypeAndLevel;
    // The concrete item when the panel was opened for one.
    std::shared_ptr<Items::Data::ItemData> itemData;
    // Where the coins of a sale start flying; may be none.
    platform::Ref<platform::GameObject> collectablesSpawnZone;
    Data::EnumItemInfoPage page = Data::EnumItemInfoPage::None;
    // The kinds that apply to the item, in the order the page logics added them; never null.
    PagesList pages = std::make_shared<const std::vector<Data::EnumItemInfoPage>>();
};

} // namespace ItemInfo
