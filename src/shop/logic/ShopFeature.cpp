/*
 * Forwards shop requests as events and answers small lookups from the settings and the injected
 * interfaces. Callers leave a request in the facade's fields or raise an event, and other shop
 * logic picks it up. The offers' configuration is the part built for other threads: it is swapped
 * atomically and announced on the main thread.
 */
#include "shop/logic/ShopFeature.h"

#include "shop/views/ConvertCoinsToEmeraldsViewRefs.h"
#include "shop/views/EmeraldsViewRefs.h"
#include "shop/views/MoneyViewRefs.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "common/EnumNames.h"
#include "items/logic/ItemsFeature.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ThreadPool.h"

#include <utility>

namespace Shop::Logic {

ShopFeature::ShopFeature() = default;
ShopFeature::~ShopFeature() = default;

bool ShopFeature::OpenShop(Data::EnumShopPart part) {
    const Items::Logic::ItemsFeature* items = _board.Get();
    // Only the Bakery board is gated; on other boards, or with no board feature, the request goes
    // through.
    if (items && items->field == Items::Data::EnumField::Bakery && !IsBoardShopOpen(items->field))
        return false;
    // Listeners run before the request is stored, so they still see the previous shopPartToOpen,
    // and a value they write there is replaced.
    OnShopPartOpened.Invoke(part);
    shopPartToOpen = part;
    return true;
}

bool ShopFeature::IsBoardShopOpen(Items::Data::EnumField field) const {
    const IBoardShopGate* gate = _boardShopGate.Get();
    return gate && gate->IsShopOpenOn(field);
}

bool ShopFeature::BoardShopHasMarker(Items::Data::EnumField field) const {
    const IBoardShopGate* gate = _boardShopGate.Get();
    return gate && gate->HasMarkerOn(field);
}

void ShopFeature::SetSpecialOffersConfig(std::shared_ptr<const OffersConfig> config) {
    // A null configuration becomes an empty list, so readers can go through the stored set without
    // a null check.
    if (!config)
        config = std::make_shared<const OffersConfig>();
    // Stored before the event is posted, so listeners find this set or a newer one.
    _specialOffersConfig.store(std::move(config));
    // Heard on the main thread, where every reader of the offers runs.
    GetEngine().MainThread().Post([self = platform::Ref<ShopFeature>(this)] {
        // The facade may be destroyed before the posted call runs; the reference then gives null
        // and nothing is raised.
        if (ShopFeature* shop = self.Get())
            shop->OnSpecialOffersConfigSet.Invoke();
    });
}

std::string ShopFeature::GetCurrencySprite(Data::EnumCurrencyType type) const {
    const auto found = settings.currencySprites.find(type);
    if (found != settings.currencySprites.end())
        return found->second;
    platform::Log::Error(
        "Cant Find Currency of Type: " + std::string(Extensions::EnumName(type)) + "; the icon is left empty", this);
    return {};
}

void ShopFeature::BuySpecialOffer(const OfferPtr& data) {
    OnBuySpecialOfferCallback.Invoke(data);
}

const std::vector<int32_t>& ShopFeature::AmountsForDoubleTapped(Data::EnumCurrencyType type) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<int32_t> none;
    if (type == Data::EnumCurrencyType::Coins)
        return settings.moneyForCoinsDoubleTapped;
    if (type == Data::EnumCurrencyType::Emeralds)
        return settings.emeraldsForDoubleTapped;
    return none;
}

void ShopFeature::RebuildSpecialOffers() {
    OnSpecialOffersRebuildRequest.Invoke();
}

bool ShopFeature::ShowOfferOnStart() {
    IStartOffer* offers = _missing.Find(_startOffer, "ShowOfferOnStart", "IStartOffer", this);
    return offers && offers->ShowSpecialOffersOnGameStart();
}

} // namespace Shop::Logic
