// The table lists the currencies of the stores the game is sold in, by region, each with the symbol the
// region writes prices with. Several regions share a currency; the first one listed gives its symbol.
#include "common/PurchasesHelper.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace Common {

namespace {

struct RegionCurrency {
    std::string_view region;
    std::string_view isoCode;
    std::string_view symbol;
};

constexpr std::array<RegionCurrency, 40> Regions{{
    {"US", "USD", "$"},   {"DE", "EUR", "€"},   {"GB", "GBP", "£"},   {"JP", "JPY", "¥"},   {"KR", "KRW", "₩"},
    {"RU", "RUB", "₽"}, {"TR", "TRY", "₺"},   {"ID", "IDR", "Rp"},  {"BR", "BRL", "R$"},  {"IN", "INR", "₹"},
    {"CN", "CNY", "¥"},   {"PL", "PLN", "zł"},  {"UA", "UAH", "₴"},   {"CH", "CHF", "CHF"}, {"CA", "CAD", "$"},
    {"AU", "AUD", "$"},   {"NZ", "NZD", "$"},   {"MX", "MXN", "$"},   {"AR", "ARS", "$"},   {"CL", "CLP", "$"},
    {"CO", "COP", "$"},   {"PE", "PEN", "S/"},  {"SE", "SEK", "kr"},  {"NO", "NOK", "kr"},  {"DK", "DKK", "kr."},
    {"CZ", "CZK", "Kč"},  {"HU", "HUF", "Ft"},  {"RO", "RON", "lei"}, {"BG", "BGN", "лв."}, {"IL", "ILS", "₪"},
    {"TH", "THB", "฿"},   {"VN", "VND", "₫"},   {"PH", "PHP", "₱"},   {"MY", "MYR", "RM"},  {"SG", "SGD", "$"},
    {"HK", "HKD", "HK$"}, {"TW", "TWD", "NT$"}, {"ZA", "ZAR", "R"},   {"KZ", "KZT", "₸"},   {"NG", "NGN", "₦"},
}};

// Holds only codes already matched in Regions, so it cannot outgrow that table.
std::unordered_map<std::string, std::string>& IsoCodesDictionary() {
    static std::unordered_map<std::string, std::string> found;
    return found;
}

} // namespace

// isoCode must not view the text held in symbol, because symbol is cleared before the code is
// read. Clearing first leaves it empty on a miss.
bool PurchasesHelper::TryGetCurrencySymbol(std::string_view isoCode, std::string& symbol) {
    symbol.clear();
    auto& found = IsoCodesDictionary();
    if (auto it = found.find(std::string(isoCode)); it != found.end()) {
        symbol = it->second;
        return true;
    }
    // Only hits are stored, so an unknown code walks the whole table again on each call.
    for (const RegionCurrency& region : Regions) {
        if (region.isoCode == isoCode) {
            symbol = region.symbol;
            found.emplace(std::string(isoCode), symbol);
            break;
        }
    }
    // Every row carries a symbol, so an empty text here means that no row matched.
    return !symbol.empty();
}

std::optional<std::string> PurchasesHelper::FormatPrice(std::string_view label, double amount) {
    // NaN compares false with both bounds, so only the finite check keeps it out. The upper bound
    // also limits the length: 10000000.00 is 11 characters, well within the buffer.
    if (!std::isfinite(amount) || amount <= 0 || amount > MaximumPrice)
        return std::nullopt;
    char digits[32];
    // Rounds to two decimals: 4.999 is written as 5.00.
    std::snprintf(digits, sizeof digits, "%.2f", amount);
    // An empty label gives the bare amount, with no leading blank.
    std::string text(label);
    if (!text.empty())
        text += ' ';
    return text + digits;
}

} // namespace Common
