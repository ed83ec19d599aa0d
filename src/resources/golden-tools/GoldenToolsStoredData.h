// The player's golden-tool counters.
#pragma once

#include "resources/golden-tools/ToolData.h"

#include <memory>
#include <vector>

namespace GoldenTools::Data {

// Holds the records by shared pointer, so a copied list still refers to the same counters.
struct GoldenToolsStoredData {
    std::vector<std::shared_ptr<ToolData>> tools;

    template <class V> void Fields(V& v) { v("tools", tools); }
};

} // namespace GoldenTools::Data
