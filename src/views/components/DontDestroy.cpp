/*
 * Asks the engine, on waking, to keep this object across scene loads.
 */
#include "views/components/DontDestroy.h"

#include "platform/core/Engine.h"

namespace Common {

void DontDestroy::Awake() {
    GetEngine().DontDestroyOnLoad(&GetGameObject());
}

} // namespace Common
