// A product as the store reports it after a purchase: its store id.
#pragma once

#include <string>

namespace Purchases::Data {

struct Product {
    std::string id;
};

} // namespace Purchases::Data
