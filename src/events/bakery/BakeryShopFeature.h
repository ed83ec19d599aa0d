// The bakery's own shop: while the Bakery board is shown the shop window shows the bakery's blocks instead of
// the main shop's (the appliance upgrades and dragons priced by their level ladders, three dough packs, the
// next menu, the elf). The facade holds the shop's authored rows and texts, its blocks' scene records,
// whether it may open (unlocked by the tutorial; recomputed while running, never saved) and whether today's
// free elf waits. The shop window asks it through Shop::Logic::IBoardShopGate.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/ItemTypeAndLevel.h"
#include "shop/logic/IBoardShopGate.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}
namespace platform::ui {
class Button;
class Canvas;
class Image;
class Text;
} // namespace platform::ui

namespace Bakery {

// One row of the shop: the item sold (its type picks the price ladder and the level), the pack price of a
// dough pack, the row's label key (a finished text for dough packs), its description key with one {0}, and
// whether it closes at the type's top level.
struct BakeryItemData {
    Items::Data::ItemTypeAndLevel itemData;
    int32_t itemPrice = 0;
    std::string name;
    std::string description;
    bool canBeSoldOut = false;

    bool IsEmpty() const { return itemData.type == Items::Data::EnumItemType::None; }

    template <class V> void Fields(V& v) {
        v("itemData", itemData);
        v("itemPrice", itemPrice);
        v("name", name);
        v("description", description);
        v("canBeSoldOut", canBeSoldOut);
    }
};

struct BakeryShopTranslationSettings {
    std::string buyDragonsKey;
    std::string upgradedKey;
    std::string addsNewDishesKey;
    std::string bakeryEventUpgradesKey;
    std::string upgradeToMenuKey;
    std::string upgradeKey;
    std::string newRecipes;

    template <class V> void Fields(V& v) {
        v("buyDragonsKey", buyDragonsKey);
        v("upgradedKey", upgradedKey);
        v("addsNewDishesKey", addsNewDishesKey);
        v("bakeryEventUpgradesKey", bakeryEventUpgradesKey);
        v("upgradeToMenuKey", upgradeToMenuKey);
        v("upgradeKey", upgradeKey);
        v("newRecipes", newRecipes);
    }
};

// data/events/BakeryShopSettings.json: the upgrade rows, the item rows, each menu's picture (by the menu
// level about to be bought) and the fixed texts' keys.
struct BakeryShopSettings {
    static constexpr const char* PackagedPath = "events/BakeryShopSettings.json";

    std::vector<BakeryItemData> upgrades;
    std::vector<BakeryItemData> shopItems;
    std::vector<std::string> menusSprites;
    BakeryShopTranslationSettings translation;

    // The packaged settings; missing or unreadable ones are logged and give an empty shop.
    static BakeryShopSettings FromPackage(const platform::PackagedData& package);

    template <class V> void Fields(V& v) {
        v("upgrades", upgrades);
        v("shopItems", shopItems);
        v("menusSprites", menusSprites);
        v("translation", translation);
    }
};

// One row's widgets.
class BakeryItemButtonRef : public platform::Component {
public:
    platform::Ref<platform::ui::Text> label;
    platform::Ref<platform::ui::Text> description;
    platform::Ref<platform::ui::Text> multiplier;
    platform::Ref<platform::ui::Text> price;
    platform::Ref<platform::ui::Text> upgradedLabel;
    platform::Ref<platform::GameObject> coinImageObj;
    platform::Ref<platform::GameObject> emeraldImageObj;
    // Where bought items start their flight to the chest.
    platform::Ref<platform::GameObject> collectableSpawnZone;
    platform::Ref<platform::ui::Image> icon;
    platform::Ref<platform::ui::Button> buyButton;
    platform::Ref<platform::ui::Button> infoButton;
};

class MenuUpgradeViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Text> upgradeToMenuLabel;
    platform::Ref<platform::ui::Text> addsNewDishesLabel;
    platform::Ref<platform::ui::Text> upgradeLabel;
    platform::Ref<platform::GameObject> coinImage;
    // The whole offer, hidden once every menu is owned.
    platform::Ref<platform::GameObject> upgradeMenuObject;
    platform::Ref<platform::ui::Image> icon;
    platform::Ref<platform::ui::Button> buyButton;
    platform::Ref<platform::ui::Text> price;
};

class BakeryShopBuyBakerViewRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> gameObjectsForDisplayPurchase;
    platform::Ref<platform::ui::Text> buyPrice;
    platform::Ref<platform::ui::Text> descriptionLabel;
    platform::Ref<platform::ui::Button> buyButton;
    platform::Ref<platform::GameObject> currencyDisplay;
    platform::Ref<platform::GameObject> bakerSpawnPoint;
};

class BakeryShopViewRefs : public platform::Component {
public:
    // The rows in row order: the upgrades, the items, the three dough packs.
    std::vector<platform::Ref<BakeryItemButtonRef>> upgradeButtons;
    std::vector<platform::Ref<BakeryItemButtonRef>> itemButtons;
    std::vector<platform::Ref<BakeryItemButtonRef>> doughButtons;
    platform::Ref<platform::ui::Text> bakeryEventUpgradesLabel;
    platform::Ref<platform::ui::Text> buyDragonsLabel;
    platform::Ref<platform::ui::Button> showNewMenuRecipesButton;
    // The layers the tutorial lifts above its cover.
    platform::Ref<platform::ui::Canvas> buyMenuBtnCanvas;
    platform::Ref<platform::ui::Canvas> buyStoveBtnCanvas;
    platform::Ref<BakeryShopBuyBakerViewRefs> bakerBuyView;
    // The bakery's blocks of the shop list.
    std::vector<platform::Ref<platform::GameObject>> blocks;
};

class BakeryShopFeature : public framework::SingleBehaviour, public Shop::Logic::IBoardShopGate {
public:
    BakeryShopSettings settings;
    platform::Ref<BakeryShopViewRefs> viewRefs;
    platform::Ref<MenuUpgradeViewRefs> menuUpgradeViewRefs;
    // The shop may be opened on the Bakery board.
    bool isUnlocked = false;
    // Today's free elf waits (the marker of the Bakery board's shop button).
    bool isFreeElfWaiting = false;
    // The bakery content of the shop window must be laid out again.
    framework::Event<> OnUiUpdated;

    bool IsShopOpenOn(Items::Data::EnumField field) const override {
        return field == Items::Data::EnumField::Bakery && isUnlocked;
    }
    bool HasMarkerOn(Items::Data::EnumField field) const override {
        return field == Items::Data::EnumField::Bakery && isFreeElfWaiting;
    }
};

} // namespace Bakery
