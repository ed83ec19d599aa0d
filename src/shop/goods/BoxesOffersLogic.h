// The box tiles of the shop window, bought for coins. What a box holds and costs is its generator content at
// the player's level; the tiles are drawn again when the visible coins, the level or the language change. A
// completed coin spend of the boxes' category puts the pending tile's box into the main board's chest and
// counts it; a spend that failed for lack of coins goes to the conversion, which completes this same
// transaction when the player converts. A box without a price or without content is not sold (logged).
#pragma once

#include "shop/logic/ShopFeature.h"

#include "core/localization/EnumLanguage.h"
#include "items/logic/ItemsFeature.h"
#include "wallet/experience/ExperienceWallet.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace Shop::Views {
class BoxOfferRefs;
class ShopOfferRefs;
}

namespace Shop::Logic {

class BoxesOffersLogic : public framework::UpdateSystem {
public:
    BoxesOffersLogic();
    ~BoxesOffersLogic() override;

    void BuyBtnClicked(Views::BoxOfferRefs& refs);
    void BuyOfferWhenTransactionComplete(const ShopFeature::TransactionPtr& transaction);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Redraw();

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Experience::ExperienceWallet> _exp{this};
    int32_t _moneyVisible = -1;
    Localization::Data::EnumLanguage _language = Localization::Data::EnumLanguage::None;
    platform::Ref<Views::BoxOfferRefs> _offer;
    int32_t _playerLevel = -1;
    framework::Connection _onTransactionComplete;
};

// The three power-up tiles, bought for emeralds: Splitter, Booster and Accelerator at level 1, at the
// settings' emerald prices. A completed emerald spend of the power-ups' category puts the item into the main
// board's chest and counts it.
class PowerUpsOffersLogic : public framework::UpdateSystem {
public:
    struct ItemsToBuyData {
        Items::Data::ItemTypeAndLevel Data;
        platform::Ref<platform::GameObject> CollectableSpawnZone;
    };

    PowerUpsOffersLogic();
    ~PowerUpsOffersLogic() override;

    void BuyBtnClicked(Views::ShopOfferRefs& refs);
    void OnTransactionComplete(const ShopFeature::TransactionPtr& transaction);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Redraw();

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    int32_t _moneyVisible = -1;
    Localization::Data::EnumLanguage _language = Localization::Data::EnumLanguage::None;
    bool _drawn = false;
    ItemsToBuyData _itemToBuy;
    framework::Connection _onTransactionComplete;
};

} // namespace Shop::Logic
