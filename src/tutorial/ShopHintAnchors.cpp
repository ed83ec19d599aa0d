#include "tutorial/ShopHintAnchors.h"

#include "shop/views/ShopViewRefs.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

#include <initializer_list>

namespace Tutorial::Logic {

namespace {

using platform::ui::RectTransform;

// The world position of the point, copied onto each follower; nothing while the shop window is not built, or
// while neither the point's chain nor a follower's nor the screen changed since the last copy.
void Follow(platform::ui::TransformChainWatch& watch, const platform::GameObject* point, platform::GameObject* first,
            platform::GameObject* second = nullptr) {
    if (!point)
        return;
    const platform::Vector2 screen = platform::ui::Screen::Of(point->GetEngine()).Size();
    if (!watch.Changed({point, first, second}, screen))
        return;
    const platform::Vector2 position = RectTransform::WorldPosition(*point);
    for (platform::GameObject* follower : {first, second})
        if (follower)
            RectTransform::SetWorldPosition(*follower, position);
    watch.Changed({point, first, second}, screen); // the followers as placed now
}

const Shop::Views::ShopViewRefs* ShopView(const Shop::Logic::ShopFeature* shop) {
    return shop ? shop->shopView.Get() : nullptr;
}

} // namespace

void HintBuyBakeryStoveAnchor::OnUpdate() {
    if (const Shop::Views::ShopViewRefs* view = ShopView(_shop.Get()))
        Follow(_watch, view->tutorialPointBakeryBuyStove.Get(), _cover.Get());
}

void HintBuyMenuAnchor::OnUpdate() {
    if (const Shop::Views::ShopViewRefs* view = ShopView(_shop.Get()))
        Follow(_watch, view->tutorialPointUpgradeBuy.Get(), _hand.Get(), _cover.Get());
}

void HintTabSubscriptionAnchor::OnUpdate() {
    if (const Shop::Views::ShopViewRefs* view = ShopView(_shop.Get()))
        Follow(_watch, view->tutorialPointSubscribe.Get(), _hand.Get(), _cover.Get());
}

} // namespace Tutorial::Logic
