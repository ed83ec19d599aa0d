/*
 * Finds the engine's Screen through EngineService and checks new sizes before storing them.
 */
#include "platform/ui/Screen.h"

#include "platform/core/Log.h"
#include "platform/ui/EngineService.h"

#include <fmt/format.h>

namespace platform::ui {

Screen& Screen::Of(Engine& engine) {
    return EngineService<Screen>::Of(engine);
}

void Screen::SetSize(Vector2 size) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(size.x >= 1 && size.y >= 1)) {
        Log::Error(fmt::format("Screen size {}x{} refused", size.x, size.y));
        return;
    }
    _size = size;
}

} // namespace platform::ui
