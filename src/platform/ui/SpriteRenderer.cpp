/*
 * Asks for the engine's PointerRouter on waking and keeps nothing of it.
 */
#include "platform/ui/SpriteRenderer.h"

#include "platform/input/PointerRouter.h"

namespace platform::ui {

void SpriteRenderer::Awake() {
    input::PointerRouter::Of(GetEngine());
}

} // namespace platform::ui
