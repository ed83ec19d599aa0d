/*
 * Passes the start-up offer check to the bound callback, answering false without one.
 */
#include "shop/ShopFeature.h"

namespace Shop {

bool ShopFeature::ShowOfferOnStart() {
    return ShowOfferOnStartCallback && ShowOfferOnStartCallback();
}

} // namespace Shop
