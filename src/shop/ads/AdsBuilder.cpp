#include "shop/ads/AdsBuilder.h"

#include "shop/ads/AdsFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Ads {

void BuildAds(platform::Scene& scene) {
    scene.CreateRoot("Ads")->AddComponent<AdsFeature>();
}

} // namespace Ads
