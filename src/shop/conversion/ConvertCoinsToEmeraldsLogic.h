// Offers to cover the missing coins of a failed coin spend with emeralds, 10 coins per emerald (a started ten
// costs a whole emerald). Accepted, the failed spend is completed as if it had succeeded, so its buyer grants
// what was bought, and 0.2 s later the player pays every coin held plus the emeralds. Without those emeralds
// the shop opens at the coin packs instead. Only a spend that is really short of coins is answered: one that
// the player could pay (nothing missing) opens nothing. The back key closes the pop-up without buying.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>

namespace Shop::Logic {

class ConvertCoinsToEmeraldsLogic : public framework::UpdateSystem {
public:
    static constexpr const char* TransactionId = "convert_coins_to_emeralds";
    static constexpr int32_t CoinsPerEmerald = 10;
    static constexpr float PayDelay = 0.2f;

    ConvertCoinsToEmeraldsLogic();
    ~ConvertCoinsToEmeraldsLogic() override;

    void ShowView(const ShopFeature::TransactionPtr& transaction);
    void HideView(bool transferToShop);
    void Convert();

    int32_t RequiredGems() const { return _requiredGems; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    framework::Inject<ShopFeature> _shop{this};
    ShopFeature::TransactionPtr _coinsTransaction;
    int32_t _requiredCoins = 0;
    int32_t _requiredGems = 0;
    framework::Connection _onTransactionFailed;
};

} // namespace Shop::Logic
