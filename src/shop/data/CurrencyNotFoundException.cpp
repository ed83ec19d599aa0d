/*
 * Puts the currency's name into the message when the error is built, so what() carries it.
 */
#include "shop/data/CurrencyNotFoundException.h"

#include "items/data/EnumText.h"

namespace Common::Exceptions {

CurrencyNotFoundException::CurrencyNotFoundException(Shop::Data::EnumCurrencyType currency)
    : std::runtime_error("Cant Find Currency of Type: " + Items::Data::EnumText(currency)) {}

} // namespace Common::Exceptions
