// One offer tile of the shop window, shared by every block of the list: what it gives, its picture, its
// price layouts (for emeralds, an ad, coins, real money, free, sold out, on cooldown) with their price and
// discount texts, the red point, the info button and the buy button. The tile's own logic fills it; `data`
// is the flash sale, deal or power-up it shows, `goodsAmount` the currency a pack tile sells and
// `costInEmeralds` the emerald price of a coin pack tile.
#pragma once

#include "shop/data/FlashSaleOfferData.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Shop::Views {

class ShopOfferRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> infoBtn;
    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<platform::ui::Image> spriteImage;
    platform::Ref<platform::GameObject> pointObj;
    platform::Ref<platform::GameObject> forEmeraldsObj;
    platform::Ref<platform::GameObject> forAdObj;
    platform::Ref<platform::GameObject> forCoinsObj;
    platform::Ref<platform::GameObject> forRealMoneyObj;
    platform::Ref<platform::GameObject> forFreeObj;
    platform::Ref<platform::GameObject> soldObj;
    platform::Ref<platform::GameObject> onCooldownObj;
    platform::Ref<platform::GameObject> coinsDiscount;
    platform::Ref<platform::GameObject> emeraldsDiscount;
    platform::Ref<platform::ui::Text> coinsDiscountText;
    platform::Ref<platform::ui::Text> emeraldsDiscountText;
    platform::Ref<platform::ui::Text> realMoneyText;
    platform::Ref<platform::ui::Text> emeraldsText;
    platform::Ref<platform::ui::Text> coinsText;
    platform::Ref<platform::ui::Button> getBtn;
    // Where the bought goods start their fly-to-counter effect.
    platform::Ref<platform::GameObject> collectableSpawnZone;
    Data::FlashSaleOfferData data;
    int32_t goodsAmount = 0;
    int32_t costInEmeralds = 0;
};

} // namespace Shop::Views
