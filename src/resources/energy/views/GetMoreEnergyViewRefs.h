// The get-more-energy window: its screen record, its lottery tile and its two energy tiles.
#pragma once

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

class GetMoreEnergyViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<Lottery::LotteryOfferRefs> lotteryOffer;
    platform::Ref<GetMoreEnergyOfferRefs> forAdOffer;
    platform::Ref<GetMoreEnergyOfferRefs> forEmeraldsOffer;
};

} // namespace Energy::Views
