/*
 * Writes value, hyphen, tool name, so -2 of Key reads -2-Key.
 */
#include "resources/golden-tools/ToolsAmount.h"

namespace GoldenTools::Data {

std::string ToolsAmount::ToString() const {
    return std::to_string(value) + "-" + std::string(Extensions::EnumName(tool));
}

} // namespace GoldenTools::Data
