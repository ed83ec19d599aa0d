// The owned count of one golden tool. The feature's list and its lookup by tool share these records.
#pragma once

#include "wallet/golden-tools/EnumTool.h"

#include <cstdint>

namespace GoldenTools::Data {

struct ToolData {
    EnumTool tool = EnumTool::None;
    int32_t amount = 0;

    template <class V> void Fields(V& v) {
        v("tool", tool);
        v("amount", amount);
    }
};

} // namespace GoldenTools::Data
