#include "tutorial/ShopHintAnchors.h"

#include "shop/views/ShopViewRefs.h"

#include "platform/ui/RectTransform.h"

#include <initializer_list>

namespace Tutorial::Logic {

namespace {

using platform::ui::RectTransform;

// The world position of the point, copied onto each follower; nothing while the shop window is not built.
void Follow(const platform::GameObject* point, std::initializer_list<platform::GameObject*> followers) {
    if (!point)
        return;
    const platform::Vector2 position = RectTransform::WorldPosition(*point);
    for (platform::GameObject* follower : followers)
        if (follower)
            RectTransform::SetWorldPosition(*follower, position);
}

const Shop::Views::ShopViewRefs* ShopView(const Shop::Logic::ShopFeature* shop) {
    return shop ? shop->shopView.Get() : nullptr;
}

} // namespace

void HintBuyBakeryStoveAnchor::OnUpdate() {
    if (const Shop::Views::ShopViewRefs* view = ShopView(_shop.Get()))
        Follow(view->tutorialPointBakeryBuyStove.Get(), {_cover.Get()});
}

void HintBuyMenuAnchor::OnUpdate() {
    if (const Shop::Views::ShopViewRefs* view = ShopView(_shop.Get()))
        Follow(view->tutorialPointUpgradeBuy.Get(), {_hand.Get(), _cover.Get()});
}

void HintTabSubscriptionAnchor::OnUpdate() {
    if (const Shop::Views::ShopViewRefs* view = ShopView(_shop.Get()))
        Follow(view->tutorialPointSubscribe.Get(), {_hand.Get(), _cover.Get()});
}

} // namespace Tutorial::Logic
