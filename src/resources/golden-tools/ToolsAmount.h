// An amount of one golden tool, as a price or a reward (value 3 of Axe reads 3-Axe).
#pragma once

#include "resources/golden-tools/EnumTool.h"

#include <cstdint>

namespace GoldenTools::Data {

struct ToolsAmount {
    int32_t value = 0;
    EnumTool tool = EnumTool::None;

    template <class V> void Fields(V& v) {
        v("value", value);
        v("tool", tool);
    }
};

} // namespace GoldenTools::Data
