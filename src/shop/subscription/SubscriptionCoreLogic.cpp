/*
 * Turns two events of the purchases facade into subscription state and rewards. ProductsUpdated
 * brings the active flag in line with the store, while ProductBought acts only when the flag is
 * off and adds the solitaire reset and the energy. Both pass through the start-up refill, which a
 * flag limits to one attempt. All energy given here goes through FillEnergy as a posted
 * transaction.
 */
#include "shop/subscription/SubscriptionCoreLogic.h"

#include "core/save/StoredData.h"
#include "wallet/energy/EnergyTransaction.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <memory>

namespace Subscription::Logic {

using Purchases::Data::EnumProduct;

SubscriptionCoreLogic::SubscriptionCoreLogic() = default;
SubscriptionCoreLogic::~SubscriptionCoreLogic() = default;

void SubscriptionCoreLogic::OnAwake() {
    if (_purchases) {
        // The facade is handed this object itself, so OnDestroyed has to take it back, just as it
        // drops the subscriptions and the console command whose lambdas hold `this`.
        _purchases->AddGrant(this);
        _onProductsUpdated = _purchases->OnProductsUpdated.Subscribe([this] { ProductsUpdated(); });
        _onProductBought = _purchases->OnProductBought.Subscribe(
            [this](EnumProduct product, const Purchases::Data::Product& storeProduct) {
                ProductBought(product, storeProduct);
            });
    }
    GetEngine().Console().Register("cancel_subscription", "Cancels active subscription",
                                   [this](const std::string& args) { return CancelSubscription(args); });
}

void SubscriptionCoreLogic::OnDestroyed() {
    if (_purchases)
        _purchases->RemoveGrant(this);
    _onProductsUpdated.Disconnect();
    _onProductBought.Disconnect();
    GetEngine().Console().Unregister("cancel_subscription");
}

std::string SubscriptionCoreLogic::CancelSubscription(const std::string&) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    if (_subscription)
        _subscription->SetIsActive(false);
    // The reply is the same whether or not a subscription was running.
    return "False";
}

bool SubscriptionCoreLogic::GrantsProduct(EnumProduct product) const {
    return product == EnumProduct::Subscription;
}

bool SubscriptionCoreLogic::CanGrantNow(EnumProduct product) const {
    // An active subscription is refused here because ProductBought ignores a purchase made while
    // the flag is on, which would then give no reward.
    if (product != EnumProduct::Subscription || !_subscription || _subscription->isActive || !_purchases)
        return false;
    const auto& records = _purchases->products;
    return std::any_of(records.begin(), records.end(), [](const Purchases::Data::ProductLocalData& record) {
        return record.type == EnumProduct::Subscription;
    });
}

void SubscriptionCoreLogic::Subscribe() {
    if (_subscription && !_subscription->isActive && _purchases && !_purchases->IsPurchaseInFlight())
        _purchases->BuyProduct(EnumProduct::Subscription);
}

void SubscriptionCoreLogic::ProductsUpdated() {
    if (!_subscription || !_purchases)
        return;
    _subscription->SetIsActive(_purchases->IsProductBought(EnumProduct::Subscription));
    RestoreEnergyAtStartUpWithSubscription();
}

void SubscriptionCoreLogic::ProductBought(EnumProduct product, const Purchases::Data::Product&) {
    if (product != EnumProduct::Subscription || !_subscription || !_purchases || _subscription->isActive)
        return;
    // The flag goes first: FillEnergy below measures against MaxEnergy, which has to be the
    // subscriber's maximum by then.
    _subscription->SetIsActive(_purchases->IsProductBought(EnumProduct::Subscription));
    RestoreEnergyAtStartUpWithSubscription();
    ResetSolitaireTimer();
    FillEnergy("subscription_bought", Energy::Data::EnumEnergyChangeCategory::SubscriptionBought, false);
}

void SubscriptionCoreLogic::RestoreEnergyAtStartUpWithSubscription() {
    if (!_saveAndLoad || !_saveAndLoad->isNewGame || _energyRestoredAtStartUpWithSubscription)
        return;
    // Set before the product is looked at, so the first call in a new game uses up the attempt
    // even if nothing was bought; a later purchase is rewarded by ProductBought instead.
    _energyRestoredAtStartUpWithSubscription = true;
    if (_purchases && _purchases->IsProductBought(EnumProduct::Subscription))
        FillEnergy("subscription_bought_at_startup",
                   Energy::Data::EnumEnergyChangeCategory::SubscriptionBoughtAtStartUp, true);
}

void SubscriptionCoreLogic::ResetSolitaireTimer() {
    // Moving the next start to the present ends the wait; a game in progress keeps its timer.
    if (_solitaire && !_solitaire->isGameInProgress && _time)
        _solitaire->NextAvailableTime = _time->nowUtc;
}

void SubscriptionCoreLogic::FillEnergy(const char* id, Energy::Data::EnumEnergyChangeCategory category,
                                       bool withoutAnimation) {
    if (!_energy)
        return;
    // With a maximum of 100 and 30 energy left, 70 is posted. At or above the maximum nothing is
    // posted, so a surplus is never taken away.
    const int32_t missing = _energy->MaxEnergy() - _energy->energy;
    if (missing <= 0)
        return;
    _energy->PostTransaction(
        std::make_shared<Energy::Data::EnergyTransaction>(id, category, missing, withoutAnimation));
}

} // namespace Subscription::Logic
