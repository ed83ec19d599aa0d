// Anchors that keep the tutorial's hint graphics on their points of the shop window: each frame the hand and
// cover copy the world position of the stove upgrade, the menu upgrade or the subscription tile, wherever the
// shop list has moved it.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tutorial::Logic {

class HintBuyBakeryStoveAnchor : public framework::UpdateSystem {
public:
    platform::Ref<platform::GameObject> _cover;

protected:
    void OnUpdate() override;

private:
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
};

class HintBuyMenuAnchor : public framework::UpdateSystem {
public:
    platform::Ref<platform::GameObject> _hand;
    platform::Ref<platform::GameObject> _cover;

protected:
    void OnUpdate() override;

private:
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
};

class HintTabSubscriptionAnchor : public framework::UpdateSystem {
public:
    platform::Ref<platform::GameObject> _hand;
    platform::Ref<platform::GameObject> _cover;

protected:
    void OnUpdate() override;

private:
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
};

} // namespace Tutorial::Logic
