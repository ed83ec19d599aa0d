// Brings the special offers of the remote configuration to the shop: once the cloud account's services are
// up it fetches the text under "offers" ("offers_dev" in developer mode, when set), reads it with the
// special offers' parser and hands the offers to the shop, which orders them on the main thread. Without a
// remote value the shop keeps the offers it loaded from the save.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Shop::Logic {

class RemoteSpecialOffersLogic : public framework::UpdateSystem {
public:
    static constexpr const char* OffersKey = "offers";
    static constexpr const char* OffersDevKey = "offers_dev";

    // Reads the text and hands its offers and group to the shop.
    void ApplyOffers(const std::string& text);

protected:
    void OnUpdate() override;

private:
    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
    bool _fetched = false;
};

} // namespace Shop::Logic
