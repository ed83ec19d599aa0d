// Shows experience gains as pieces from the zone each gain came from, and raises the shown experience by
// every landed piece, with a sound on the first of every five.
#pragma once

#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/collectables/EnumCollectable.h"
#include "resources/experience/ExperienceFeature.h"

#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace Collectables {

class CollectExperienceLogic : public framework::SingleBehaviour {
public:
    CollectExperienceLogic();
    ~CollectExperienceLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnCollected(EnumCollectable type, int32_t amount);

    framework::Inject<CollectablesFeature> _collectables{this};
    framework::Inject<CollectablesCoreLogic> _core{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    int32_t _expSoundsPlayed = 0;
    framework::Connection _onExperienceChanged;
    framework::Connection _onCollected;
};

} // namespace Collectables
