// When one screen was last shown and last hidden (local game-clock ticks).
#pragma once

#include "views/EnumView.h"

#include <cstdint>

namespace Analytics::Data {

struct ViewData {
    Views::Data::EnumView view = Views::Data::EnumView::None;
    int64_t lastShownTicks = 0;
    int64_t lastHiddenTicks = 0;

    template <class V> void Fields(V& v) {
        v("view", view);
        v("lastShownTicks", lastShownTicks);
        v("lastHiddenTicks", lastHiddenTicks);
    }
};

} // namespace Analytics::Data
