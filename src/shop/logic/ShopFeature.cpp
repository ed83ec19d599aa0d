#include "shop/logic/ShopFeature.h"

#include "shop/views/ConvertCoinsToEmeraldsViewRefs.h"
#include "shop/views/EmeraldsViewRefs.h"
#include "shop/views/MoneyViewRefs.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "common/EnumNames.h"
#include "items/logic/ItemsFeature.h"

#include "framework/StaticContainer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ThreadPool.h"

#include <exception>
#include <utility>

namespace Shop::Logic {

namespace {

// The creator's own callback is guarded like the listeners: its failure must not undo what was announced.
void RunGuarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        platform::Log::Error(std::string("A transaction's ") + what + " callback failed: " + exception.what());
    } catch (...) {
        platform::Log::Error(std::string("A transaction's ") + what + " callback failed");
    }
}

} // namespace

ShopFeature::ShopFeature() = default;
ShopFeature::~ShopFeature() = default;

void ShopFeature::CreateTransaction(const TransactionPtr& transaction) {
    if (!transaction)
        return;
    if (!_walletReady) {
        // The wallet has not woken yet: it takes these over, in order, when it does.
        _waitingTransactions.push_back(transaction);
        return;
    }
    OnTransactionCreated.Invoke(transaction);
    RunGuarded("created", [&] { transaction->CreateTransaction(); });
}

void ShopFeature::TakeWaitingTransactions() {
    _walletReady = true;
    auto waiting = std::exchange(_waitingTransactions, {});
    for (const TransactionPtr& transaction : waiting)
        CreateTransaction(transaction);
}

void ShopFeature::CompleteTransaction(const TransactionPtr& transaction) {
    if (!transaction)
        return;
    OnTransactionComplete.Invoke(transaction);
    RunGuarded("complete", [&] { transaction->CompleteTransaction(); });
}

void ShopFeature::FailTransaction(const TransactionPtr& transaction) {
    if (!transaction)
        return;
    OnTransactionFailed.Invoke(transaction);
    RunGuarded("failed", [&] { transaction->FailTransaction(); });
}

void ShopFeature::SetCurrencyAmount(Data::EnumCurrencyType type, int32_t amount, bool withEffect) {
    OnSetCurrencyAmountCallback.Invoke(type, amount, withEffect);
}

bool ShopFeature::OpenShop(Data::EnumShopPart part) {
    // The board's facade includes this one, so it is looked up rather than injected.
    const auto* items = framework::StaticContainer::GetObjectOfType<Items::Logic::ItemsFeature>();
    if (items && items->field == Items::Data::EnumField::Bakery && !IsBoardShopOpen(items->field))
        return false;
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
    if (!config)
        config = std::make_shared<const OffersConfig>();
    _specialOffersConfig.store(std::move(config));
    // Heard on the main thread, where every reader of the offers runs.
    GetEngine().MainThread().Post([self = platform::Ref<ShopFeature>(this)] {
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

void ShopFeature::SetSource(Data::EnumCurrencyType type, platform::GameObject* source) {
    if (type == Data::EnumCurrencyType::Coins)
        moneySource = source;
    else if (type == Data::EnumCurrencyType::Emeralds)
        emeraldsSource = source;
}

void ShopFeature::RebuildSpecialOffers() {
    OnSpecialOffersRebuildRequest.Invoke();
}

bool ShopFeature::ShowOfferOnStart() {
    return ShowOfferOnStartCallback && ShowOfferOnStartCallback();
}

} // namespace Shop::Logic
