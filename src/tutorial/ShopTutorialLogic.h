// The shop hints: OpenShop (tap a HUD shop button), BuyBakeryMenu (buy the next bakery menu in the shop,
// which is scrolled to it) and BuyBakeryStove (upgrade the stove). Each hint screen opens in the frame its
// step type becomes current and closes in the frame it gives way; the hinted buttons are drawn above its
// cover meanwhile. A tap on a hinted button, or for the stove a new stove level on the bakery board,
// completes the step.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryShopFeature.h"
#include "items/logic/ItemsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"

#include <vector>

namespace Tutorial::Logic {

class ShopTutorialLogic : public framework::UpdateSystem {
public:
    // Passes of the menu hint's scroll, 0.1 s apart.
    static constexpr int ScrollPasses = 20;
    // The menu hint's scroll is still running.
    bool IsScrolling() const { return _scrolling; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void CompleteOpenShopStep();
    void CompleteBuyMenuStep();
    void SetOpenShopButtonsRaised(bool raised);
    void SetCanvasRaised(platform::ui::Canvas* canvas, bool raised);
    platform::ui::Canvas* BuyMenuCanvas() const;
    platform::ui::Canvas* BuyStoveCanvas() const;
    int32_t StoveLevel() const;
    platform::Routine ScrollCenterCall(Data::EnumTutorialStep step);

    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Bakery::BakeryShopFeature> _bakeryShop{this};
    framework::Inject<Bakery::BakeryFeature> _bakery{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};

    Data::EnumTutorialStep _step = Data::EnumTutorialStep::None;
    Data::EnumTutorialStepType _stepType = Data::EnumTutorialStepType::None;
    int32_t _stoveLevel = 0;
    bool _scrolling = false;
    struct Listener {
        // A reference: the shop's buttons may be destroyed before this logic when the scene unloads.
        platform::Ref<platform::ui::Button> button;
        int id = -1;
    };
    std::vector<Listener> _listeners;
};

} // namespace Tutorial::Logic
