/*
 * Hands a feature to its listed logics when the engine wakes it.
 */
#include "framework/core/Feature.h"

#include "framework/core/Logic.h"

#include "platform/core/GameObject.h"

#include <stdexcept>
#include <string>

namespace framework {

void Feature::Awake() {
    for (size_t i = 0; i < featureLogics.size(); ++i) {
        Logic<void>* logic = featureLogics[i].Get();
        // Logics listed before the missing one are already initialized when this throws; the later
        // ones are not.
        if (!logic)
            throw std::runtime_error("Logic " + std::to_string(i) + " of " + ObjectName() + " is missing");
        logic->Initialize(*this);
    }
}

void Feature::ReFillLogics() {
    // Replaces the whole list, including any order set by hand.
    featureLogics.clear();
    for (Logic<void>* logic : GetGameObject().GetComponentsInChildren<Logic<void>>(true))
        featureLogics.emplace_back(logic);
}

} // namespace framework
