/*
 * Plays a billing store out of memory and one JSON file. The constructor loads the file and
 * Initialize builds the product list; after that a purchase enters _held, is written to disk,
 * signed, handed to the listener and finally removed when it is confirmed. Listener calls are made
 * from tasks posted to _replies, so they use the listener and the state as they are when the task
 * runs. The texts in Held::state steer the flow: "Deferred" waits for approval, "Approved" waits
 * for the next initialisation, and only "Completed" entries are delivered or can be confirmed.
 */
#include "platform/store/LocalStoreService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/HmacSha256.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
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
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler with switch warnings on can point out a new reason that lacks its name.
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

// WriteState saves these names and SubscriptionFromText reads them back, so a spelling changed
// here alone would turn saved subscriptions into None at the next load.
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

// Reads what ToString wrote. "Lapsed" is a second spelling of Expired and is written back as
// "Expired". The match is exact, so "active" or an unknown word gives None, without a log entry.
StoreSubscriptionState SubscriptionFromText(const std::string& text) {
    if (text == "Active")
        return StoreSubscriptionState::Active;
    if (text == "Expired" || text == "Lapsed")
        return StoreSubscriptionState::Expired;
    if (text == "Cancelled")
        return StoreSubscriptionState::Cancelled;
    return StoreSubscriptionState::None;
}

// A field of the state file: its value, or the fallback (logged) when it is missing or of another type.
std::string TextField(const nlohmann::json& object, const char* name, const std::string& fallback, bool required) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) {
        // A missing field is logged only when it is required, one of another type in either case:
        // a file without "outcome" passes silently, one with "outcome": 3 does not.
        if (found != object.end() || required)
            Log::Error(fmt::format("The local store's state has no text \"{0}\"; it reads as \"{1}\"", name, fallback));
        return fallback;
    }
    return found->get<std::string>();
}

// Unlike TextField this never logs a missing field. A number with a fraction part, even 5.0, and a
// quoted "5" are not whole numbers to the JSON library and give the fallback.
int64_t NumberField(const nlohmann::json& object, const char* name, int64_t fallback) {
    const auto found = object.find(name);
    if (found == object.end())
        return fallback;
    if (!found->is_number_integer()) {
        Log::Error(fmt::format("The local store's state has no whole number \"{0}\"; it reads as {1}", name, fallback));
        return fallback;
    }
    return found->get<int64_t>();
}

// A whole number in base 36: short ids.
std::string Base36(uint64_t value) {
    std::string text;
    // The body runs at least once, so 0 gives "0" and not an empty text. Digits come out lowest
    // first, hence the insertion at the front: 71 gives "z" (remainder 35), then "1", so "1z".
    do {
        text.insert(text.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[value % 36]);
        value /= 36;
    } while (value > 0);
    return text;
}

} // namespace

LocalStoreService::LocalStoreService(Engine& engine, LocalStoreOptions options)
    : _engine(engine), _options(std::move(options)), _replies(engine.MainThread(), engine.Clock()) {
    // Fixed once per object, before any id is made. When the state file is lost and the counter
    // starts again at 1, this part still tells the new ids from the old ones, as long as the clock
    // has moved on.
    _runPart = Base36(static_cast<uint64_t>(engine.Clock().UtcNowTicks()));
    ReadState();
}

// Uses the current number, then steps it: with run part "abc" and counter 7 the id is
// "local-abc-7" and the counter becomes 8. The new counter reaches the disk only with the next
// WriteState.
std::string LocalStoreService::NextTransactionId() {
    // The counter may come from the file with any value. Going back to 1 at the maximum keeps the
    // increment below from overflowing a signed integer, which is undefined behaviour.
    if (_nextTransaction < 1 || _nextTransaction == std::numeric_limits<int64_t>::max())
        _nextTransaction = 1;
    return "local-" + _runPart + "-" + std::to_string(_nextTransaction++);
}

LocalStoreService::~LocalStoreService() = default;

// Any text but these three, a misspelt one included, means Success. The words must stay equal to
// those of ToText, or a saved outcome is lost on loading.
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
    // Without a folder the store lives in memory only: nothing is read here, and WriteState
    // answers true without writing.
    if (_options.stateDir.empty())
        return;
    std::ifstream in(_options.stateDir / StateFileName);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    // With the last argument false the parser returns a discarded value for bad JSON instead of
    // throwing, which would otherwise leave the constructor.
    const nlohmann::json state = nlohmann::json::parse(text.str(), nullptr, false);
    if (state.is_discarded() || !state.is_object()) {
        // The purchases in it may still be owed to the player: keep the file for a look, start empty.
        Log::Error("The local store's state is unreadable and was kept aside as store.json.corrupt");
        // Taking an error code keeps a failed rename from throwing; the store starts empty either
        // way.
        std::error_code ignored;
        std::filesystem::rename(_options.stateDir / StateFileName, _options.stateDir / "store.json.corrupt", ignored);
        return;
    }
    // Field by field: one wrong value costs only that value, never the purchases held in the rest.
    _outcome = OutcomeFromText(TextField(state, "outcome", "Success", false));
    _nextTransaction = std::max<int64_t>(1, NumberField(state, "nextTransaction", 1));
    _confirmed = std::max<int64_t>(0, NumberField(state, "confirmed", 0));
    if (const auto purchases = state.find("purchases"); purchases != state.end()) {
        if (!purchases->is_array())
            Log::Error("The local store's state has no list \"purchases\"; it holds no purchase");
        else
            for (const auto& entry : *purchases) {
                if (!entry.is_object()) {
                    Log::Error("The local store's state has a purchase that is not an object; it is left out");
                    continue;
                }
                // An entry without "state" counts as Completed and is therefore reported at the
                // next initialisation. The two ids are required, because confirming goes by the
                // transaction id and granting by the product id.
                Held held{TextField(entry, "transactionId", "", true), TextField(entry, "productId", "", true),
                          TextField(entry, "state", "Completed", false)};
                if (held.transactionId.empty() || held.productId.empty()) {
                    Log::Error("The local store's state has a purchase without its transaction or product; it is "
                               "left out");
                    continue;
                }
                if (held.state != "Completed" && held.state != "Deferred" && held.state != "Approved") {
                    Log::Error(fmt::format("The local store's purchase {0} has an unknown state \"{1}\"; it stays "
                                           "deferred",
                                           held.transactionId, held.state));
                    // Deferred is the state that grants nothing: it is neither delivered nor
                    // confirmable until it is approved, so an unknown word cannot hand out a
                    // product.
                    held.state = "Deferred";
                }
                _held.push_back(std::move(held));
            }
    }
    if (const auto subscriptions = state.find("subscriptions"); subscriptions != state.end()) {
        if (!subscriptions->is_object())
            Log::Error("The local store's state has no object \"subscriptions\"; no subscription runs");
        else
            for (const auto& [productId, entry] : subscriptions->items()) {
                if (!entry.is_string()) {
                    Log::Error(
                        fmt::format("The local store's subscription {0} has no state text; it has ended", productId));
                    continue;
                }
                // A text that names no known state is stored as None, the same answer
                // SubscriptionState gives for a product without an entry.
                _subscriptions[productId] = SubscriptionFromText(entry.get<std::string>());
            }
    }
}

// Availability switches and the initialisation switch are not saved and last only as long as the
// object. On false the memory is left as it is: InitiatePurchase undoes its change, while the
// other callers carry on with what they hold.
bool LocalStoreService::WriteState() const {
    if (_options.stateDir.empty())
        return true;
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
    // The error is not tested here: without the folder the stream below cannot open, and the test
    // after its closing catches that.
    std::filesystem::create_directories(_options.stateDir, error);
    const auto path = _options.stateDir / StateFileName;
    const auto temporary = _options.stateDir / "store.json.tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << state.dump(1);
        out.flush();
        // Closed before the test because buffered bytes may fail only when they are flushed, on a
        // full disk for example. The file must also be closed before the rename, which Windows can
        // refuse for an open one.
        out.close();
        if (!out) {
            Log::Error("The local store could not write its state");
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("The local store could not write its state: " + error.message());
        return false;
    }
    return true;
}

// The listener is replaced at once, so replies already queued go to the new one. The catalogue is
// copied into the task, since the caller's configuration may be gone when the task runs.
void LocalStoreService::Initialize(const StoreConfiguration& configuration, StoreListener listener) {
    _listener = std::move(listener);
    _replies.Post([this, configuration] {
        // Read when the task runs, so the switch still counts if it is set after the call. On
        // failure an earlier product list and _initialized stay as they were.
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
        // Comes after the approved purchases were applied, since each product takes a copy of its
        // subscription state; the other way round a newly approved subscription would be listed
        // with its old state.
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
                // Cut to the buffer, terminator included, so a long currency code shortens the
                // text and cannot overrun it. A price of 4.99 with "EUR" gives "4.99 EUR" in the
                // default C locale.
                std::snprintf(text, sizeof text, "%.2f %s", price->second.price, price->second.currencyCode.c_str());
                product->localizedPriceString = text;
            }
            const auto available = _availability.find(definition.id);
            // A choice made with SetAvailable wins over the price table both ways: a product
            // without a price that was switched on can be bought and shows a price of 0.
            product->availableToPurchase =
                available != _availability.end() ? available->second : price != _options.prices.end();
            if (definition.type == StoreProductType::Subscription)
                product->subscription = SubscriptionState(definition.id);
            _products.push_back(std::move(product));
        }
        // Set before the listener is called, so that Controller() already answers inside
        // onInitialized.
        _initialized = true;
        if (_listener.onInitialized)
            _listener.onInitialized(*this);
        // Has to come before DeliverCompleted, which passes over anything not "Completed".
        for (Held& held : _held)
            if (held.state == "Approved")
                held.state = "Completed";
        WriteState();
        // Posts every completed purchase at each initialisation, so a listener must expect the
        // same transaction id again until it confirms it.
        DeliverCompleted();
    });
}

// Counts for purchases started from now on: InitiatePurchase reads the outcome during its call,
// not when its reply runs.
void LocalStoreService::SetOutcome(LocalPurchaseOutcome outcome) {
    _outcome = outcome;
    WriteState();
}

void LocalStoreService::SetAvailable(const std::string& productId, bool available) {
    // Kept apart from the product list, so it can be set before the first initialisation and
    // outlives a rebuild of the list.
    _availability[productId] = available;
    for (auto& product : _products)
        if (product->id == productId) {
            // Listed products are const and may be shared with callers, so a changed copy takes
            // the old one's place. A caller holding the old pointer sees the old value until it
            // looks the product up again.
            auto changed = std::make_shared<StoreProduct>(*product);
            changed->availableToPurchase = available;
            product = std::move(changed);
        }
}

void LocalStoreService::SetSubscriptionState(const std::string& productId, StoreSubscriptionState state) {
    _subscriptions[productId] = state;
    WriteState();
}

// Answers from the map, so it can be ahead of StoreProduct::subscription, which was copied at
// initialisation.
StoreSubscriptionState LocalStoreService::SubscriptionState(const std::string& productId) const {
    const auto found = _subscriptions.find(productId);
    return found != _subscriptions.end() ? found->second : StoreSubscriptionState::None;
}

// An id that is not held changes nothing. A second call for a purchase already completed posts its
// report again, which Deliver drops if it was confirmed by then.
void LocalStoreService::ApproveDeferred(const std::string& transactionId) {
    // Before initialisation the product list is empty, so it cannot be told whether the product is
    // a subscription. "Approved" leaves starting it and reporting it to Initialize.
    for (Held& held : _held)
        if (held.transactionId == transactionId && held.state == "Deferred")
            held.state = _initialized ? "Completed" : "Approved";
    if (_initialized)
        for (const Held& held : _held)
            if (held.transactionId == transactionId && held.state == "Completed")
                if (const auto product = WithId(held.productId);
                    product && product->type == StoreProductType::Subscription)
                    _subscriptions[held.productId] = StoreSubscriptionState::Active;
    WriteState();
    if (!_initialized)
        return;
    for (const Held& held : _held)
        if (held.transactionId == transactionId && held.state == "Completed")
            Deliver(held);
}

// The first match wins if the catalogue repeats an id. Before the first initialisation the list is
// empty and the answer is null.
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
    // The product id is captured by value, because the reply may run after the caller's string is
    // gone.
    const auto fail = [this, productId](StorePurchaseFailureReason reason) {
        _replies.Post([this, productId, reason] {
            if (_listener.onPurchaseFailed)
                _listener.onPurchaseFailed(productId, reason);
        });
    };
    // Tested before the switched outcome, so an unknown product fails as ProductUnavailable even
    // when the outcome is Cancel.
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
    // The number is used up even if the write below fails, so the next attempt gets a new id.
    Held held{NextTransactionId(), productId, deferred ? "Deferred" : "Completed"};
    // The whole map is copied, because undoing must also tell a product that had no entry from one
    // that was Expired or Cancelled.
    const auto subscriptionsBefore = _subscriptions;
    _held.push_back(held);
    if (!deferred && product->type == StoreProductType::Subscription)
        _subscriptions[productId] = StoreSubscriptionState::Active;
    // Kept before it is reported: the player has paid once it is in the file, and not before.
    if (!WriteState()) {
        // Removes exactly this purchase: it was added last and nothing in between changes the
        // list.
        _held.pop_back();
        _subscriptions = subscriptionsBefore;
        Log::Error("The local store could not keep purchase " + held.transactionId + " of '" + productId +
                   "'; it fails and nothing is charged");
        return fail(StorePurchaseFailureReason::PurchasingUnavailable);
    }
    if (deferred) {
        _replies.Post([this, productId] {
            if (_listener.onPurchaseDeferred)
                _listener.onPurchaseDeferred(productId);
        });
        return;
    }
    Deliver(held);
}

// Only a completed purchase can be confirmed; a deferred one stays held. Confirming the same id
// twice removes nothing the second time, so the count goes up once.
void LocalStoreService::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto before = _held.size();
    std::erase_if(_held,
                  [&](const Held& held) { return held.transactionId == transactionId && held.state == "Completed"; });
    if (_held.size() == before)
        return;
    ++_confirmed;
    WriteState();
}

// The payload is made into text first and placed in the receipt as a string, because the signature
// covers exactly those bytes. A checker must run the HMAC over the Payload text as it stands;
// writing the object out again could change spacing or key order.
StorePurchase LocalStoreService::Signed(const Held& held) const {
    const std::string payload =
        nlohmann::json{{"Store", "LocalStore"}, {"TransactionID", held.transactionId}, {"ProductID", held.productId}}
            .dump();
    const std::string receipt =
        nlohmann::json{{"Payload", payload}, {"Signature", HmacSha256Hex(_options.signingKey, payload)}}.dump();
    return {held.productId, held.transactionId, receipt};
}

void LocalStoreService::Deliver(const Held& held) {
    // Signed now and captured by value: a later SetSigningKey does not alter this receipt, and the
    // entry may have moved or left _held when the task runs.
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

// Confirming erases from _held, which would break this loop if the listener were called inside it;
// Deliver only posts, which keeps the two apart.
void LocalStoreService::DeliverCompleted() {
    for (const Held& held : _held)
        if (held.state == "Completed")
            Deliver(held);
}

} // namespace platform
