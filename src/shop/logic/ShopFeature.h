// The shop's one facade: the wallet (CurrencyWallet: balances with their shown copies, where the next fly
// effect starts, the running total of emeralds spent, the transactions), the requests to open the shop window
// at a part, the state of the daily deals, flash sales and special offers, the counters of what was bought,
// the settings and the scene references, with the shop's events. It forwards only; the window, the
// conversion, the offers and the wallet logic read and write its fields.
#pragma once

#include "wallet/currency/CurrencyTransaction.h"
#include "wallet/currency/EnumCurrencyType.h"
#include "shop/data/EnumShopPart.h"
#include "shop/data/EnumShopTab.h"
#include "shop/data/FlashSaleOfferData.h"
#include "shop/data/SpecialOfferCompleteData.h"
#include "shop/data/SpecialOfferData.h"
#include "shop/data/SpecialOfferPlacementData.h"
#include "shop/data/SpecialOfferSettings.h"
#include "shop/logic/IBoardShopGate.h"
#include "shop/logic/IStartOffer.h"
#include "items/logic/ItemsFeature.h"
#include "shop/settings/ShopSettings.h"

#include "wallet/currency/CurrencyWallet.h"

#include "framework/Event.h"
#include "framework/GuardedEvent.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}
namespace Shop::Views {
class ConvertCoinsToEmeraldsViewRefs;
class EmeraldsViewRefs;
class ExtendedShopRefs;
class MoneyViewRefs;
class OpenShopBtnRefs;
class ShopViewRefs;
} // namespace Shop::Views

namespace Shop::Logic {

class ShopFeature : public CurrencyWallet {
public:
    using OfferSettingsPtr = std::shared_ptr<Data::SpecialOfferSettings>;
    using OffersConfig = std::vector<OfferSettingsPtr>;
    using OfferPtr = std::shared_ptr<Data::SpecialOfferData>;
    using Offers = std::vector<OfferPtr>;

    // A special offer whose id contains it is the starter pack.
    static constexpr const char* SpecialOffersStarterId = "starter";

    ShopFeature();
    ~ShopFeature() override;

    Settings::ShopSettings settings;

    // --- scene references ---
    platform::Ref<Views::MoneyViewRefs> moneyView;
    platform::Ref<Views::EmeraldsViewRefs> emeraldsView;
    platform::Ref<Views::ShopViewRefs> shopView;
    // The HUD buttons that open the shop, each tagged with the board whose HUD carries it.
    std::vector<platform::Ref<Views::OpenShopBtnRefs>> openShopBtns;
    platform::Ref<Views::ConvertCoinsToEmeraldsViewRefs> convertCoinsToEmeraldsView;
    // The extended shop of every flash-sale offer.
    platform::Ref<Views::ExtendedShopRefs> extendedShopView;

    // --- the shop window ---
    // The part the open window shows; None while closed. Any feature may set it to None to close the window.
    Data::EnumShopPart openedShopPart = Data::EnumShopPart::None;
    // A pending request to open the window at a part; None when there is none.
    Data::EnumShopPart shopPartToOpen = Data::EnumShopPart::None;
    // The shop may be opened (the player's level is above 0); set every frame by the window.
    bool isUnlocked = false;
    Data::EnumShopTab shopTab = Data::EnumShopTab::None;

    // --- daily deals and flash sales ---
    std::vector<Data::FlashSaleOfferData> flashSaleOffersDatas;
    int32_t flashSaleRefreshesCount = 0;
    int32_t flashSaleBoughtCount = 0;
    std::vector<Data::FlashSaleOfferData> dailyDealsOffersDatas;
    bool dailyDealsWatched = false;
    // Ticks of the next flash-sale renewal.
    int64_t NextFlashSalesUpdateTime = 0;

    // --- special offers ---
    // The A/B group that came with the remote offers.
    std::string specialOffersGroup;
    // Running offers; the array is replaced on every change, never edited, and may be null.
    std::shared_ptr<const Offers> activeSpecialOffers;
    OfferPtr lastNewSpecialOffer;
    std::vector<Data::SpecialOfferCompleteData> completeSpecialOffers;
    std::vector<Data::SpecialOfferPlacementData> placementsDatas;
    bool starterPackShown = false;
    OfferPtr waitingForSpecialOfferBought;
    // Every offer whose purchase was started and not yet granted or failed, at most one per product, so a
    // purchase started for another offer in the meantime does not cancel it.
    std::vector<OfferPtr> pendingSpecialOffersBought;
    OfferPtr lastBoughtSpecialOffer;
    int64_t lastShowOnStartSpecialOffersTicks = 0;

    // --- counters of what was bought ---
    // Emeralds of the emerald pack whose purchase was started last.
    int32_t lastEmeraldsOfferGoodsAmount = 0;
    int32_t boxesBoughtCount = 0;
    int32_t powerUpsBoughtCount = 0;
    // While true box tiles ignore taps; nothing sets it.
    bool transactionInProgress = false;

    // --- events ---
    framework::Event<Data::EnumShopPart> OnShopPartOpened;
    // Raised on the main thread after SetSpecialOffersConfig.
    framework::Event<> OnSpecialOffersConfigSet;
    framework::Event<const OfferPtr&> OnSpecialOfferStarted;
    framework::Event<const OfferPtr&> OnSpecialOfferComplete;
    framework::Event<const OfferPtr&> OnSpecialOfferBought;
    framework::Event<const Data::FlashSaleOfferData&> OnDailyDealDataChanged;
    framework::Event<const OfferPtr&> OnBuySpecialOfferCallback;
    framework::Event<> OnSpecialOffersRebuildRequest;
    // The special-offer cards were drawn again.
    framework::Event<> OnSpecialOffersRebuild;

    // --- operations ---
    // Asks the shop window to open at the part; false, changing nothing, on the Bakery board while its own
    // shop is locked (IBoardShopGate).
    bool OpenShop(Data::EnumShopPart part);
    // The configured special offers; may be called from any thread. The new set replaces the old one whole.
    void SetSpecialOffersConfig(std::shared_ptr<const OffersConfig> config);
    std::shared_ptr<const OffersConfig> specialOffersConfig() const { return _specialOffersConfig.load(); }
    // The sprite name of a currency's icon; a currency without one is logged and gets the empty name.
    std::string GetCurrencySprite(Data::EnumCurrencyType type) const;
    // Raises OnBuySpecialOfferCallback.
    void BuySpecialOffer(const OfferPtr& data);
    // Raises OnSpecialOffersRebuildRequest.
    void RebuildSpecialOffers();
    // The start-up queue's check: opens the special offer due at start and answers true; false when there is
    // none. Asked of the offers' logic (IStartOffer); without one there is nothing to show (logged once).
    bool ShowOfferOnStart();
    // The event board's shop may open there (false without one).
    bool IsBoardShopOpen(Items::Data::EnumField field) const;
    bool BoardShopHasMarker(Items::Data::EnumField field) const;

    // The settings' double-tap tables of coins and emeralds.
    const std::vector<int32_t>& AmountsForDoubleTapped(Data::EnumCurrencyType type) const override;

private:
    std::atomic<std::shared_ptr<const OffersConfig>> _specialOffersConfig{std::make_shared<const OffersConfig>()};
    framework::Inject<IBoardShopGate> _boardShopGate{this};
    framework::Inject<IStartOffer> _startOffer{this};
    // The board on screen, for the Bakery's shop lock.
    framework::Inject<Items::Logic::ItemsFeature> _board{this};
    framework::MissingImplementation _missing{"ShopFeature"};
};

} // namespace Shop::Logic
