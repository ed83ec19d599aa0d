/*
 * Reports purchases and special offers through two independent classes. The first listens to the
 * purchase flow and sends a billing event for each step, plus the payment events once a product is
 * bought. The second compares the shop's state with the previous frame to report offers shown,
 * clicked and purchased. They meet over purchase content: ReportPurchase asks the analytics
 * feature what a product contained, and the second class answers such requests when the key
 * belongs to the pending offer.
 */
#include "services/analytics/PurchasesAnalyticsLogic.h"

#include "shop/data/SpecialOfferData.h"
#include "shop/purchases/ProductLocalData.h"
#include "shop/purchases/ProductSettings.h"

#include "common/EnumNames.h"

#include "platform/analytics/IAnalyticsService.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"

#include <charconv>

namespace Analytics {

namespace {

// Invariant: "." as the decimal mark, no grouping, shortest round trip.
std::string PriceText(double price) {
    // Prices go out as text, so 0.99 becomes "0.99". Should the conversion fail, the price is sent
    // as "0".
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, price);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Returns the first match, or null when the product has no settings. The pointer leads into the
// feature's own list, so use it at once and do not keep it across changes to that list.
const Purchases::Settings::ProductSettings* FindSettings(const Purchases::PurchasesFeature& purchases,
                                                         Purchases::Data::EnumProduct type) {
    for (const auto& settings : purchases.settings.productsSettingsList)
        if (settings.product == type)
            return &settings;
    return nullptr;
}

// The key of the product on the platform the game runs on: the store's own on a phone, the common one else.
std::string PurchaseKey(const Purchases::Settings::ProductSettings& settings, platform::RuntimePlatform platform) {
    // On Android an empty store key falls through to the common key, so the result is empty only
    // if that one is too.
    if (platform == platform::RuntimePlatform::Android && !settings.keyGooglePlay.empty())
        return settings.keyGooglePlay;
    return settings.key;
}

} // namespace

// The discount key wins when there is one. The same function serves the match against a purchase
// and the reported "offer_name", so both change together.
std::string OfferPurchaseKey(const Shop::Data::SpecialOfferSettings& offer) {
    return offer.purchaseKeyWithDiscount.empty() ? offer.purchaseKeyFullPrice : offer.purchaseKeyWithDiscount;
}

// --- purchases ---

void PurchasesAnalyticsLogic::OnAwake() {
    // Both features are needed, and the report methods rely on this test when they use them
    // unchecked.
    if (!_analytics || !_purchases)
        return;
    // OnProductBought is subscribed twice, here and for billing below. Each handler catches its
    // own standard exceptions, so a failure in one report does not take the other with it.
    _onBoughtReport = _purchases->OnProductBought.Subscribe(
        [this](Purchases::Data::EnumProduct type, const Purchases::Data::Product& product) {
            ReportPurchase(type, product);
        });
    // Starting has no outcome yet, so the result is the fixed text "success"; only a failure
    // carries a reason of its own.
    _onStart = _purchases->OnStartBuyProduct.Subscribe(
        [this](Purchases::Data::EnumProduct type) { ReportBilling(type, "start_purchase", "success"); });
    _onFailed =
        _purchases->OnPurchaseFailed.Subscribe([this](Purchases::Data::EnumProduct type, const std::string& reason) {
            ReportBilling(type, "purchase_failed", reason);
        });
    _onBoughtBilling = _purchases->OnProductBought.Subscribe(
        [this](Purchases::Data::EnumProduct type, const Purchases::Data::Product&) {
            ReportBilling(type, "purchase_success", "success");
        });
}

// All four lambdas hold a bare this. Any subscription added in OnAwake needs its own line here.
void PurchasesAnalyticsLogic::OnDestroyed() {
    _onBoughtReport.Disconnect();
    _onStart.Disconnect();
    _onFailed.Disconnect();
    _onBoughtBilling.Disconnect();
}

void PurchasesAnalyticsLogic::ReportBilling(Purchases::Data::EnumProduct type, const char* action,
                                            const std::string& result) {
    // The listener runs inside the purchase flow: nothing it does may reach it.
    try {
        platform::AnalyticsParameters parameters;
        const platform::RuntimePlatform platform = GetEngine().GetDevice().platform;
        // The id depends on the platform: the common key in the editor, the store key on Android.
        // On another platform, or for a product without settings, the event is sent without
        // "inapp_id".
        if (const auto* settings = FindSettings(*_purchases, type)) {
            if (platform == platform::RuntimePlatform::Editor)
                parameters.Add("inapp_id", settings->key);
            else if (platform == platform::RuntimePlatform::Android)
                parameters.Add("inapp_id", settings->keyGooglePlay);
        }
        parameters.Add("action", std::string(action)).Add("result", result);
        // The set is not used again, so it is moved; ReportPurchase passes its set unmoved because
        // two events may share it.
        _analytics->SendEvent("billing_action", std::move(parameters), true);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Analytics: billing_action was not reported: ") + error.what(), this);
    }
}

// Sends up to three reports for one purchase: "payment_succeed", then "first_purchase" with the
// same parameters if it is the first, then the attribution event. They are sent in turn within one
// try block, so a standard exception in one also skips those after it.
void PurchasesAnalyticsLogic::ReportPurchase(Purchases::Data::EnumProduct type,
                                             const Purchases::Data::Product& product) {
    try {
        const auto* settings = FindSettings(*_purchases, type);
        const Purchases::Data::ProductLocalData* local = nullptr;
        // The first local record of the type is kept as a second source for the price and
        // currency.
        for (const auto& data : _purchases->products)
            if (data.type == type) {
                local = &data;
                break;
            }
        double price = 0;
        std::string currency;
        // A product with an id supplies its own price and currency. With an empty id the local
        // record is used, and if there is none, the price stays 0 and the currency empty.
        if (!product.id.empty()) {
            price = product.localizedPrice;
            currency = product.isoCurrencyCode;
        } else if (local) {
            local->ValidateProduct(*_purchases);
            price = local->GetLocalizedPrice();
            currency = local->GetCurrencyCode();
        }
        const std::string name(Extensions::EnumName(type));
        const std::string key = settings ? PurchaseKey(*settings, GetEngine().GetDevice().platform) : std::string();
        // Relies on the counter having been raised before this listener runs: the first purchase
        // must already read 1 here.
        const bool first = _purchases->purchasesCount == 1;
        platform::AnalyticsParameters parameters;
        parameters.Add("inapp_id", key)
            .Add("currency", currency)
            .Add("price", PriceText(price))
            .Add("inapp_type", name);
        if (first)
            parameters.Add("is_first_payment", name);
        // Content is asked for by the platform's key. No answer and an empty answer are treated
        // alike: the enum name is sent instead.
        const std::optional<std::string> content = _analytics->GetPurchaseContent(key);
        parameters.Add("inapp_content", content && !content->empty() ? *content : name);
        _analytics->SendEvent("payment_succeed", parameters, true);
        if (first)
            _analytics->SendEvent("first_purchase", parameters, true);
        // Without a service only this attribution event is skipped. Its content id is the common
        // key on every platform, while "inapp_id" above may be the store's key; the price text is
        // made the same way in both.
        if (platform::IAnalyticsService* service = _analytics->Service())
            service->SendAttributionEvent("af_purchase", {{"af_content_id", settings ? settings->key : std::string()},
                                                          {"af_content_type", name},
                                                          {"af_currency", currency},
                                                          {"af_revenue", PriceText(price)},
                                                          {"af_quantity", "1"}});
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Analytics: the purchase was not reported: ") + error.what(), this);
    }
}

// --- special offers ---

void SpecialOffersAnalyticsLogic::OnAwake() {
    if (!_analytics)
        return;
    // Looks at the shop's pending offer first and falls back on the copy from the last update.
    // That copy still names the offer if the shop has cleared its own pointer before the purchase
    // is reported.
    _onGetContent = _analytics->OnGetPurchaseContent.Subscribe([this](PurchaseContentResult& result) {
        if (!_shop)
            return;
        const auto offer =
            _shop->waitingForSpecialOfferBought ? _shop->waitingForSpecialOfferBought : _waitingForSpecialOfferBought;
        if (!offer || !offer->settings)
            return;
        // The result is written only when the keys match, so a purchase that is not the pending
        // offer leaves it untouched.
        if (OfferPurchaseKey(*offer->settings) == result.purchaseKey)
            result.content = ContentText(*offer->settings);
    });
}

void SpecialOffersAnalyticsLogic::OnDestroyed() {
    _onGetContent.Disconnect();
}

// Takes over the offers already set in the shop, so that the first update does not report them as
// a new click or purchase.
void SpecialOffersAnalyticsLogic::OnStart() {
    if (!_shop)
        return;
    _waitingForSpecialOfferBought = _shop->waitingForSpecialOfferBought;
    _lastBoughtSpecialOffer = _shop->lastBoughtSpecialOffer;
}

// Compares first and stores the new state last. The stored pending offer is also what the content
// listener falls back on, so clearing it earlier would take that answer away.
void SpecialOffersAnalyticsLogic::OnUpdate() {
    if (!_shop || !_analytics)
        return;
    Shop::Logic::ShopFeature& shop = *_shop;
    // True only in the frame in which the special-offer part becomes the open one. The display
    // timer restarts there, and each active offer gets its own "show" event.
    if (shop.openedShopPart != _openedShopPart && shop.openedShopPart == Shop::Data::EnumShopPart::SpecialOffer) {
        _shopOpenedSeconds = 0;
        if (shop.activeSpecialOffers)
            for (const auto& offer : *shop.activeSpecialOffers)
                Report(offer, "show", 0, 0);
    }
    if (shop.waitingForSpecialOfferBought != _waitingForSpecialOfferBought)
        Report(shop.waitingForSpecialOfferBought ? shop.waitingForSpecialOfferBought : _waitingForSpecialOfferBought,
               "click", _shopOpenedSeconds, 0);
    // The second test lets the shop clear its last bought offer without sending an event. The
    // offer's secondsLeft is sent as the purchase time.
    if (shop.lastBoughtSpecialOffer != _lastBoughtSpecialOffer && shop.lastBoughtSpecialOffer)
        Report(shop.lastBoughtSpecialOffer, "purchase", _shopOpenedSeconds, shop.lastBoughtSpecialOffer->secondsLeft);
    // Time is added after the reports, so an event carries the time up to the previous frame. When
    // the part is closed the timer stops but keeps its value until the next opening.
    if (shop.openedShopPart == Shop::Data::EnumShopPart::SpecialOffer)
        _shopOpenedSeconds += static_cast<float>(GetEngine().GetTime().deltaTime);
    _openedShopPart = shop.openedShopPart;
    _waitingForSpecialOfferBought = shop.waitingForSpecialOfferBought;
    _lastBoughtSpecialOffer = shop.lastBoughtSpecialOffer;
}

// Describes an offer in a fixed order: coins, emeralds, bonus, energy, items. An offer of 100
// coins and two pieces of one item gives "coins_100/2x" followed by the item's id. Amounts of zero
// are left out, and an offer with nothing in it gives an empty text.
std::string SpecialOffersAnalyticsLogic::ContentText(const Shop::Data::SpecialOfferSettings& offer) const {
    std::vector<std::string> parts;
    // Wraps the pack's type and level in a list of one, the form ItemsToString takes. The count is
    // not passed, so the callers write it in front themselves.
    auto itemId = [&](const Items::Data::ItemTypeAndLevelPack& pack) {
        return _analytics->ItemsToString({Items::Data::ItemTypeAndLevel(pack.type, pack.level)});
    };
    if (offer.coins != 0)
        parts.push_back("coins_" + std::to_string(offer.coins));
    if (offer.emeralds != 0)
        parts.push_back("gems_" + std::to_string(offer.emeralds));
    // A bonus is recognised by its type, not its count; None means the offer has no bonus.
    if (offer.bonus.type != Items::Data::EnumItemType::None)
        parts.push_back("bonus_" + std::to_string(offer.bonus.count) + "x" + itemId(offer.bonus));
    if (offer.energy != 0)
        parts.push_back("energy_" + std::to_string(offer.energy));
    for (const auto& pack : offer.items)
        parts.push_back(std::to_string(pack.count) + "x" + itemId(pack));
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : "/") + part;
    return text;
}

// Accepts an empty offer pointer or one without settings and sends nothing, so OnUpdate can pass
// pointers on without testing their settings. The offer's duration is multiplied by 60: 30 is sent
// as 1800.
void SpecialOffersAnalyticsLogic::Report(const Shop::Logic::ShopFeature::OfferPtr& offer, const char* action,
                                         float showDuration, float purchaseTime) {
    if (!offer || !offer->settings)
        return;
    const Shop::Data::SpecialOfferSettings& settings = *offer->settings;
    platform::AnalyticsParameters parameters;
    parameters.Add("offer_action", std::string(action))
        .Add("offer_name", OfferPurchaseKey(settings))
        .Add("offer_id", settings.id)
        .Add("offer_source", std::string("shop"))
        .Add("offer_content", ContentText(settings))
        .Add("offer_duration", settings.duration * 60.0f)
        .Add("offer_currency", std::string("inapp"));
    // Zero stands for "not given" in both times, so a "show" event carries neither key, and a
    // "click" never has a purchase time.
    if (showDuration != 0)
        parameters.Add("show_duration", showDuration);
    if (purchaseTime != 0)
        parameters.Add("offer_purchase_time", purchaseTime);
    _analytics->SendEvent("offer", std::move(parameters), true);
}

} // namespace Analytics
