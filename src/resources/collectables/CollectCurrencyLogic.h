// Shows coin and emerald gains as pieces: every completed animated transaction of coins or emeralds starts an
// effect carrying the whole gap between the balance and its shown copy (so gains applied without animation
// fly along with the next animated one; a spend leaves no gap), and every landed piece raises the shown copy
// by its amount, with a sound.
#pragma once

#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/collectables/EnumCollectable.h"

#include "shop/logic/ShopFeature.h"

#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace Collectables {

class CollectCurrencyLogic : public framework::SingleBehaviour {
public:
    CollectCurrencyLogic();
    ~CollectCurrencyLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnTransactionComplete(const Shop::Data::CurrencyTransactionPtr& transaction);
    void OnCollected(EnumCollectable type, int32_t amount);

    framework::Inject<CollectablesFeature> _collectables{this};
    framework::Inject<CollectablesCoreLogic> _core{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    int32_t _coinsSoundsPlayed = 0;
    bool _isEmeraldsSoundMulti = false;
    framework::Connection _onComplete;
    framework::Connection _onCollected;
};

} // namespace Collectables
