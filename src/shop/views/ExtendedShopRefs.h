// The extended shop (screen ExtendedShop): every flash-sale offer in a scrolling list of tiles made from the
// shop's tile template, with its own redraw button and price, and the holder of a special offer.
#pragma once

#include "shop/views/ShopOfferRefs.h"
#include "shop/views/SpecialOffersRefs.h"

#include "views/ViewRefs.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <functional>
#include <vector>

namespace Shop::Views {

class ExtendedShopRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    std::vector<platform::Ref<ShopOfferRefs>> shopOffers;
    platform::Ref<platform::GameObject> contentHandle;
    platform::Ref<platform::ui::Button> refreshButton;
    platform::Ref<platform::ui::Text> refreshCostLabel;
    platform::Ref<Common::MyScrollRect> scroll;
    // Makes one more tile under contentHandle (the shop's tile template).
    std::function<ShopOfferRefs*(platform::GameObject& content, int index)> offerRefsTemplate;
    // The holder of a special offer of the extended shop's placement.
    platform::Ref<SpecialOfferHolderRefs> specialOffer;
};

} // namespace Shop::Views
