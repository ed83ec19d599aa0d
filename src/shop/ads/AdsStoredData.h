// The show records of the advertisements, one per (type, placement) pair.
#pragma once

#include "shop/ads/AdData.h"

#include <memory>
#include <vector>

namespace Ads::Data {

struct AdsStoredData {
    std::vector<std::shared_ptr<AdData>> datas;

    template <class V> void Fields(V& v) { v("datas", datas); }
};

} // namespace Ads::Data
