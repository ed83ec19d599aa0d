// The error of a lookup that did not find the currency it was asked for: "Cant Find Currency of Type: " and
// the currency's member name.
#pragma once

#include "wallet/currency/EnumCurrencyType.h"

#include <stdexcept>

namespace Common::Exceptions {

class CurrencyNotFoundException : public std::runtime_error {
public:
    explicit CurrencyNotFoundException(Shop::Data::EnumCurrencyType currency);
};

} // namespace Common::Exceptions
