/*
 * Carries a purchase from the player's tap to its confirmation at the store. BuyProduct makes the
 * checks that need no store and marks the product in flight; the answer comes back through the
 * listener that InitAgain hands to the service. OnPurchaseCompleted checks the receipt, records
 * the transaction id, grants, and queues the id for confirmation. OnUpdate works off that queue
 * once the written save holds the id, and also retries paid purchases that nothing could pay out.
 * The order is the safeguard: id before grant, grant before save, save before confirmation.
 */
#include "shop/purchases/PurchasesLogic.h"

#include "shop/purchases/ReceiptVerifier.h"

#include "common/PurchasesHelper.h"
#include "common/Yield.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "core/save/StoredData.h"
#include "shop/purchases/PurchasesStoredData.h"
#include "shop/subscription/SubscriptionStoredData.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/store/LocalStoreService.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Purchases::Logic {

using Data::EnumProduct;

namespace {

#if defined(MERGE_DEVELOPER_BUILD)
// A constant instead of an #if at each use, so the code that depends on it is checked by the
// compiler in both kinds of build.
constexpr bool AuthoringEnvironment = true;
#else
constexpr bool AuthoringEnvironment = false;
#endif

// Taken relative to the engine's file root. A local store given another folder name would not find
// the state it kept under this one.
constexpr const char* LocalStoreFolder = "LocalStore";

// The label of a price: the ISO code, or its symbol when asked for and known.
std::string Label(const std::string& code, bool asSymbol) {
    std::string symbol;
    if (asSymbol && Common::PurchasesHelper::TryGetCurrencySymbol(code, symbol))
        return symbol;
    return code;
}

// A store price no store charges (too large to write, or not a number) is logged and the catalogue's price
// shown instead, never "inf".
std::optional<std::string> StorePriceText(const std::string& label, double price) {
    // An empty result means the price could not be written. It is passed on, so GetProductCost
    // falls through to the catalogue text.
    std::optional<std::string> text = Common::PurchasesHelper::FormatPrice(label, price);
    if (!text)
        platform::Log::Error(
            fmt::format("The store's price {0} cannot be shown; the catalogue's price is shown instead", price));
    return text;
}

// Gives some text in every case: without an entry, or with a cost that cannot be formatted, the
// result is the bare label and a space, such as "USD ".
std::string CatalogueText(const std::string& label, const Settings::ProductSettings* entry) {
    if (!entry)
        return label + " ";
    return Common::PurchasesHelper::FormatPrice(label, entry->costUSD).value_or(label + " ");
}

} // namespace

const char* PurchasesLogic::NoticeText(PurchaseNotice notice) {
    switch (notice) {
    case PurchaseNotice::Declined:
        return "The payment was declined. Nothing was charged.";
    case PurchaseNotice::Cancelled:
        return "The purchase was cancelled. Nothing was charged.";
    case PurchaseNotice::Pending:
        return "The purchase waits for approval. It is delivered as soon as it is approved.";
    case PurchaseNotice::Refused:
        return "This can't be bought right now. Nothing was charged.";
    case PurchaseNotice::Failed:
        return "The purchase did not go through. Nothing was charged.";
    case PurchaseNotice::NotSaved:
        return "Your purchase could not be saved on this device. It is kept safe and delivered at the next start.";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that checks enum switches can point out a notice added without its text.
    return "";
}

// Defined here and not in the header, where LocalStoreService is only declared: the unique_ptr
// member needs the complete type to delete it.
PurchasesLogic::PurchasesLogic() = default;
PurchasesLogic::~PurchasesLogic() = default;

// Makes the local store on the first call when no service was set. The receipt key and prices are
// copied from storeSettings at that moment, so the settings must be filled in before; later
// changes do not reach a store already made.
platform::IStoreService* PurchasesLogic::Service() {
    if (_service)
        return _service;
    platform::Engine& engine = GetEngine();
    platform::LocalStoreOptions options;
    // Without a data folder stateDir keeps its default, and the store is still created.
    if (engine.HasDataFolder())
        options.stateDir = engine.Files().Root() / LocalStoreFolder;
    options.signingKey = storeSettings.receiptKey;
    // Prices are filed under the product key, so of two rows with the same key the later one
    // counts.
    for (const Settings::LocalStorePriceSettings& price : storeSettings.prices)
        options.prices[price.key] = {price.price, price.currencyCode};
    _localStore = std::make_unique<platform::LocalStoreService>(engine, std::move(options));
    _service = _localStore.get();
    return _service;
}

void PurchasesLogic::OnAwake() {
    if (!_purchases)
        return;
    // The callback captures this, so its connection is kept in a member for OnDestroyed to cut.
    if (_playFab)
        _onPlayFabInitialized = _playFab->OnInitializationCompleteCallback.Subscribe(
            [this](PlayFab::PlayFabStatus status) { PlayFabOnInitializationComplete(status); });
}

// Compares in both directions: catalogue products against the grants, then available products
// against the catalogue. It only logs; the refusal itself is made by CanGrantNow in BuyProduct.
void PurchasesLogic::CheckCatalogueAgainstGrants() const {
    if (!_purchases)
        return;
    const PurchasesFeature& purchases = *_purchases;
    std::vector<std::string> ungranted;
    for (const Settings::ProductSettings& entry : purchases.settings.productsSettingsList)
        if (!purchases.IsGrantedBySomeone(entry.product))
            ungranted.push_back(entry.key);
    for (const EnumProduct product : purchases.settings.availableProducts)
        if (!purchases.settings.ByProduct(product))
            platform::Log::Error(
                fmt::format("PURCHASES: available product {0} has no catalogue entry", static_cast<int>(product)),
                this);
    // Judges the first comparison alone. Available products without an entry have already been
    // logged as errors by now.
    if (ungranted.empty()) {
        platform::Log::Info("PURCHASES: every catalogue product has its grant", this);
        return;
    }
    platform::Log::Warning(
        fmt::format("PURCHASES: nothing in the game pays out {0}; they are refused before the charge",
                    fmt::join(ungranted, ", ")),
        this);
}

void PurchasesLogic::Tell(PurchaseNotice notice) {
    GetEngine().GetDevice().ShowToast(NoticeText(notice));
}

// An answer ends the purchase it belongs to: with product A in flight, an answer for B leaves A
// waiting. None stands for an answer whose product is not in the catalogue; it cannot be matched,
// so it ends whatever is in flight and buying does not stay blocked.
void PurchasesLogic::EndInFlight(EnumProduct product) {
    if (_purchases && (_purchases->purchaseInFlight == product || product == EnumProduct::None))
        _purchases->purchaseInFlight = EnumProduct::None;
}

void PurchasesLogic::Fail(EnumProduct product, const std::string& reason) {
    if (!_purchases)
        return;
    // Cleared before the event, so a handler that starts another purchase at once is not turned
    // away by BuyProduct's in-flight check.
    EndInFlight(product);
    _purchases->OnPurchaseFailed.Invoke(product, reason);
}

void PurchasesLogic::OnDestroyed() {
    _onPlayFabInitialized.Disconnect();
    if (_purchases) {
        // The controller came from the service, which can be the local store this object owns and
        // takes down with it. The pointer in the feature must not outlast that.
        _purchases->StoreController = nullptr;
    }
}

void PurchasesLogic::Init() {
    if (_purchases && _purchases->IsInitialized())
        return;
    InitAgain();
}

// Unlike Init, asks the store even when it is already initialised; this is how ReinitializeRoutine
// refreshes the controller and its products. The listener's callbacks capture this and are valid
// only during this object's life.
void PurchasesLogic::InitAgain() {
    if (!_purchases)
        return;
    platform::StoreConfiguration configuration;
    // The product is registered under the catalogue's own key, with the two stores' ids beside it,
    // so later WithId calls use entry.key. The cast carries the number over unchanged: both
    // product type enums must keep the same values in the same order.
    for (const Settings::ProductSettings& entry : _purchases->settings.productsSettingsList)
        configuration.AddProduct(entry.key, static_cast<platform::StoreProductType>(entry.type),
                                 {{"AppleAppStore", entry.keyAppStore}, {"GooglePlay", entry.keyGooglePlay}});
    platform::StoreListener listener;
    listener.onInitialized = [this](platform::IStoreController& controller) { OnInitialized(controller); };
    listener.onInitializeFailed = [this](platform::StoreInitializationFailureReason reason,
                                         const std::string& message) { OnInitializeFailed(reason, message); };
    listener.onPurchaseCompleted = [this](const platform::StorePurchase& purchase) { OnPurchaseCompleted(purchase); };
    // The reason becomes text here, and PurchaseFailed picks the toast by comparing that text.
    listener.onPurchaseFailed = [this](const std::string& productId, platform::StorePurchaseFailureReason reason) {
        PurchaseFailed(productId, platform::ToString(reason));
    };
    listener.onPurchaseDeferred = [this](const std::string& productId) { PurchaseDeferred(productId); };
    Service()->Initialize(configuration, std::move(listener));
}

// Runs after each successful initialisation, not just the first, so every step has to bear
// repetition.
void PurchasesLogic::OnInitialized(platform::IStoreController& controller) {
    platform::Log::Info("OnInitialized: Completed!", this);
    PurchasesFeature& purchases = *_purchases;
    purchases.StoreController = &controller;
    // A product the store does not list gets no record. One that already has a record is not added
    // again, which keeps its bought flag through a new initialisation.
    for (const EnumProduct product : purchases.settings.availableProducts) {
        if (!controller.WithId(ProductTypeToId(product)))
            continue;
        const bool known = std::any_of(purchases.products.begin(), purchases.products.end(),
                                       [product](const Data::ProductLocalData& p) { return p.type == product; });
        if (!known)
            purchases.products.push_back({false, product, nullptr});
    }
    // A new controller: the records look their store products up again.
    for (const Data::ProductLocalData& record : purchases.products)
        record.product.reset();
    // Done once the records exist and before the events below, so their handlers already see an
    // ended subscription as not bought.
    EndLapsedSubscriptions(controller);
    // The routine calls InitAgain, which leads back here. Without this flag each pass would start
    // one more endless routine per running one: 1 after the first success, 2 after 1200 s, 4 after
    // 2400 s.
    if (!_reinitializeStarted) {
        _reinitializeStarted = true;
        // Once every seller of the scene has woken and said what it pays out.
        CheckCatalogueAgainstGrants();
        StartRoutine(ReinitializeRoutine());
    }
    platform::Log::Info(fmt::format("PURCHASES: IsPayer = {0}", purchases.IsPayer()), this);
    // Set before the events, so that handlers asking about the state find the store ready.
    purchases.purchasesInitialized = true;
    purchases.OnInitCompleted.Invoke();
    purchases.OnProductsUpdated.Invoke();
}

void PurchasesLogic::EndLapsedSubscriptions(const platform::IStoreController& controller) {
    PurchasesFeature& purchases = *_purchases;
    for (Data::ProductLocalData& record : purchases.products) {
        const Settings::ProductSettings* entry = purchases.settings.ByProduct(record.type);
        // Only a subscription marked as bought can lapse; other product types keep their flag
        // whatever the store says.
        if (!record.bought || !entry || entry->type != Data::EnumProductType::Subscription)
            continue;
        const auto product = controller.WithId(entry->key);
        // A product missing from the store's list says nothing about its subscription, so the
        // record stays as it is. That differs from a listed product whose state is not Active,
        // which ends it.
        if (!product)
            continue;
        const platform::StoreSubscriptionState state = product->subscription;
        if (state == platform::StoreSubscriptionState::Active)
            continue;
        // The store is the judge of a running subscription: a lapsed or cancelled one gives nothing more, nor
        // does one the store has no record of (or a record it does not know).
        record.bought = false;
        platform::Log::Info(fmt::format("PURCHASES: the subscription {0} ended at the store ({1})", entry->key,
                                        platform::ToString(state)),
                            this);
    }
}

// Waits first, because it is started straight after a successful initialisation. If the very first
// attempt fails this routine is not running yet, and Init has to be called again.
platform::Routine PurchasesLogic::ReinitializeRoutine() {
    for (;;) {
        co_yield Utils::Yield::WaitForSeconds(ReinitializeDelay);
        InitAgain();
    }
}

// Changes no state: when a repeated initialisation fails, the controller and records of the
// earlier success stay in use.
void PurchasesLogic::OnInitializeFailed(platform::StoreInitializationFailureReason reason, const std::string& message) {
    std::string text = std::string("OnInitializeFailed InitializationFailureReason:") + platform::ToString(reason);
    if (!message.empty())
        text += " " + message;
    platform::Log::Warning(text, this);
}

// The tests run from cheapest to most binding, and the product is marked in flight only after all
// of them, so an early return leaves no mark behind.
void PurchasesLogic::BuyProduct(EnumProduct type) {
    if (!_purchases)
        return;
    if (_purchases->IsPurchaseInFlight()) {
        // A second tap while the store has not answered the first: it buys nothing, and tells nobody that the
        // first one failed.
        platform::Log::Warning(fmt::format("BuyProduct: {0} is not bought, the purchase of {1} is not answered yet",
                                           ProductTypeToId(type), ProductTypeToId(_purchases->purchaseInFlight)),
                               this);
        return;
    }
    // Raised before the remaining checks, so the offline and not-grantable exits below follow a
    // start with OnPurchaseFailed and a listener can close what it opened.
    _purchases->OnStartBuyProduct.Invoke(type);
    // Without the connectivity feature the purchase goes on as if online.
    if (_internet && !_internet->isConnected) {
        _internet->HandleConnectionFailed();
        _purchases->OnPurchaseFailed.Invoke(type, "no_internet");
        return;
    }
    // Asked before the store is involved, since a purchase paid for but not payable would have to
    // wait in _notGrantable.
    if (!_purchases->CanGrantNow(type)) {
        platform::Log::Error(fmt::format("BuyProduct: FAIL. Nothing in the game would pay out '{0}' now; it is not "
                                         "charged",
                                         ProductTypeToId(type)),
                             this);
        Tell(PurchaseNotice::Refused);
        _purchases->OnPurchaseFailed.Invoke(type, "not_grantable");
        return;
    }
    if constexpr (AuthoringEnvironment) {
        // The coroutine outlives the lambda object, so it must not use captures. The reference and
        // the product go in as parameters, which are copied into the coroutine's frame, and the
        // reference is tested after the wait because the logic may be gone by then.
        platform::Ref<PurchasesLogic> self(this);
        StartRoutine([](platform::Ref<PurchasesLogic> logic, EnumProduct product) -> platform::Routine {
            co_yield Utils::Yield::WaitForSeconds(0.3f);
            if (PurchasesLogic* alive = logic.Get())
                alive->ProductBought(product, {});
        }(self, type));
        return;
    }
    // Marked before the store is asked, because the answer may arrive inside that call. Set
    // afterwards, the mark would outlast its answer and block the next purchase.
    _purchases->purchaseInFlight = type;
    BuyProductID(ProductTypeToId(type));
}

void PurchasesLogic::BuyProductID(const std::string& id) {
    const Settings::ProductSettings* entry = _purchases->settings.ByKey(id);
    // An id without an entry becomes None, and Fail then ends whatever purchase is in flight.
    const EnumProduct product = entry ? entry->product : EnumProduct::None;
    // An exception that escaped here would leave purchaseInFlight set and turn away later
    // purchases; the handler ends it through Fail.
    try {
        platform::IStoreController* controller = _purchases->StoreController;
        if (!controller) {
            platform::Log::Warning("BuyProductID FAIL. Not initialized.", this);
            Tell(PurchaseNotice::Refused);
            Fail(product, "not_initialized");
            return;
        }
        const auto storeProduct = controller->WithId(id);
        if (!storeProduct || !storeProduct->availableToPurchase) {
            platform::Log::Warning("BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                                   "available for purchase",
                                   this);
            Tell(PurchaseNotice::Refused);
            Fail(product, "not_found_not_available");
            return;
        }
        platform::Log::Info(fmt::format("Purchasing product asychronously: '{0}'", storeProduct->id), this);
        // Returns no outcome: success, failure or deferral comes through the listener's callbacks.
        controller->InitiatePurchase(storeProduct->id);
    } catch (const std::exception& exception) {
        platform::Log::Error(std::string("BuyProductID: FAIL. Exception during purchase. ") + exception.what(), this);
        Tell(PurchaseNotice::Failed);
        Fail(product, exception.what());
    }
}

// Called by the store and again by RetryNotGrantable, so the same transaction can come through
// several times. It ends in one of four ways: refused receipt, already granted, kept for later, or
// granted now.
void PurchasesLogic::OnPurchaseCompleted(const platform::StorePurchase& purchase) {
    if (!_purchases)
        return;
    platform::Log::Info("ProcessPurchase: PASS. Product: '" + purchase.productId + "'", this);
    const Settings::ProductSettings* entry = _purchases->settings.ByKey(purchase.productId);
    const EnumProduct type = entry ? entry->product : EnumProduct::None;
    // The store has answered, so the purchase stops being in flight whichever way the steps below
    // go.
    EndInFlight(type);
    std::string why;
    if (!ReceiptVerifier::Verify(storeSettings.receiptKey, purchase.receipt, purchase.productId, purchase.transactionId,
                                 why)) {
        // Neither granted nor confirmed: the store keeps it for a genuine receipt or a refund.
        platform::Log::Error(fmt::format("The receipt of purchase {0} of '{1}' was refused: {2}",
                                         purchase.transactionId, purchase.productId, why),
                             this);
        Tell(PurchaseNotice::Failed);
        Fail(type, "SignatureInvalid");
        return;
    }
    // Looked up before CanGrantNow: a product already granted may no longer be grantable, and its
    // transaction would then sit in _notGrantable instead of being confirmed.
    const std::vector<std::string>& granted = _purchases->GrantedTransactions();
    if (std::find(granted.begin(), granted.end(), purchase.transactionId) != granted.end()) {
        platform::Log::Info(
            fmt::format("Purchase {0} was granted before; it is only confirmed to the store", purchase.transactionId),
            this);
        ConfirmWhenSaved(purchase.transactionId);
        return;
    }
    if (!_purchases->CanGrantNow(type)) {
        // Paid for, but nothing here would pay it out yet (an offer the save has not brought back yet, or no
        // longer knows): neither granted nor confirmed. It is tried again as soon as it can be paid out, and the
        // store reports it again at the next initialisation.
        const bool known =
            std::any_of(_notGrantable.begin(), _notGrantable.end(),
                        [&](const platform::StorePurchase& p) { return p.transactionId == purchase.transactionId; });
        // The store can report an unconfirmed purchase again while it waits here; a second entry
        // would be handled twice by the retry.
        if (!known) {
            platform::Log::Error(fmt::format("Purchase {0} of '{1}' cannot be paid out now; it is kept unconfirmed "
                                             "at the store",
                                             purchase.transactionId, purchase.productId),
                                 this);
            _notGrantable.push_back(purchase);
        }
        return;
    }
    // Recorded before the grant, because a handler of OnProductBought may save. A save holding the
    // grant without the id would let the same transaction be granted again after a restart.
    _purchases->AddGrantedTransaction(purchase.transactionId, GrantedTransactionsKept);
    // The price stays 0 and the currency empty unless the store lists the product just below.
    Data::Product product{purchase.productId, 0, {}, purchase.transactionId};
    if (_purchases->StoreController)
        if (const auto listed = _purchases->StoreController->WithId(purchase.productId)) {
            product.localizedPrice = listed->localizedPrice;
            product.isoCurrencyCode = listed->isoCurrencyCode;
        }
    ProductBought(type, product);
    // Comes after the grant because it forces a save, and that save has to contain both the id and
    // what was paid out.
    ConfirmWhenSaved(purchase.transactionId);
}

// Queues an id at most once and saves right away. The confirmation is left to OnUpdate, even when
// the save succeeds immediately; resetting the timer puts the next save request a full second off.
void PurchasesLogic::ConfirmWhenSaved(const std::string& transactionId) {
    if (std::find(_awaitingConfirmation.begin(), _awaitingConfirmation.end(), transactionId) ==
        _awaitingConfirmation.end())
        _awaitingConfirmation.push_back(transactionId);
    _secondsSinceSaveAsked = 0;
    ForceSave();
}

// Expects _purchases to be present; OnUpdate tests it first. With purchases A and B waiting and
// only A payable, A goes through OnPurchaseCompleted and B returns to the list.
void PurchasesLogic::RetryNotGrantable() {
    if (_notGrantable.empty())
        return;
    // Taken out of the member first, because OnPurchaseCompleted may add to _notGrantable, which
    // would upset a loop running over it. The clear then gives the moved-from vector a definite
    // empty state.
    std::vector<platform::StorePurchase> waiting = std::move(_notGrantable);
    _notGrantable.clear();
    for (const platform::StorePurchase& purchase : waiting) {
        const Settings::ProductSettings* entry = _purchases->settings.ByKey(purchase.productId);
        // Tested here too, although OnPurchaseCompleted tests it again: this runs every update,
        // and a purchase still waiting would otherwise have its receipt checked and logged each
        // time.
        if (entry && _purchases->CanGrantNow(entry->product))
            OnPurchaseCompleted(purchase);
        else
            _notGrantable.push_back(purchase);
    }
}

void PurchasesLogic::ForceSave() {
    if (!_saveAndLoad)
        return;
    _saveAndLoad->SaveData(true);
    // A forced save is on the disk when it returns, unless the store could not write it (a read-only store, a
    // full disk). One held back (a save conflict) changes nothing in the store and is not a failure.
    if (GetEngine().Prefs().IsSaved(SaveAndLoadData::SaveAndLoadDataFeature::PlayerPrefsKey))
        return;
    // Reached only when the last write failed. OnUpdate brings a waiting id back here about once a
    // second, and _toldUnsaved keeps the toast from repeating.
    for (const std::string& id : _awaitingConfirmation) {
        if (std::find(_toldUnsaved.begin(), _toldUnsaved.end(), id) != _toldUnsaved.end())
            continue;
        _toldUnsaved.push_back(id);
        platform::Log::Error("Purchase " + id +
                                 " was granted but its save could not be written; the store keeps it unconfirmed and "
                                 "it is delivered again at the next start",
                             this);
        Tell(PurchaseNotice::NotSaved);
    }
}

bool PurchasesLogic::IsSavedOnDevice(const std::string& transactionId) const {
    // The cast is there only to reach the engine from a const method; the store is bound to a
    // const reference and just read.
    const platform::KeyValueStore& prefs = const_cast<PurchasesLogic*>(this)->GetEngine().Prefs();
    constexpr const char* key = SaveAndLoadData::SaveAndLoadDataFeature::PlayerPrefsKey;
    // The text in memory is only what the next write will try: a write that failed (a read-only store, a
    // full disk) keeps it there as pending. Only the text in the file counts.
    if (!prefs.IsSaved(key))
        return false;
    // Searched with its quotes, so that only a whole string matches: the id T1 is not found in a
    // save that holds just "T12". This relies on the save writing the id unescaped.
    return prefs.GetString(key).find("\"" + transactionId + "\"") != std::string::npos;
}

void PurchasesLogic::OnUpdate() {
    if (!_purchases)
        return;
    // Goes first, so a purchase granted in this update joins the queue below and can be confirmed
    // in the same pass.
    RetryNotGrantable();
    if (_awaitingConfirmation.empty())
        return;
    platform::IStoreController* controller = _purchases->StoreController;
    // An id leaves the queue only together with its confirmation. Without a controller, or while
    // the save lacks the id, it stays for a later update.
    std::erase_if(_awaitingConfirmation, [&](const std::string& id) {
        if (!controller || !IsSavedOnDevice(id))
            return false;
        controller->ConfirmPendingPurchase(id);
        platform::Log::Info("Purchase " + id + " is saved and was confirmed to the store", this);
        return true;
    });
    if (_awaitingConfirmation.empty())
        return;
    // The save may have been held back (a save conflict, an empty board): asked again every second.
    _secondsSinceSaveAsked += static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    // Counted in unscaled time, so a game paused by its time scale goes on asking. With updates
    // 0.25 s apart the fourth one reaches 1.0, asks and starts again from 0.
    if (_secondsSinceSaveAsked >= 1.0f) {
        _secondsSinceSaveAsked = 0;
        ForceSave();
    }
}

// Has no guard against repetition: each call counts as one more purchase. The check for an already
// granted transaction must therefore come before it, as in OnPurchaseCompleted.
void PurchasesLogic::ProductBought(EnumProduct type, const Data::Product& product) {
    PurchasesFeature& purchases = *_purchases;
    if (_playFab && _playFab->Status() == PlayFab::PlayFabStatus::Disabled)
        _playFab->Initialize(true);
    const Settings::ProductSettings* entry = purchases.settings.ByProduct(type);
    platform::Log::Info(fmt::format("PURCHASES: product {0} bought!", entry ? entry->key : std::string("None")), this);
    // A product without a record is not marked as bought, but the counters and events below still
    // run for it.
    for (Data::ProductLocalData& record : purchases.products)
        if (record.type == type) {
            record.bought = true;
            break;
        }
    // A product outside the catalogue adds 0 to the sums yet still counts as a purchase. For
    // example, a cost of 10 on a paidTotal of 15 and a paidMax of 5 gives 25 and 10.
    const float cost = entry ? static_cast<float>(entry->costUsdRounded) : 0.0f;
    purchases.purchasesCount += 1;
    purchases.paidTotal += cost;
    purchases.paidMax = std::max(purchases.paidMax, cost);
    purchases.lastPurchaseTicks = Time::NowUtcOr(_time.Get(), GetEngine().Clock().UtcNowTicks());
    // Raised after the flag and counters are updated, so handlers see this purchase included.
    purchases.OnProductBought.Invoke(type, product);
    purchases.OnProductsUpdated.Invoke();
}

void PurchasesLogic::PurchaseFailed(const std::string& productId, const std::string& reason) {
    const Settings::ProductSettings* entry = _purchases ? _purchases->settings.ByKey(productId) : nullptr;
    // Only for the log line: the Google Play id on any platform, or the reported id when the
    // catalogue does not know it.
    const std::string storeId = entry ? entry->keyGooglePlay : productId;
    platform::Log::Warning(
        fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", storeId, reason), this);
    // These texts must match what platform::ToString returns for the reasons; a reason matching
    // neither gets the general failure toast.
    if (reason == "UserCancelled")
        Tell(PurchaseNotice::Cancelled);
    else if (reason == "PaymentDeclined")
        Tell(PurchaseNotice::Declined);
    else
        Tell(PurchaseNotice::Failed);
    Fail(entry ? entry->product : EnumProduct::None, reason);
}

// Not a failure, so OnPurchaseFailed is not raised. The purchase stops being in flight so that
// others can be made during the wait; an approved one arrives later through OnPurchaseCompleted.
void PurchasesLogic::PurchaseDeferred(const std::string& productId) {
    const Settings::ProductSettings* entry = _purchases ? _purchases->settings.ByKey(productId) : nullptr;
    platform::Log::Info(
        fmt::format("Purchase of '{0}' is pending approval; it is granted once the store approves it", productId),
        this);
    EndInFlight(entry ? entry->product : EnumProduct::None);
    Tell(PurchaseNotice::Pending);
}

// An empty string means the product has no catalogue entry or there is no purchases feature.
std::string PurchasesLogic::ProductTypeToId(EnumProduct type) const {
    if (!_purchases)
        return {};
    const Settings::ProductSettings* entry = _purchases->settings.ByProduct(type);
    return entry ? entry->key : std::string();
}

std::string PurchasesLogic::GetProductCost(EnumProduct type, bool asSymbol) const {
    if (!_purchases)
        return {};
    const PurchasesFeature& purchases = *_purchases;
    const Settings::ProductSettings* entry = purchases.settings.ByProduct(type);
    std::string label = Label("USD", asSymbol);
    // Asks the store directly once it is initialised. Before that, and in a developer build, the
    // code further down works from the product's record.
    if (purchases.IsInitialized() && !AuthoringEnvironment) {
        const auto product = purchases.StoreController->WithId(ProductTypeToId(type));
        if (!product)
            return CatalogueText(label, entry);
        // A price of 0.1 or less, or one without a currency, counts as missing: 4.99 with EUR is
        // shown as the store's price, 0 with EUR falls back to the catalogue.
        if (product->localizedPrice > 0.1 && !product->isoCurrencyCode.empty())
            if (auto text = StorePriceText(Label(product->isoCurrencyCode, asSymbol), product->localizedPrice))
                return *text;
        return CatalogueText(label, entry);
    }
    // Works on a copy, so ValidateProduct does not act on the record in the list. With no matching
    // record the default one remains, and the comparison below keeps it from being shown as a
    // store price.
    Data::ProductLocalData record = Data::ProductLocalData::Default();
    for (const Data::ProductLocalData& candidate : purchases.products)
        if (candidate.type == type) {
            record = candidate;
            break;
        }
    record.ValidateProduct(purchases);
    const std::string code = record.GetCurrencyCode();
    if (!code.empty())
        label = Label(code, asSymbol);
    if (!(record == Data::ProductLocalData::Default()) && !AuthoringEnvironment && record.GetLocalizedPrice() > 0.1 &&
        !code.empty())
        if (auto text = StorePriceText(label, record.GetLocalizedPrice()))
            return *text;
    return CatalogueText(label, entry);
}

// Accepts the id of either store and takes the first entry that matches; an unknown id gives an
// empty string.
std::string PurchasesLogic::GetProductKeyCost(const std::string& storeKey) const {
    if (!_purchases)
        return {};
    for (const Settings::ProductSettings& entry : _purchases->settings.productsSettingsList)
        if (entry.keyGooglePlay == storeKey || entry.keyAppStore == storeKey)
            // With the symbol, as on the shop's tiles: a price reads the same wherever it is shown.
            return GetProductCost(entry.product, true);
    return {};
}

namespace {

// The one member of a save root read at the cloud's start: the reader skips the rest of the text.
struct StoredPurchases {
    // Stays null when the cloud save has no such member, which PlayFabOnInitializationComplete
    // tests before reading the count.
    std::shared_ptr<Data::PurchasesStoredData> purchases;
    template <class V> void Fields(V& v) { v("purchases", purchases); }
};

} // namespace

void PurchasesLogic::PlayFabOnInitializationComplete(PlayFab::PlayFabStatus) {
    // A device that already counts a purchase keeps its own number; the cloud's is read only when
    // the local count is below 1.
    if (!_purchases || _purchases->purchasesCount >= 1 || !_playFab || !_playFab->UserData)
        return;
    const PlayFab::UserDataMap* data = _playFab->UserData->GetUserDataFromServer();
    if (!data)
        return;
    const auto found = data->find(SaveAndLoadData::SaveAndLoadDataFeature::UserDataKey);
    if (found == data->end() || found->second.empty())
        return;
    StoredPurchases root;
    std::string error;
    if (!platform::json::FromJson(found->second, root, &error)) {
        platform::Log::Error("The cloud save \"UserData\" is unreadable; the payer state stays as it is: " + error,
                             this);
        return;
    }
    if (!root.purchases || root.purchases->purchasesCount < 1)
        return;
    // Only the count: it changes which ads and offers the player sees, and unlocks nothing.
    _purchases->purchasesCount = root.purchases->purchasesCount;
    // The count is set before this call. Should Initialize raise the completion callback again,
    // the first test of this method ends that second run.
    if (_playFab->Status() == PlayFab::PlayFabStatus::Disabled)
        _playFab->Initialize(true);
}

} // namespace Purchases::Logic
