// A product as the store reports it with a purchase: its id and the store's price data and transaction.
// Empty (no id) when a purchase was granted without the store.
#pragma once

#include <string>
#include <utility>

namespace Purchases::Data {

struct Product {
    Product() = default;
    Product(std::string productId) : id(std::move(productId)) {}
    Product(std::string productId, double price, std::string currencyCode, std::string transaction)
        : id(std::move(productId)), localizedPrice(price), isoCurrencyCode(std::move(currencyCode)),
          transactionId(std::move(transaction)) {}

    std::string id;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string transactionId;
};

} // namespace Purchases::Data
