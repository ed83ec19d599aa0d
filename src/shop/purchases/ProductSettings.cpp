/*
 * Formats a catalogue entry as one line of text, with both enums as their numbers, so
 * EmeraldsPack10 reads "Product: 6".
 */
#include "shop/purchases/ProductSettings.h"

#include <fmt/format.h>

namespace Purchases::Settings {

std::string ProductSettings::ToString() const {
    return fmt::format("Product: {0}, Type: {1}, Key: {2}, KeyAppStore: {3}, KeyGooglePlay: {4}, Cost: {5}$, Cost "
                       "Rounded: {6}$",
                       static_cast<int>(product), static_cast<int>(type), key, keyAppStore, keyGooglePlay, costUSD,
                       costUsdRounded);
}

} // namespace Purchases::Settings
