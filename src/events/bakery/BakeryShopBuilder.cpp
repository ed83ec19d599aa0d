/*
 * Builds the bakery's blocks inside the shop window's scroll list and stores their widgets in the
 * view records through which other code reaches them. BuildBakeryShopBlocks finds the list, then
 * makes the menu, upgrades, dragons, dough and elf blocks in that order from the shared Block, Row
 * and Label helpers. Positions are fixed numbers, and the number of upgrade and item rows comes
 * from the shop settings, so these must be filled before the call. Prices and click handlers are
 * not set here.
 */
#include "events/bakery/BakeryShopBuilder.h"

#include "events/bakery/BakeryShopFeature.h"
#include "events/bakery/views/BakeryShopViewLogic.h"

#include "core/localization/LocalizedText.h"
#include "items/views/BoardWidgets.h"
#include "shop/logic/ShopFeature.h"
#include "shop/views/ScrollShopRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Bakery {

namespace {

using namespace ::Views::ScreenWidgets;
using Items::Widgets::Box;
using Items::Widgets::Picture;
using platform::GameObject;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color White{1, 1, 1, 1};
constexpr float ListWidth = 900;
constexpr float RowHeight = 170;
constexpr float TitleHeight = 90;
// The tutorial lifts the buy buttons it points at above its hint screens (which lie above the shop window).
constexpr int RaisedButtonSortingOrder = 120;

// Gives a button a canvas of its own, so its drawing order can differ from that of the window
// around it. The caller keeps the returned canvas in the view record.
platform::ui::Canvas* RaisableCanvas(GameObject& object) {
    auto* canvas = object.AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = RaisedButtonSortingOrder;
    return canvas;
}

// Adds a text that lets the pointer through to what lies behind it, which matters for a price that
// covers most of its buy button. With a key the text is localized by its own component; without
// one it stays for other code to fill.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Rect rect, float size,
                          platform::Color color = Ink, const std::string& key = {}) {
    GameObject* object = Box(parent, name, rect);
    platform::ui::Text* text = AddText(*object, size, color);
    text->raycastTarget = false;
    if (!key.empty())
        object->AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

// Makes a hidden block with an icon and a title, to which the caller then adds the content. The
// height must already include the title's 90 units and all rows, since nothing here grows it
// later. Pass null for title when the label need not be kept, as with blocks whose title has a
// fixed key.
GameObject* Block(GameObject& content, const std::string& name, float height, const std::string& icon,
                  platform::ui::Text** title, const std::string& key = {}) {
    GameObject* block = Box(content, name, {0, 0, ListWidth, height});
    // Clear, but it takes the pointer: a drag that starts anywhere on the block scrolls the list.
    Picture(*block, "white", true)->color = {1, 1, 1, 0};
    Picture(*Box(*block, "Icon", {10, 5, 70, 70}), icon);
    platform::ui::Text* label = Label(*block, "Title", {95, 0, ListWidth - 110, 80}, 48, Ink, key);
    label->alignment = platform::ui::TextAnchor::MiddleLeft;
    if (title)
        *title = label;
    block->SetActive(false);
    return block;
}

// One row: the picture, label and description, the multiplier, and the buy button with its price and the
// currency mark; the info button in the picture's corner.
BakeryItemButtonRef* Row(GameObject& block, const std::string& name, int index) {
    // Rows are 170 high with a gap of 10 and start below the title: row 0 is at 90, row 1 at 270,
    // row 2 at 450. The block heights computed below use the same step, so change both together.
    GameObject* object = Box(block, name, {0, TitleHeight + index * (RowHeight + 10), ListWidth, RowHeight});
    Picture(*object, "panel_small", true);
    auto* row = object->AddComponent<BakeryItemButtonRef>();
    GameObject* icon = Box(*object, "Icon", {20, 15, 140, 140});
    row->icon = Picture(*icon, "");
    row->collectableSpawnZone = icon;
    row->infoButton = AddButton(*Box(*object, "Info", {130, 10, 48, 48}), "hint", 0);
    row->label = Label(*object, "Label", {190, 10, 420, 60}, 40);
    row->label->alignment = platform::ui::TextAnchor::MiddleLeft;
    row->description = Label(*object, "Description", {190, 70, 420, 90}, 30);
    row->description->alignment = platform::ui::TextAnchor::MiddleLeft;
    row->multiplier = Label(*object, "Multiplier", {90, 110, 80, 50}, 34);
    // Lies where the buy button is, so it starts hidden; the two are meant to be shown in turn.
    row->upgradedLabel = Label(*object, "Upgraded", {630, 45, 250, 80}, 36);
    row->upgradedLabel->GetGameObject().SetActive(false);
    GameObject* buy = Box(*object, "Buy", {630, 40, 250, 90});
    row->buyButton = AddButton(*buy, "button", 0);
    GameObject* coin = Box(*buy, "Coin", {15, 15, 60, 60});
    Picture(*coin, "coin");
    row->coinImageObj = coin;
    // The emerald mark has the same place as the coin mark and both start visible, so whoever
    // fills the row has to hide the one that does not match the currency.
    GameObject* gem = Box(*buy, "Emerald", {15, 15, 60, 60});
    Picture(*gem, "gem");
    row->emeraldImageObj = gem;
    row->price = Label(*buy, "Price", {80, 0, 160, 90}, 40, White);
    return row;
}

} // namespace

// Call this once per scene: each call appends a further set of blocks and rows to the lists
// without clearing them. The rows are added in the order of the settings, so a row's index in the
// view record is also its index in settings.upgrades or settings.shopItems.
void BuildBakeryShopBlocks(platform::Scene& scene, BakeryShopFeature& bakeryShop) {
    GameObject* resources = scene.Find("Resources");
    auto* shop = resources ? resources->GetComponent<Shop::Logic::ShopFeature>() : nullptr;
    Shop::Views::ShopViewRefs* window = shop ? shop->shopView.Get() : nullptr;
    GameObject* content = window && window->shopScroll ? window->shopScroll->content.Get() : nullptr;
    auto* scroll = content ? content->GetComponent<Shop::Views::ScrollShopRefs>() : nullptr;
    // Any missing link in the chain above ends here as a null scroll. Leaving before the root is
    // created keeps the feature's view references untouched, and past this point window and
    // content are known to exist.
    if (!scroll) {
        platform::Log::Error("The bakery shop found no shop window; its blocks are left out");
        return;
    }
    GameObject* root = scene.CreateRoot("BakeryShop");
    auto* view = root->AddComponent<BakeryShopViewRefs>();
    bakeryShop.viewRefs = view;
    const BakeryShopSettings& settings = bakeryShop.settings;

    // The next menu, with the new recipes it brings.
    GameObject* menu = Block(*content, "BakeryMenuBlock", TitleHeight + 260, "bread", nullptr, "bakery_shop_menu");
    auto* upgrade = menu->AddComponent<MenuUpgradeViewRefs>();
    // The offer is 250 high in a block that leaves 260 below the title, which gives the same gap
    // of 10 as under a row.
    GameObject* offer = Box(*menu, "Offer", {0, TitleHeight, ListWidth, 250});
    Picture(*offer, "panel_small", true);
    upgrade->upgradeMenuObject = offer;
    upgrade->icon = Picture(*Box(*offer, "Icon", {20, 25, 200, 200}), "");
    upgrade->upgradeToMenuLabel = Label(*offer, "UpgradeToMenu", {240, 20, 380, 70}, 44);
    upgrade->addsNewDishesLabel = Label(*offer, "AddsNewDishes", {240, 95, 380, 60}, 32);
    Common::MyButton* recipes = AddButton(*Box(*offer, "NewRecipes", {300, 165, 260, 70}), "button_blue", 30);
    if (platform::ui::Text* caption = Caption(recipes->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "bakery_shop_new_recipes";
    view->showNewMenuRecipesButton = recipes;
    GameObject* buy = Box(*offer, "Buy", {630, 70, 250, 110});
    upgrade->buyButton = AddButton(*buy, "button", 0);
    view->buyMenuBtnCanvas = RaisableCanvas(*buy);
    // The shop window's record gets the button too, as the place the tutorial points at.
    window->tutorialPointUpgradeBuy = buy;
    GameObject* coin = Box(*buy, "Coin", {15, 25, 60, 60});
    Picture(*coin, "coin");
    upgrade->coinImage = coin;
    upgrade->price = Label(*buy, "Price", {80, 0, 160, 110}, 44, White);
    upgrade->upgradeLabel = Label(*offer, "Upgrade", {630, 10, 250, 56}, 32);
    bakeryShop.menuUpgradeViewRefs = upgrade;
    scroll->_bakeryShopObjects.emplace_back(menu);

    platform::ui::Text* title = nullptr;
    GameObject* upgrades =
        Block(*content, "BakeryUpgradesBlock",
              TitleHeight + static_cast<float>(settings.upgrades.size()) * (RowHeight + 10), "star", &title);
    // Kept at once, because the dragons block below writes its own label into the same variable.
    view->bakeryEventUpgradesLabel = title;
    for (size_t i = 0; i < settings.upgrades.size(); ++i) {
        BakeryItemButtonRef* row = Row(*upgrades, "Row" + std::to_string(i), static_cast<int>(i));
        view->upgradeButtons.emplace_back(row);
        // The stove's row is found by item type and not by position, so the upgrade rows can be
        // reordered in the settings. Without a stove row the canvas and the tutorial point stay
        // unset; with several, the last one is used.
        if (settings.upgrades[i].itemData.type == Items::Data::EnumItemType::Stove && row->buyButton) {
            view->buyStoveBtnCanvas = RaisableCanvas(row->buyButton->GetGameObject());
            window->tutorialPointBakeryBuyStove = &row->buyButton->GetGameObject();
        }
    }
    scroll->_bakeryShopObjects.emplace_back(upgrades);

    GameObject* dragons = Block(*content, "BakeryDragonsBlock",
                                TitleHeight + static_cast<float>(settings.shopItems.size()) * (RowHeight + 10),
                                "item_dragonfire_1", &title);
    view->buyDragonsLabel = title;
    for (size_t i = 0; i < settings.shopItems.size(); ++i)
        view->itemButtons.emplace_back(Row(*dragons, "Row" + std::to_string(i), static_cast<int>(i)));
    scroll->_bakeryShopObjects.emplace_back(dragons);

    GameObject* dough =
        Block(*content, "BakeryDoughBlock", TitleHeight + 3 * (RowHeight + 10), "bread", nullptr, "bakery_shop_dough");
    // The number of packs is fixed at three, matching the height given to the block: 90 + 3 * 180
    // = 630.
    for (int k = 0; k < 3; ++k) {
        BakeryItemButtonRef* row = Row(*dough, "Pack" + std::to_string(k), k);
        // A pack row shows only its picture, label and price, so the other widgets that Row makes
        // are switched off.
        if (row->infoButton)
            row->infoButton->GetGameObject().SetActive(false);
        row->description->GetGameObject().SetActive(false);
        row->multiplier->GetGameObject().SetActive(false);
        view->doughButtons.emplace_back(row);
    }
    scroll->_bakeryShopObjects.emplace_back(dough);

    // The elf, shown from the fourth menu while the event runs.
    GameObject* elfBlock =
        Block(*content, "BakeryElfBlock", TitleHeight + RowHeight, "star", nullptr, "bakery_shop_elf");
    auto* elf = elfBlock->AddComponent<BakeryShopBuyBakerViewRefs>();
    GameObject* elfOffer = Box(*elfBlock, "Offer", {0, TitleHeight, ListWidth, RowHeight});
    Picture(*elfOffer, "panel_small", true);
    GameObject* elfIcon = Box(*elfOffer, "Icon", {20, 15, 140, 140});
    Picture(*elfIcon, "item_bakeryelf_1");
    elf->bakerSpawnPoint = elfIcon;
    elf->descriptionLabel = Label(*elfOffer, "Description", {190, 15, 420, 140}, 32);
    GameObject* elfBuy = Box(*elfOffer, "Buy", {630, 40, 250, 90});
    elf->buyButton = AddButton(*elfBuy, "button", 0);
    GameObject* elfGem = Box(*elfBuy, "Emerald", {15, 15, 60, 60});
    Picture(*elfGem, "gem");
    elf->currencyDisplay = elfGem;
    elf->buyPrice = Label(*elfBuy, "Price", {80, 0, 160, 90}, 40, White);
    // Only the offer is listed, so hiding the listed objects leaves the block's title in place.
    elf->gameObjectsForDisplayPurchase.emplace_back(elfOffer);
    view->bakerBuyView = elf;
    scroll->_bakeryShopObjects.emplace_back(elfBlock);

    // Runs after the last block is added, since it copies the list as it stands; a block appended
    // later would be missing from the view record.
    for (const auto& object : scroll->_bakeryShopObjects)
        view->blocks.emplace_back(object);
}

} // namespace Bakery
