// The flash sales: once per UTC day one candidate is drawn from each pack of the settings that suits the
// player's level; every offer sells twice (first for coins, then for emeralds) into the main board's chest.
// The first six fill the shop's row, all of them the extended shop (reached by the see-more button). The
// offers can be drawn again for emeralds at a price that climbs with each redraw of the day (the quests'
// refresh ladder, its last price repeating); with no ladder there is no redraw for sale.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "core/audio/AudioFeature.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/IQuestsProgress.h"
#include "wallet/experience/ExperienceWallet.h"
#include "views/ViewsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Shop::Views {
class ShopOfferRefs;
class ExtendedShopRefs;
} // namespace Shop::Views

namespace Shop::Logic {

class FlashSalesLogic : public framework::UpdateSystem {
public:
    static constexpr size_t RowTiles = 6;
    static constexpr int32_t FallbackPrice = 5000;

    FlashSalesLogic();
    ~FlashSalesLogic() override;

    // The candidates of a pack at a player level: levelStart <= level and (levelEnd 0 or level < levelEnd).
    static std::vector<Settings::FlashSalesOfferSettings> Candidates(const Settings::ShopSettings& settings,
                                                                     const std::string& packId, int32_t level);
    // The offer made of a candidate: its price row (or the fallback row) for the priced packs, 5000 coins
    // and 5000 emeralds for the others.
    static Data::FlashSaleOfferData MakeOffer(const Settings::ShopSettings& settings,
                                              const Settings::FlashSalesOfferSettings& candidate);
    // The redraw price after that many redraws; none when the ladder is empty.
    std::optional<int32_t> RefreshPrice() const;

    void GenerateFlashSales();
    void RefreshOffersData(bool force);
    void OfferClicked(Views::ShopOfferRefs& tile, bool fromExtendedShop);
    void TryRefreshFlashSale(bool fromExtendedShop);
    void OnTransactionComplete(const ShopFeature::TransactionPtr& transaction);
    void PlayerLevelUp();
    int32_t TotalOffersAmount() const { return _totalOffersAmount; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    int32_t PlayerLevel() const;
    void GenerateTotalOffersAmount();
    void DrawRow();
    void DrawExtendedShop();
    void FillOfferRefs(Views::ShopOfferRefs& tile, const Data::FlashSaleOfferData& offer);

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Experience::ExperienceWallet> _exp{this};
    framework::Inject<Quests::IQuestsProgress> _quests{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<::Views::ViewsFeature> _views{this};

    std::vector<std::string> _packIds;
    platform::Ref<Views::ShopOfferRefs> _clicked;
    bool _transactionWasFailed = false;
    int32_t _totalOffersAmount = 0;
    framework::Connection _onTransactionComplete;
    framework::Connection _onTransactionCreated;
    framework::Connection _onShopPartOpened;
    framework::Connection _onViewSetActive;
    framework::Connection _onLeveledUp;
};

} // namespace Shop::Logic
