// One box tile of the shop window: the info button, the box's name and picture, its coin price, the buy
// button, where the bought box starts its flight, and three layouts of the box's content (three, four or five
// pictures). `data` holds the box and its coin price.
#pragma once

#include "shop/data/FlashSaleOfferData.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Shop::Views {

class BoxOfferRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> infoBtn;
    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<platform::ui::Image> spriteImage;
    platform::Ref<platform::ui::Text> coinsText;
    platform::Ref<platform::ui::Button> getBtn;
    platform::Ref<platform::GameObject> collectableSpawnZone;
    platform::Ref<platform::GameObject> threeItemsContentObj;
    platform::Ref<platform::GameObject> fourItemsContentObj;
    platform::Ref<platform::GameObject> fiveItemsContentObj;
    std::vector<platform::Ref<platform::ui::Image>> threeItemsContentImages;
    std::vector<platform::Ref<platform::ui::Image>> fourItemsContentImages;
    std::vector<platform::Ref<platform::ui::Image>> fiveItemsContentImages;
    Data::FlashSaleOfferData data;
};

} // namespace Shop::Views
