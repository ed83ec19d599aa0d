// The in-app store as the game's purchases use it: initialise it with a catalogue of products and a
// listener, look products up (price, ISO currency code, price text, availability), start a purchase and
// confirm a completed one. A completed purchase stays pending at the store, and is reported again at every
// initialisation, until the game confirms it by its transaction id; that is what lets a purchase survive a
// restart. Every notification comes through the listener on the main thread, never inside the call that
// caused it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The numbers match the game's product kinds.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class StoreInitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class StorePurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

// The enumerator's name ("UserCancelled").
const char* ToString(StorePurchaseFailureReason reason);
const char* ToString(StoreInitializationFailureReason reason);

// Where a subscription stands at the store: never bought here, running, or ended (it lapsed unrenewed, or the
// player cancelled it).
enum class StoreSubscriptionState { None = 0, Active = 1, Expired = 2, Cancelled = 3 };

// The enumerator's name ("Expired").
const char* ToString(StoreSubscriptionState state);

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    // The product's id in each store, by store name ("AppleAppStore", "GooglePlay").
    std::map<std::string, std::string> storeSpecificIds;
};

struct StoreConfiguration {
    std::vector<StoreProductDefinition> products;

    void AddProduct(std::string id, StoreProductType type, std::map<std::string, std::string> storeSpecificIds) {
        products.push_back({std::move(id), type, std::move(storeSpecificIds)});
    }
};

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    // For a subscription product, whether the player's subscription runs; None for any other product.
    StoreSubscriptionState subscription = StoreSubscriptionState::None;
};

// A completed purchase: the product, the store's transaction id and the signed receipt.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // The product with that id, or null.
    virtual std::shared_ptr<const StoreProduct> WithId(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<const StoreProduct>> All() const = 0;
    // onPurchaseCompleted, onPurchaseFailed or onPurchaseDeferred follows; a deferred purchase is reported
    // completed once it is approved, possibly in a later run.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // The game has granted the purchase: the store forgets it.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

// Any member may be left empty.
struct StoreListener {
    std::function<void(IStoreController&)> onInitialized;
    std::function<void(StoreInitializationFailureReason, const std::string& message)> onInitializeFailed;
    std::function<void(const StorePurchase&)> onPurchaseCompleted;
    std::function<void(const std::string& productId, StorePurchaseFailureReason)> onPurchaseFailed;
    // The purchase waits for approval (a parent's, a slow payment): it is reported completed once approved.
    std::function<void(const std::string& productId)> onPurchaseDeferred;
};

class IStoreService {
public:
    virtual ~IStoreService() = default;
    // Registers the catalogue; onInitialized (then every pending purchase) or onInitializeFailed follows.
    // A later call replaces the catalogue and the listener.
    virtual void Initialize(const StoreConfiguration& configuration, StoreListener listener) = 0;
    // Null until initialised.
    virtual IStoreController* Controller() = 0;
};

} // namespace platform
