// Shows energy gains as pieces: every applied energy transaction with a positive change either raises the
// shown energy at once (without animation) or starts an effect of that many points from the zone it came
// from; every landed piece raises the shown energy by its amount, with a sound. It hears each applied
// transaction once, also when several were applied in one frame.
#pragma once

#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/collectables/EnumCollectable.h"
#include "wallet/energy/EnergyFeature.h"

#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace Collectables {

class CollectEnergyLogic : public framework::SingleBehaviour {
public:
    CollectEnergyLogic();
    ~CollectEnergyLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnEnergyChanged(const Energy::Data::EnergyTransactionPtr& transaction);
    void OnCollected(EnumCollectable type, int32_t amount);

    framework::Inject<CollectablesFeature> _collectables{this};
    framework::Inject<CollectablesCoreLogic> _core{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    bool _isEnergySoundMulti = false;
    framework::Connection _onEnergyChanged;
    framework::Connection _onCollected;
};

} // namespace Collectables
