/*
 * Helpers that hold no state of their own and work on the tiles, text and queue passed in. A row
 * is wired once with ListenToButtons; each drawing of a tile then starts with ClearMarks and goes
 * on with ShowPrice where there is a price.
 */
#include "events/xmas/shop/XmasShopTiles.h"

#include "common/TimeHelper.h"
#include "core/time/TimeFeature.h"
#include "shop/goods/ShopGoods.h"
#include "shop/logic/ShopFeature.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "views/TimeText.h"

#include "platform/core/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Xmas::ShopTiles {

using ::Shop::Goods::SetShown;
using ::Shop::Views::ShopOfferRefs;

void ListenToButtons(const std::vector<platform::Ref<ShopOfferRefs>>& tiles, const std::function<void(size_t)>& onGet,
                     const std::function<void(size_t)>& onInfo) {
    // A missing tile is skipped but keeps its number, so the index passed on still matches the
    // row. Each listener holds its own copy of the callback; whatever the callback refers to must
    // live as long as the button can be clicked.
    for (size_t i = 0; i < tiles.size(); ++i) {
        ShopOfferRefs* tile = tiles[i].Get();
        if (!tile)
            continue;
        if (tile->getBtn)
            tile->getBtn->onClick.AddListener([onGet, i] { onGet(i); });
        if (tile->infoBtn)
            tile->infoBtn->onClick.AddListener([onInfo, i] { onInfo(i); });
    }
}

void ClearMarks(ShopOfferRefs& tile, bool sold) {
    SetShown(tile.pointObj, false);
    SetShown(tile.soldObj, sold);
    SetShown(tile.forAdObj, false);
    SetShown(tile.forCoinsObj, false);
    SetShown(tile.forEmeraldsObj, false);
    SetShown(tile.forFreeObj, false);
    SetShown(tile.forRealMoneyObj, false);
    // Shown again here because the tile may have been drawn before with its picture hidden.
    if (tile.spriteImage)
        tile.spriteImage->GetGameObject().SetActive(true);
}

void ShowPrice(ShopOfferRefs& tile, bool inCoins, int32_t price) {
    // Only switches a mark on. Without ClearMarks first, a tile going from coins to emeralds would
    // show both marks.
    SetShown(inCoins ? tile.forCoinsObj : tile.forEmeraldsObj, true);
    if (platform::ui::Text* text = inCoins ? tile.coinsText.Get() : tile.emeraldsText.Get())
        text->text = std::to_string(price);
}

void ShowTimeToMidnight(platform::ui::Text* text, const ::Shop::Logic::ShopFeature* shop,
                        const Time::TimeFeature* time) {
    const ::Shop::Views::ShopViewRefs* shopView = shop ? shop->shopView.Get() : nullptr;
    if (!time || !text || !shopView || !shopView->view || !shopView->view->isActive)
        return;
    const int64_t now = time->nowUtc;
    // Both times are in ticks, so the difference is divided by TicksPerSecond: one minute before
    // midnight gives 60. The lower bound of 0 keeps a negative time off the screen.
    const int64_t left = std::max<int64_t>(0, Helpers::TimeHelper::NextDay00(now) - now);
    text->text = Common::TimeText::Format(static_cast<float>(left) / platform::TicksPerSecond, false);
}

void RunQueued(std::vector<std::function<void()>>& queue) {
    // The actions run from a local list, so one that queues another does not disturb the loop. The
    // clear gives the moved-from queue a known empty state before anything is added to it.
    std::vector<std::function<void()>> due = std::move(queue);
    queue.clear();
    for (const auto& action : due)
        action();
}

} // namespace Xmas::ShopTiles
