// Says on screen what a purchase gave: every completed wallet change that a purchase pays into the wallet (an
// emerald or coin pack, a special offer, a deal, coins turned into emeralds) shows a drawn message ("You got
// 100 emeralds!") through the device's toast. Goods that go to the board's chest fly there from their tile
// and say so themselves (Shop::Goods::SendToMainChest).
#pragma once

#include "wallet/currency/CurrencyTransaction.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <optional>
#include <string>

namespace Shop::Views {

class PurchaseMessagesLogic : public framework::UpdateSystem {
public:
    // The message for a completed transaction, none when it is not a purchase's gain.
    static std::optional<std::string> MessageFor(const Data::CurrencyTransaction& transaction);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    // Everything happens in the transaction's event.
    void OnUpdate() override {}

private:
    framework::Inject<Logic::ShopFeature> _shop{this};
    framework::Connection _onTransactionComplete;
};

} // namespace Shop::Views
