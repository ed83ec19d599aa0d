/*
 * Adds two Christmas blocks to a shop list that must already be built. It finds the feature, the
 * shop window and the list's content by object name and component, and gives up with an error if
 * the feature or the list is not there. Small helpers make the labels, the tile rows and their
 * heights, and each block's widgets are kept in a refs component on the Xmas object. The feature
 * gets both refs before the logic component is added, so that step stays last.
 */
#include "events/xmas/views/XmasShopBuilder.h"

#include "events/xmas/XmasFeature.h"
#include "events/xmas/shop/XmasDailyDealsShopRefs.h"
#include "events/xmas/shop/XmasFlashSalesShopRefs.h"
#include "events/xmas/shop/XmasShopLogic.h"

#include "items/views/BoardWidgets.h"
#include "shop/ShopBuilder.h"
#include "shop/logic/ShopFeature.h"
#include "shop/views/ScrollShopRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

#include <string>

namespace Xmas {

namespace {

using platform::GameObject;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color White{1, 1, 1, 1};
constexpr int TilesPerRow = 3;
constexpr float RowGap = 20;

platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Rect rect, float size,
                          platform::Color color = Ink) {
    GameObject* object = Items::Widgets::Box(parent, name, rect);
    platform::ui::Text* label = ::Views::ScreenWidgets::AddText(*object, size, color);
    // The text takes no touches itself, so the price lying on the refresh button does not get in
    // the button's way.
    label->raycastTarget = false;
    return label;
}

// Rows of three tiles under the block's title.
std::vector<platform::Ref<::Shop::Views::ShopOfferRefs>> Tiles(GameObject& block, int count, bool forRealMoney) {
    std::vector<platform::Ref<::Shop::Views::ShopOfferRefs>> tiles;
    // A row is made when its first tile needs it, and the later tiles find it by name. With six
    // tiles, 0 to 2 go into Row0 at 100, and 3 to 5 into Row1, one tile height and one gap lower.
    for (int i = 0; i < count; ++i) {
        const int line = i / TilesPerRow;
        const std::string rowName = "Row" + std::to_string(line);
        GameObject* row = block.Find(rowName);
        if (!row)
            row = ::Shop::BuildShopRow(block, rowName, 100 + line * (::Shop::ShopTileHeight + RowGap));
        tiles.emplace_back(
            ::Shop::BuildShopOfferTile(*row, i % TilesPerRow, "gift", "Tile" + std::to_string(i), forRealMoney, true));
    }
    return tiles;
}

float RowsHeight(int count) {
    // Rounds up to whole rows: 4 tiles give (4 + 2) / 3 = 2 rows, and 0 tiles give none. The last
    // row's gap is counted too.
    const int rows = (count + TilesPerRow - 1) / TilesPerRow;
    return rows * (::Shop::ShopTileHeight + RowGap);
}

} // namespace

void BuildXmasShop(platform::Scene& scene) {
    GameObject* xmasRoot = scene.Find("Xmas");
    GameObject* resources = scene.Find("Resources");
    auto* xmas = xmasRoot ? xmasRoot->GetComponent<XmasFeature>() : nullptr;
    auto* shop = resources ? resources->GetComponent<::Shop::Logic::ShopFeature>() : nullptr;
    ::Shop::Views::ShopViewRefs* view = shop ? shop->shopView.Get() : nullptr;
    GameObject* content = view && view->shopScroll ? view->shopScroll->GetGameObject().Find("Content") : nullptr;
    auto* scroll = content ? content->GetComponent<::Shop::Views::ScrollShopRefs>() : nullptr;
    // A scroll can only be found through the resources, the shop, its view and the content, so
    // these two checks cover the whole chain. Nothing has been built yet at this point.
    if (!xmas || !scroll) {
        platform::Log::Error("The Christmas shop has no shop window to stand in; it is left out");
        return;
    }

    // The flash sales: six tiles, then the refresh button.
    GameObject* flash =
        ::Shop::BuildShopBlock(*content, "XmasFlashSalesBlock", 100 + RowsHeight(6) + 130, "star", "xmas_flash_sales");
    auto* flashRefs = xmasRoot->AddComponent<XmasFlashSalesShopRefs>();
    flashRefs->timeLeftText = Label(*flash, "TimeLeft", {::Shop::ShopListWidth - 260, 0, 250, 80}, 40);
    flashRefs->xmasOffers = Tiles(*flash, 6, false);
    // The button starts right under the two rows; of the 130 the block reserves below them it
    // takes 110.
    GameObject* refresh = Items::Widgets::Box(*flash, "Refresh", {270, 100 + RowsHeight(6), 360, 110});
    flashRefs->refreshButton = ::Views::ScreenWidgets::AddButton(*refresh, "button", 0);
    Items::Widgets::Picture(*Items::Widgets::Box(*refresh, "Icon", {40, 20, 70, 70}), "gem");
    flashRefs->refreshPrice = Label(*refresh, "Cost", {120, 0, 220, 110}, 44, White);
    flashRefs->_scrollShopRefs = scroll;

    // The daily deals, one tile each; the real-money deal shows its store price.
    const int deals = static_cast<int>(std::min<size_t>(xmas->shopConfig.offers.size(), XmasFeature::DailyDealsCount));
    GameObject* dealsBlock =
        ::Shop::BuildShopBlock(*content, "XmasDailyDealsBlock", 100 + RowsHeight(deals), "gift", "xmas_daily_deals");
    auto* dealsRefs = xmasRoot->AddComponent<XmasDailyDealsShopRefs>();
    dealsRefs->timeLeftText = Label(*dealsBlock, "TimeLeft", {::Shop::ShopListWidth - 260, 0, 250, 80}, 40);
    dealsRefs->xmasOffers = Tiles(*dealsBlock, deals, true);

    // Both blocks start hidden, and the list keeps them among its Christmas objects.
    for (GameObject* block : {flash, dealsBlock}) {
        block->SetActive(false);
        scroll->_xmasShopObjects.emplace_back(block);
    }
    xmas->flashSalesShopRefs = flashRefs;
    xmas->dailyDealsShopRefs = dealsRefs;
    xmasRoot->AddComponent<XmasShopLogic>();
}

} // namespace Xmas
