// Keeps the subscription's state with the store and gives what buying it gives. After every store
// initialisation and every granted purchase the subscription is active exactly while its product is bought
// (the store ends a lapsed or cancelled one). A new purchase also starts a solitaire game at once (unless one
// runs) and fills energy up to the subscriber's maximum; in a new game a subscription already bought
// fills energy once at start. The developer command "cancel_subscription" switches it off until the next
// products update; it works only in developer mode.
#pragma once

#include "shop/purchases/EnumProduct.h"
#include "shop/purchases/Product.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/subscription/SubscriptionFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "wallet/energy/EnergyFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Subscription::Logic {

class SubscriptionCoreLogic : public framework::SingleBehaviour, public Purchases::IProductGrant {
public:
    SubscriptionCoreLogic();
    ~SubscriptionCoreLogic() override;

    void Subscribe();
    void ProductsUpdated();
    void ProductBought(Purchases::Data::EnumProduct product, const Purchases::Data::Product& storeProduct);
    void RestoreEnergyAtStartUpWithSubscription();
    // The subscription is paid out while it is not running and its product has its record.
    bool GrantsProduct(Purchases::Data::EnumProduct product) const override;
    bool CanGrantNow(Purchases::Data::EnumProduct product) const override;
    void ResetSolitaireTimer();
    // The console's handler: switches the subscription off in developer mode.
    std::string CancelSubscription(const std::string& args);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void FillEnergy(const char* id, Energy::Data::EnumEnergyChangeCategory category, bool withoutAnimation);

    framework::Inject<SubscriptionFeature> _subscription{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Solitaire::SolitaireFeature> _solitaire{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<framework::DevFeature> _dev{this};
    bool _energyRestoredAtStartUpWithSubscription = false;
    framework::Connection _onProductsUpdated;
    framework::Connection _onProductBought;
};

} // namespace Subscription::Logic
