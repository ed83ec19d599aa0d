// The merge tip of the Bakery board: a drop refused because the menu is too low opens a tip that asks for a
// menu upgrade; closing it opens the shop once the bakery's shop is unlocked (else it only closes). One tip
// per refused drop.
#pragma once

#include "events/bakery/BakeryShopFeature.h"

#include "items/logic/ItemsFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Text;
}
namespace Views {
class ViewRefs;
}

namespace Bakery::Views {

class BakeryMergeTipViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> viewRefs;
    platform::Ref<platform::ui::Text> text;
};

class BakeryMergeTipLogic : public framework::UpdateSystem {
public:
    platform::Ref<BakeryMergeTipViewRefs> mergeTipView;

    void CloseTipWindow();

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    framework::Inject<Items::Logic::ItemsFeature> _itemsFeature{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<BakeryShopFeature> _bakeryShop{this};
    Items::Logic::ItemsFeature::MatchResultPtr _result;
};

} // namespace Bakery::Views
