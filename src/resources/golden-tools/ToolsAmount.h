// An amount of one golden tool, as a price or a reward (value 3 of Axe reads 3-Axe).
#pragma once

#include "wallet/golden-tools/EnumTool.h"

#include <cstdint>
#include <string>

namespace GoldenTools::Data {

struct ToolsAmount {
    int32_t value = 0;
    EnumTool tool = EnumTool::None;

    ToolsAmount() = default;
    ToolsAmount(EnumTool tool_, int32_t value_) : value(value_), tool(tool_) {}
    // The field order, as records written before spell it.
    ToolsAmount(int32_t value_, EnumTool tool_) : value(value_), tool(tool_) {}

    // The same tool, value times the multiplier (a price is negated with -1).
    friend ToolsAmount operator*(int32_t multiplier, const ToolsAmount& amount) {
        return {amount.tool, amount.value * multiplier};
    }
    bool operator==(const ToolsAmount&) const = default;
    // Only amounts of one tool compare; with different tools both answers are false.
    bool operator>=(const ToolsAmount& other) const { return tool == other.tool && value >= other.value; }
    bool operator<=(const ToolsAmount& other) const { return tool == other.tool && value <= other.value; }
    // "3-Axe".
    std::string ToString() const;

    template <class V> void Fields(V& v) {
        v("value", value);
        v("tool", tool);
    }
};

} // namespace GoldenTools::Data
