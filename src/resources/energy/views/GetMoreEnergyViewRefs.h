// The get-more-energy window: its screen record, its lottery tile, its special offer's holder, its two energy
// tiles and the button that offers the subscription.
#pragma once

#include "platform/ui/Button.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Views {
class ViewRefs;
}
namespace Lottery {
class LotteryOfferRefs;
}

namespace Energy::Views {

class GetMoreEnergyOfferRefs;
class SpecialOfferHolderRefs;

class GetMoreEnergyViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<Lottery::LotteryOfferRefs> lotteryOffer;
    platform::Ref<GetMoreEnergyOfferRefs> forAdOffer;
    platform::Ref<GetMoreEnergyOfferRefs> forEmeraldsOffer;
    // The running special offer placed in this window.
    platform::Ref<SpecialOfferHolderRefs> specialOffer;
    // Shown while the subscription is unlocked and not active; opens its window.
    platform::Ref<platform::ui::Button> subscriptionOffer;
};

} // namespace Energy::Views
