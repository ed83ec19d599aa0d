#include "services/pushes/GamePushesLogic.h"

#include "shop/data/SpecialOfferData.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Pushes {

void GamePushesLogic::OnUpdate() {
    if (!_pushes || !_shop || _pushes->starterPackShown)
        return;
    if (_shop->settings.specialOffersDisabled) {
        SetStarterPackShown();
        return;
    }
    if (_energy && _energy->energy == 0 && StarterPackRunning())
        SetStarterPackShown();
}

bool GamePushesLogic::StarterPackRunning() const {
    if (!_shop->activeSpecialOffers)
        return false;
    return std::any_of(_shop->activeSpecialOffers->begin(), _shop->activeSpecialOffers->end(),
                       [](const Shop::Logic::ShopFeature::OfferPtr& offer) {
                           return offer && offer->settings &&
                                  offer->settings->id.find(Shop::Logic::ShopFeature::SpecialOffersStarterId) !=
                                      std::string::npos;
                       });
}

void GamePushesLogic::SetStarterPackShown() {
    _pushes->starterPackShown = true;
    _shop->starterPackShown = true;
    platform::Log::Info("The starter pack has had its moment", this);
}

} // namespace Pushes
