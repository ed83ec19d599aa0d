#include "shop/ShopFeature.h"

namespace Shop {

bool ShopFeature::ShowOfferOnStart() {
    return false;
}

} // namespace Shop
