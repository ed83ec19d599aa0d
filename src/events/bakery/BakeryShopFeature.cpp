/*
 * Loads the bakery shop's rows and texts through the shared reader for packaged settings.
 */
#include "events/bakery/BakeryShopFeature.h"

#include "platform/json/PackagedSettings.h"

namespace Bakery {

BakeryShopSettings BakeryShopSettings::FromPackage(const platform::PackagedData& package) {
    return platform::json::ReadPackagedSettings<BakeryShopSettings>(package, PackagedPath);
}

} // namespace Bakery
