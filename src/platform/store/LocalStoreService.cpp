#include "platform/store/LocalStoreService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/HmacSha256.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {

const char* ToString(StorePurchaseFailureReason reason) {
    switch (reason) {
    case StorePurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StorePurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case StorePurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case StorePurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case StorePurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case StorePurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case StorePurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case StorePurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

const char* ToString(StoreInitializationFailureReason reason) {
    switch (reason) {
    case StoreInitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreInitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case StoreInitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ToString(StoreSubscriptionState state) {
    switch (state) {
    case StoreSubscriptionState::None:
        return "None";
    case StoreSubscriptionState::Active:
        return "Active";
    case StoreSubscriptionState::Expired:
        return "Expired";
    case StoreSubscriptionState::Cancelled:
        return "Cancelled";
    }
    return "None";
}

namespace {

StoreSubscriptionState SubscriptionFromText(const std::string& text) {
    if (text == "Active")
        return StoreSubscriptionState::Active;
    if (text == "Expired" || text == "Lapsed")
        return StoreSubscriptionState::Expired;
    if (text == "Cancelled")
        return StoreSubscriptionState::Cancelled;
    return StoreSubscriptionState::None;
}

} // namespace

LocalStoreService::LocalStoreService(Engine& engine, LocalStoreOptions options)
    : _engine(engine), _options(std::move(options)), _replies(engine.MainThread(), engine.Clock()) {
    ReadState();
}

LocalStoreService::~LocalStoreService() = default;

LocalPurchaseOutcome LocalStoreService::OutcomeFromText(const std::string& text) {
    if (text == "Fail")
        return LocalPurchaseOutcome::Fail;
    if (text == "Cancel")
        return LocalPurchaseOutcome::Cancel;
    if (text == "Pending")
        return LocalPurchaseOutcome::Pending;
    return LocalPurchaseOutcome::Success;
}

const char* LocalStoreService::ToText(LocalPurchaseOutcome outcome) {
    switch (outcome) {
    case LocalPurchaseOutcome::Fail:
        return "Fail";
    case LocalPurchaseOutcome::Cancel:
        return "Cancel";
    case LocalPurchaseOutcome::Pending:
        return "Pending";
    case LocalPurchaseOutcome::Success:
        break;
    }
    return "Success";
}

void LocalStoreService::ReadState() {
    if (_options.stateDir.empty())
        return;
    std::ifstream in(_options.stateDir / StateFileName);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json state = nlohmann::json::parse(text.str(), nullptr, false);
    if (state.is_discarded() || !state.is_object()) {
        // The purchases in it may still be owed to the player: keep the file for a look, start empty.
        Log::Error("The local store's state is unreadable and was kept aside as store.json.corrupt");
        std::error_code ignored;
        std::filesystem::rename(_options.stateDir / StateFileName, _options.stateDir / "store.json.corrupt", ignored);
        return;
    }
    _outcome = OutcomeFromText(state.value("outcome", std::string()));
    _nextTransaction = std::max(1, state.value("nextTransaction", 1));
    _confirmed = state.value("confirmed", 0);
    if (state.contains("purchases") && state["purchases"].is_array())
        for (const auto& entry : state["purchases"])
            if (entry.is_object())
                _held.push_back({entry.value("transactionId", std::string()), entry.value("productId", std::string()),
                                 entry.value("state", std::string("Completed"))});
    if (state.contains("subscriptions") && state["subscriptions"].is_object())
        for (const auto& [productId, entry] : state["subscriptions"].items())
            if (entry.is_string())
                _subscriptions[productId] = SubscriptionFromText(entry.get<std::string>());
}

void LocalStoreService::WriteState() const {
    if (_options.stateDir.empty())
        return;
    nlohmann::json state;
    state["outcome"] = ToText(_outcome);
    state["nextTransaction"] = _nextTransaction;
    state["confirmed"] = _confirmed;
    state["purchases"] = nlohmann::json::array();
    for (const Held& held : _held)
        state["purchases"].push_back(
            {{"transactionId", held.transactionId}, {"productId", held.productId}, {"state", held.state}});
    state["subscriptions"] = nlohmann::json::object();
    for (const auto& [productId, subscription] : _subscriptions)
        state["subscriptions"][productId] = ToString(subscription);
    std::error_code error;
    std::filesystem::create_directories(_options.stateDir, error);
    const auto path = _options.stateDir / StateFileName;
    const auto temporary = _options.stateDir / "store.json.tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << state.dump(1);
        out.flush();
        if (!out) {
            Log::Error("The local store could not write its state");
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
        Log::Error("The local store could not write its state: " + error.message());
}

void LocalStoreService::Initialize(const StoreConfiguration& configuration, StoreListener listener) {
    _listener = std::move(listener);
    _replies.Post([this, configuration] {
        if (_initializationFails) {
            if (_listener.onInitializeFailed)
                _listener.onInitializeFailed(StoreInitializationFailureReason::PurchasingUnavailable,
                                             "the local store was switched off");
            return;
        }
        _products.clear();
        // An approved deferred purchase of a subscription starts it.
        for (const Held& held : _held)
            if (held.state == "Approved")
                for (const StoreProductDefinition& definition : configuration.products)
                    if (definition.id == held.productId && definition.type == StoreProductType::Subscription)
                        _subscriptions[held.productId] = StoreSubscriptionState::Active;
        for (const StoreProductDefinition& definition : configuration.products) {
            auto product = std::make_shared<StoreProduct>();
            product->id = definition.id;
            product->type = definition.type;
            const auto google = definition.storeSpecificIds.find("GooglePlay");
            product->storeSpecificId = google != definition.storeSpecificIds.end() ? google->second : definition.id;
            const auto price = _options.prices.find(definition.id);
            if (price != _options.prices.end()) {
                product->localizedPrice = price->second.price;
                product->isoCurrencyCode = price->second.currencyCode;
                char text[64];
                std::snprintf(text, sizeof text, "%.2f %s", price->second.price, price->second.currencyCode.c_str());
                product->localizedPriceString = text;
            }
            const auto available = _availability.find(definition.id);
            product->availableToPurchase =
                available != _availability.end() ? available->second : price != _options.prices.end();
            if (definition.type == StoreProductType::Subscription)
                product->subscription = SubscriptionState(definition.id);
            _products.push_back(std::move(product));
        }
        _initialized = true;
        if (_listener.onInitialized)
            _listener.onInitialized(*this);
        for (Held& held : _held)
            if (held.state == "Approved")
                held.state = "Completed";
        WriteState();
        DeliverCompleted();
    });
}

void LocalStoreService::SetOutcome(LocalPurchaseOutcome outcome) {
    _outcome = outcome;
    WriteState();
}

void LocalStoreService::SetAvailable(const std::string& productId, bool available) {
    _availability[productId] = available;
    for (auto& product : _products)
        if (product->id == productId) {
            auto changed = std::make_shared<StoreProduct>(*product);
            changed->availableToPurchase = available;
            product = std::move(changed);
        }
}

void LocalStoreService::SetSubscriptionState(const std::string& productId, StoreSubscriptionState state) {
    _subscriptions[productId] = state;
    WriteState();
}

StoreSubscriptionState LocalStoreService::SubscriptionState(const std::string& productId) const {
    const auto found = _subscriptions.find(productId);
    return found != _subscriptions.end() ? found->second : StoreSubscriptionState::None;
}

void LocalStoreService::ApproveDeferred(const std::string& transactionId) {
    for (Held& held : _held)
        if (held.transactionId == transactionId && held.state == "Deferred")
            held.state = _initialized ? "Completed" : "Approved";
    if (_initialized)
        for (const Held& held : _held)
            if (held.transactionId == transactionId && held.state == "Completed")
                if (const auto product = WithId(held.productId); product && product->type == StoreProductType::Subscription)
                    _subscriptions[held.productId] = StoreSubscriptionState::Active;
    WriteState();
    if (!_initialized)
        return;
    for (const Held& held : _held)
        if (held.transactionId == transactionId && held.state == "Completed")
            Deliver(held);
}

std::shared_ptr<const StoreProduct> LocalStoreService::WithId(const std::string& id) const {
    for (const auto& product : _products)
        if (product->id == id)
            return product;
    return nullptr;
}

std::vector<std::shared_ptr<const StoreProduct>> LocalStoreService::All() const {
    return _products;
}

void LocalStoreService::InitiatePurchase(const std::string& productId) {
    const auto product = WithId(productId);
    const auto fail = [this, productId](StorePurchaseFailureReason reason) {
        _replies.Post([this, productId, reason] {
            if (_listener.onPurchaseFailed)
                _listener.onPurchaseFailed(productId, reason);
        });
    };
    if (!product || !product->availableToPurchase)
        return fail(StorePurchaseFailureReason::ProductUnavailable);
    switch (_outcome) {
    case LocalPurchaseOutcome::Fail:
        return fail(StorePurchaseFailureReason::PaymentDeclined);
    case LocalPurchaseOutcome::Cancel:
        return fail(StorePurchaseFailureReason::UserCancelled);
    case LocalPurchaseOutcome::Pending:
    case LocalPurchaseOutcome::Success:
        break;
    }
    const bool deferred = _outcome == LocalPurchaseOutcome::Pending;
    Held held{"local-" + std::to_string(_nextTransaction++), productId, deferred ? "Deferred" : "Completed"};
    _held.push_back(held);
    if (!deferred && product->type == StoreProductType::Subscription)
        _subscriptions[productId] = StoreSubscriptionState::Active;
    // Kept before it is reported: the player has paid once it is in the file.
    WriteState();
    if (!deferred)
        Deliver(held);
}

void LocalStoreService::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto before = _held.size();
    std::erase_if(_held,
                  [&](const Held& held) { return held.transactionId == transactionId && held.state == "Completed"; });
    if (_held.size() == before)
        return;
    ++_confirmed;
    WriteState();
}

StorePurchase LocalStoreService::Signed(const Held& held) const {
    const std::string payload =
        nlohmann::json{{"Store", "LocalStore"}, {"TransactionID", held.transactionId}, {"ProductID", held.productId}}
            .dump();
    const std::string receipt =
        nlohmann::json{{"Payload", payload}, {"Signature", HmacSha256Hex(_options.signingKey, payload)}}.dump();
    return {held.productId, held.transactionId, receipt};
}

void LocalStoreService::Deliver(const Held& held) {
    const StorePurchase purchase = Signed(held);
    _replies.Post([this, purchase] {
        // Confirmed meanwhile (a repeated report): nothing to say.
        const bool stillHeld = std::any_of(_held.begin(), _held.end(), [&](const Held& h) {
            return h.transactionId == purchase.transactionId && h.state == "Completed";
        });
        if (stillHeld && _listener.onPurchaseCompleted)
            _listener.onPurchaseCompleted(purchase);
    });
}

void LocalStoreService::DeliverCompleted() {
    for (const Held& held : _held)
        if (held.state == "Completed")
            Deliver(held);
}

} // namespace platform
