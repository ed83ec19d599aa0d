// Currency symbols for showing store prices, looked up by ISO 4217 code in the game's own table of regions.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Common {

class PurchasesHelper {
public:
    // True and the symbol ("$" for "USD") when the code (matched exactly, upper case) is known, else false
    // and the empty text. Found symbols are remembered for the rest of the run.
    static bool TryGetCurrencySymbol(std::string_view isoCode, std::string& symbol);
    // The one way the game writes a store price: the currency's label, a blank and the amount with two
    // decimals ("€ 4.99"). None for an amount no store charges (not a finite number, not above 0, or above
    // MaximumPrice), which the caller replaces with a price it knows.
    static std::optional<std::string> FormatPrice(std::string_view label, double amount);
    static constexpr double MaximumPrice = 1e7;
};

} // namespace Common
