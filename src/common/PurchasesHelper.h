// Currency symbols for showing store prices, looked up by ISO 4217 code in the game's own table of regions.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace Common {

class PurchasesHelper {
public:
    // True and the symbol ("$" for "USD") when the code (matched exactly, upper case) is known, else false
    // and the empty text. Found symbols are remembered for the rest of the run.
    static bool TryGetCurrencySymbol(std::string_view isoCode, std::string& symbol);
};

} // namespace Common
