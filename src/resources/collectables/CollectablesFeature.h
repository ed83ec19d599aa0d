// The collect effect's facade: the event raised for every landed piece, the settings, the scene's
// destinations, the start zones and the count of pieces in flight. CollectablesCoreLogic makes and flies the
// pieces; the listeners start effects for the player's resources and apply the landed pieces to the shown
// copies of the balances.
#pragma once

#include "resources/collectables/CollectablesSettings.h"
#include "resources/collectables/EnumCollectable.h"

#include "framework/Event.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace platform {
class GameObject;
}

namespace Collectables {

class CollectableRefs;
class CollectablesCoreLogic;

class CollectablesFeature : public framework::SingleBehaviour {
public:
    // (kind, amount the piece carries), once per landed piece.
    framework::Event<EnumCollectable, int32_t> OnCollected;

    CollectablesSettings settings;
    std::vector<platform::Ref<CollectableRefs>> items;
    // The start zone when the caller gives none.
    platform::Ref<platform::GameObject> defaultSpawnZone;
    // Pieces started and not yet landed.
    int32_t activeCollectablesCount = 0;
    // True while pieces fly (updated once per frame).
    bool isCollecting = false;
    platform::Ref<CollectablesCoreLogic> core;
};

} // namespace Collectables
