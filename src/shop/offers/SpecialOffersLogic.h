// The special offers: every frame the first eligible configured offer in priority order starts (one of the
// shop's tab and pop-up ends the pass; offers of the get-more-energy window and of the extended shop let it
// go on), the running offers count down and end, and every ended or bought offer is recorded. It also runs
// the purchase: a buy button hands an offer over, the offer waits for its product (the store is asked only
// once the save that holds it is on the disk, so a purchase the store completes after a restart is still
// granted), and the store's report of that product grants the offer's contents once.
//
// A purchase of one offer does not cancel the purchase of another one still pending with the store: each
// product has its own pending offer (saved with the shop), and a failure clears only the offer of the product
// that failed.
//
// Repeating offers run in windows of `repeatDays` days from their start; the window that holds "now" is found
// by arithmetic, however far the start lies in the past.
#pragma once

#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/IQuestsProgress.h"
#include "wallet/energy/EnergyFeature.h"
#include "wallet/experience/ExperienceWallet.h"
#include "items/tutorial/ITutorialState.h"
#include "views/ViewsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform::ui {
class Button;
}
namespace Shop::Views {
class SpecialOffersRefs;
} // namespace Shop::Views
namespace Items::Refs {
class ItemWithMultiplierRefs;
}

namespace Shop::Logic {

class SpecialOffersLogic : public framework::UpdateSystem, public Purchases::IProductGrant, public IStartOffer {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    SpecialOffersLogic();
    ~SpecialOffersLogic() override;

    // The start of the repeat window that lets `offer` run now, or none. `completeTicks` is the time of the
    // offer's completion record, none without one.
    static std::optional<int64_t> RepeatWindowStart(const Data::SpecialOfferSettings& offer, int64_t now,
                                                    std::optional<int64_t> completeTicks);

    bool StartSpecialOffer();
    bool ShowSpecialOffersOnGameStart() override;
    bool ShowSpecialOffers(const ShopFeature::OfferPtr& offer);
    void ShowSpecialOffersWithEnergyIfGetMoreEnergyViewClosed();
    void CalculateActiveSpecialOffers();
    void OrderSpecialOffersConfigByPriority();
    void SetActualOfferSettings();
    bool IsMaxSpecialOffersCountForPlacement(const Data::SpecialOfferSettings& offer,
                                             const Settings::SpecialOffersPlacementSettings& placement) const;
    void CalculateAndDrawSecondsLeft();
    void CompleteSpecialOffer(const ShopFeature::OfferPtr& offer, int64_t completeTicks);

    // --- the shop's cards ---
    // Draws the running shop offers on the cards, highest priority first, when the window shows the special
    // offers and what it shows has changed (or always, when forced).
    void DrawSpecialOffersAtShop(bool force);
    void DrawItemWithMultiplier(Items::Refs::ItemWithMultiplierRefs& refs,
                                const Items::Data::ItemTypeAndLevelPack& item);

    // --- purchase ---
    void BuyBtnClicked(Views::SpecialOffersRefs& view);
    void BuySpecialOfferCallback(const ShopFeature::OfferPtr& offer);
    const Purchases::Settings::ProductSettings* GetPurchaseSettings(const ShopFeature::OfferPtr& offer) const;
    void ProductBought(Purchases::Data::EnumProduct product);
    void PurchaseFailed(Purchases::Data::EnumProduct product, const std::string& error);
    // The starter packs and the special offer products, paid out while an offer waits for one of them.
    bool GrantsProduct(Purchases::Data::EnumProduct product) const override;
    bool CanGrantNow(Purchases::Data::EnumProduct product) const override;

    const std::vector<ShopFeature::OfferSettingsPtr>& OrderedOffers() const { return _orderedOffers; }
    bool ShowRoutineRunning() const { return _showRoutine.running; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    int64_t Now() const;
    // Asks the store for the waiting offer's product once its save is on the disk; gives it up when that save
    // does not get there in time.
    void BuyWhenSaved();
    // The offer that waits for this product (the one tapped last first), or none.
    ShopFeature::OfferPtr WaitingOfferOf(Purchases::Data::EnumProduct product) const;
    bool TryStart(const ShopFeature::OfferSettingsPtr& offer, ShopFeature::OfferPtr& firstStarted);
    void ReplaceActive(ShopFeature::Offers offers);
    void StartShowRoutine();
    void RunShowRoutine();
    void OnViewSetActive(::Views::Data::EnumView view, bool isActive);
    void Grant(const ShopFeature::OfferPtr& offer);
    void WireCards();
    void DrawOffer(Views::SpecialOffersRefs& card, const ShopFeature::OfferPtr& offer);
    ShopFeature::OfferSettingsPtr NewestSettings(const ShopFeature::OfferPtr& offer) const;
    void RefreshCountdowns();

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Quests::IQuestsProgress> _quests{this};
    framework::Inject<Experience::ExperienceWallet> _exp{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<::Views::ViewsFeature> _views{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    framework::Inject<framework::DevFeature> _dev{this};

    Data::EnumShopPart _openedShopPart = Data::EnumShopPart::None;
    std::shared_ptr<const ShopFeature::Offers> _activeSpecialOffers;
    int _language = -1;
    std::vector<platform::Rect> _itemsSources;
    std::vector<ShopFeature::OfferSettingsPtr> _orderedOffers;
    std::unordered_set<std::string> _activeSpecialOffersId;
    bool _needWaitShowStartOffer = true;
    static constexpr int FramesToWaitForSave = 120;
    Purchases::Data::EnumProduct _buyWhenSaved = Purchases::Data::EnumProduct::None;
    std::optional<int64_t> _saveCountAsked;
    int _framesWaitedForSave = 0;

    // The show routine, stepped once per frame: it waits for the store, then 0.3 s, then while the quests or
    // a dungeon window is up or a tutorial step runs, and queues the special-offers screen.
    struct ShowRoutine {
        bool running = false;
        bool storeReady = false;
        double waited = 0;
    } _showRoutine;

    framework::Connection _onProductBought;
    framework::Connection _onPurchaseFailed;
    framework::Connection _onConfigSet;
    framework::Connection _onOfferComplete;
    framework::Connection _onBuyCallback;
    framework::Connection _onViewSetActive;
    framework::Connection _onLoadingComplete;
    framework::Connection _onRebuildRequest;
    std::vector<std::pair<platform::Ref<platform::ui::Button>, int>> _buttonListeners;
};

} // namespace Shop::Logic
