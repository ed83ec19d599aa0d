/*
 * Fetches a record's store product on demand and reads the price data from it. The getters never
 * fetch, so a caller that needs a price runs ValidateProduct first.
 */
#include "shop/purchases/ProductLocalData.h"

#include "shop/purchases/PurchasesFeature.h"

#include <fmt/format.h>

namespace Purchases::Data {

void ProductLocalData::ValidateProduct(const PurchasesFeature& purchases) const {
    // A product once taken is kept and not looked up again. Without a controller the field stays
    // null, so a later call can still fill it.
    if (type == EnumProduct::None || product || !purchases.StoreController)
        return;
    // Allowed in a const method because the field is mutable. A null result leaves the record open
    // to another try.
    product = purchases.StoreController->WithId(purchases.ProductTypeToId(type));
}

std::string ProductLocalData::GetCurrencyCode() const {
    return product ? product->isoCurrencyCode : std::string();
}

double ProductLocalData::GetLocalizedPrice() const {
    return product ? product->localizedPrice : 0.0;
}

std::string ProductLocalData::GetLocalizedPriceString() const {
    return product ? product->localizedPriceString : std::string();
}

std::string ProductLocalData::ToString() const {
    return fmt::format("[bought:{0}, currencyCode: {1}, localizedPrice: {2}, localizedPriceString: {3}, type: {4}]",
                       bought, GetCurrencyCode(), GetLocalizedPrice(), GetLocalizedPriceString(),
                       static_cast<int>(type));
}

bool operator==(const ProductLocalData& a, const ProductLocalData& b) {
    // As text, two NaN prices compare equal, which == on doubles would deny.
    return a.bought == b.bought && a.GetCurrencyCode() == b.GetCurrencyCode() &&
           fmt::format("{}", a.GetLocalizedPrice()) == fmt::format("{}", b.GetLocalizedPrice()) &&
           a.GetLocalizedPriceString() == b.GetLocalizedPriceString() && a.type == b.type;
}

} // namespace Purchases::Data
