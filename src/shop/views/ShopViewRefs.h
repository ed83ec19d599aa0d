// The shop window's scene references: the screen's view record, the two tabs with their contents, buttons
// and scroll lists, the blocks of the shop list (where each part sits), the tiles of every block, the close
// button, and the cover over the special-offers tab button while that tab has nothing to show. The tiles
// are filled by their own logics; a block of the list none of whose tiles is shown is hidden.
#pragma once

#include "shop/views/BoxOfferRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopPartRefs.h"
#include "shop/views/SubscribeAtShopRefs.h"

#include "views/ViewRefs.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Energy::Views {
class GetMoreEnergyOfferRefs;
}
namespace Lottery {
class LotteryOfferRefs;
}

namespace Shop::Views {

// The shop list's gap between blocks and the room left under the last one.
constexpr float ShopListSpacing = 20.0f;
constexpr float ShopListBottomRoom = 200.0f;

// A block of the shop list with the tiles it holds.
struct ShopSectionRefs {
    platform::Ref<platform::GameObject> block;
    std::vector<platform::Ref<platform::GameObject>> tiles;
};

class ShopViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::GameObject> shopObj;
    platform::Ref<platform::GameObject> specialOffersObj;
    platform::Ref<platform::ui::Button> shopTabBtn;
    platform::Ref<platform::ui::Button> specialOffersTabBtn;
    platform::Ref<Common::MyScrollRect> specialOffersScroll;
    // The special-offer cards (objects whose `data` is the offer they show).
    std::vector<platform::Ref<platform::GameObject>> specialOffersViews;
    // The energy part's tiles, drawn by the lottery's and the get-more-energy window's logics.
    platform::Ref<Lottery::LotteryOfferRefs> lotteryOffer;
    platform::Ref<Energy::Views::GetMoreEnergyOfferRefs> energyForAdOffer;
    platform::Ref<Energy::Views::GetMoreEnergyOfferRefs> energyForEmeraldsOffer;
    std::vector<platform::Ref<ShopOfferRefs>> emeraldsOffers;
    std::vector<platform::Ref<ShopOfferRefs>> moneyOffers;
    std::vector<platform::Ref<BoxOfferRefs>> boxesOffers;
    // The second row of boxes, shown when there are more than three.
    platform::Ref<platform::GameObject> boxesOffersSecondLine;
    std::vector<platform::Ref<ShopOfferRefs>> powerUpsOffers;
    std::vector<platform::Ref<ShopOfferRefs>> dailyDealsOffers;
    platform::Ref<platform::ui::Text> dailyDealsTimeLeft;
    // The six tiles of the flash-sale row, its countdown, redraw button with its price, and see-more button.
    std::vector<platform::Ref<ShopOfferRefs>> flashSaleOffers;
    platform::Ref<platform::ui::Text> flashSaleTimeLeft;
    platform::Ref<platform::ui::Button> flashSaleRefreshBtn;
    platform::Ref<platform::ui::Text> flashSaleRefreshCostText;
    platform::Ref<platform::ui::Button> flashSalesSeeMoreButton;
    platform::Ref<SubscribeAtShopRefs> subscribeAtShop;
    platform::Ref<Common::MyScrollRect> shopScroll;
    std::vector<ShopPartRefs> shopParts;
    std::vector<ShopSectionRefs> sections;
    platform::Ref<platform::GameObject> coverObj;
    platform::Ref<platform::ui::Button> closeBtn;
    // Where the tutorial's hand and cover sit over the stove upgrade, the menu upgrade and the subscription
    // tile; they move with the list.
    platform::Ref<platform::GameObject> tutorialPointBakeryBuyStove;
    platform::Ref<platform::GameObject> tutorialPointUpgradeBuy;
    platform::Ref<platform::GameObject> tutorialPointSubscribe;
};

} // namespace Shop::Views
