// Anchors that keep the tutorial's hint graphics on their points of the shop window: each frame the hand and
// cover copy the world position of the stove upgrade, the menu upgrade or the subscription tile, wherever the
// shop list has moved it (worked out again only when a transform it depends on, the point's or a follower's
// chain, or the screen changed).
#pragma once

#include "shop/logic/ShopFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/TransformChainWatch.h"

namespace Tutorial::Logic {

class HintBuyBakeryStoveAnchor : public framework::UpdateSystem {
public:
    platform::Ref<platform::GameObject> _cover;

protected:
    void OnUpdate() override;

private:
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    platform::ui::TransformChainWatch _watch;
};

class HintBuyMenuAnchor : public framework::UpdateSystem {
public:
    platform::Ref<platform::GameObject> _hand;
    platform::Ref<platform::GameObject> _cover;

protected:
    void OnUpdate() override;

private:
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    platform::ui::TransformChainWatch _watch;
};

class HintTabSubscriptionAnchor : public framework::UpdateSystem {
public:
    platform::Ref<platform::GameObject> _hand;
    platform::Ref<platform::GameObject> _cover;

protected:
    void OnUpdate() override;

private:
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    platform::ui::TransformChainWatch _watch;
};

} // namespace Tutorial::Logic
