// The local store: a stand-in for the platform's billing service that takes no money. It lists the products
// of the catalogue it is given with the prices of its own price table (a product without a price is listed
// as not available), and answers a purchase as the test or the player's settings switch it: completed,
// failed (payment declined), cancelled by the player, or deferred (pending approval, reported once
// approved, possibly in a later run). Completed purchases carry a receipt signed with HMAC-SHA-256 under the
// signing key it is given, and stay pending until the game confirms them; every initialisation reports the
// pending ones again.
//
// Its state (the switched outcome and the purchases not yet confirmed) lives in "store.json" in the folder
// it is given, written whole through a temporary file, so a kill never leaves half of it. A purchase is
// reported only once it is in that file; one that cannot be written there fails, and nothing is charged. A
// field of the file that is missing or of the wrong type is logged and takes its default. A deferred purchase
// is approved by ApproveDeferred or by setting its "state" to "Approved" in that file between two runs.
//
// Transaction ids never repeat, even when the file is lost: each run's ids carry the time the store was made
// ("local-<time>-<n>"), so a new purchase is never taken for one granted before.
//
// A completed purchase of a subscription product starts the subscription ("subscriptions" in the same file,
// by product id). It runs until it is switched to "Expired" (lapsed) or "Cancelled", by SetSubscriptionState
// or in that file between two runs; products list its state from the next initialisation on.
#pragma once

#include "platform/cloud/ReplyScheduler.h"
#include "platform/store/IStoreService.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;

enum class LocalPurchaseOutcome { Success, Fail, Cancel, Pending };

struct LocalStorePrice {
    double price = 0;
    std::string currencyCode;
};

struct LocalStoreOptions {
    std::filesystem::path stateDir;
    // Signs the receipts; a setting given by the app, never built in.
    std::string signingKey;
    // By product id.
    std::map<std::string, LocalStorePrice> prices;
};

class LocalStoreService final : public IStoreService, private IStoreController {
public:
    static constexpr const char* StateFileName = "store.json";

    LocalStoreService(Engine& engine, LocalStoreOptions options);
    ~LocalStoreService() override;

    void Initialize(const StoreConfiguration& configuration, StoreListener listener) override;
    IStoreController* Controller() override { return _initialized ? this : nullptr; }

    // --- switches for tests (the outcome is kept in the state file) ---
    void SetOutcome(LocalPurchaseOutcome outcome);
    LocalPurchaseOutcome Outcome() const { return _outcome; }
    void SetInitializationFails(bool fails) { _initializationFails = fails; }
    // Answers later, as a store whose payment sheet is still open.
    void SetReplyDelay(const ReplyDelay& delay) { _replies.SetDelay(delay); }
    void SetAvailable(const std::string& productId, bool available);
    // Signs the next receipts with another key, as a forged receipt would be.
    void SetSigningKey(std::string key) { _options.signingKey = std::move(key); }
    // Approves a deferred purchase; it is reported at once when the store is initialised, else at the next
    // initialisation.
    void ApproveDeferred(const std::string& transactionId);
    // Lapses, cancels or restarts the subscription of a product; the products show it from the next
    // initialisation, as a store reports renewals only when asked again.
    void SetSubscriptionState(const std::string& productId, StoreSubscriptionState state);
    StoreSubscriptionState SubscriptionState(const std::string& productId) const;

    // The purchases the store holds (completed but not confirmed, or deferred), in order.
    struct Held {
        std::string transactionId;
        std::string productId;
        std::string state; // "Completed", "Deferred" or "Approved"
    };
    std::vector<Held> HeldPurchases() const { return _held; }
    int64_t ConfirmedCount() const { return _confirmed; }

    static LocalPurchaseOutcome OutcomeFromText(const std::string& text);
    static const char* ToText(LocalPurchaseOutcome outcome);

private:
    std::shared_ptr<const StoreProduct> WithId(const std::string& id) const override;
    std::vector<std::shared_ptr<const StoreProduct>> All() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    void ReadState();
    // False (and logged) when the state could not be written whole.
    bool WriteState() const;
    std::string NextTransactionId();
    StorePurchase Signed(const Held& held) const;
    void Deliver(const Held& held);
    void DeliverCompleted();

    Engine& _engine;
    LocalStoreOptions _options;
    ReplyScheduler _replies;
    StoreListener _listener;
    std::vector<std::shared_ptr<const StoreProduct>> _products;
    std::map<std::string, bool> _availability;
    std::vector<Held> _held;
    std::map<std::string, StoreSubscriptionState> _subscriptions;
    LocalPurchaseOutcome _outcome = LocalPurchaseOutcome::Success;
    int64_t _nextTransaction = 1;
    // This run's part of every transaction id.
    std::string _runPart;
    int64_t _confirmed = 0;
    bool _initialized = false;
    bool _initializationFails = false;
};

} // namespace platform
