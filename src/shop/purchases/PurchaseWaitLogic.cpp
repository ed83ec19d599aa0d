/*
 * Ties the wait hooks to the purchase events from waking until destruction.
 */
#include "shop/purchases/PurchaseWaitLogic.h"

namespace Purchases::Logic {

void PurchaseWaitLogic::OnAwake() {
    // Without the facade nothing is subscribed, and the connections stay in their default state.
    if (!_purchases)
        return;
    _onStart = _purchases->OnStartBuyProduct.Subscribe([this](Data::EnumProduct type) { ShowWait(type); });
    // Success and failure both end the wait, whichever product they name.
    _onBought = _purchases->OnProductBought.Subscribe([this](Data::EnumProduct, const Data::Product&) { HideWait(); });
    _onFailed = _purchases->OnPurchaseFailed.Subscribe([this](Data::EnumProduct, const std::string&) { HideWait(); });
}

void PurchaseWaitLogic::OnDestroyed() {
    _onStart.Disconnect();
    _onBought.Disconnect();
    _onFailed.Disconnect();
}

} // namespace Purchases::Logic
