// The purchases facade: the product catalogue, the local product records, the payer statistics and the
// store's controller, and the events of the buy flow. The store's work (starting it, buying, the price
// texts) is asked of IPurchasesStore, which PurchasesLogic implements; with no store on the scene each such
// operation is logged once and does nothing or answers an empty text. Everything sold for real money goes through
// BuyProduct and grants its goods only on OnProductBought for its product.
#pragma once

#include "shop/purchases/EnumProduct.h"
#include "shop/purchases/IProductGrant.h"
#include "shop/purchases/IPurchasesStore.h"
#include "shop/purchases/Product.h"
#include "shop/purchases/ProductLocalData.h"
#include "shop/purchases/PurchasesSettings.h"

#include "core/connectivity/IPayerState.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class IStoreController;
}

namespace Purchases {

// A product's price as a number with its ISO currency code.
struct ProductPrice {
    double price = 0;
    std::string currencyCode;
};

class PurchasesFeature : public framework::SingleBehaviour, public InternetConnection::IPayerState {
public:
    PurchasesFeature();
    ~PurchasesFeature() override;

    Settings::PurchasesSettings settings;
    // At most one record per product type in normal operation.
    std::vector<Data::ProductLocalData> products;
    // The store reported a successful initialisation once; never cleared.
    bool purchasesInitialized = false;
    int32_t purchasesCount = 0;
    // Sums and maximum of the whole dollars of the completed purchases.
    float paidTotal = 0.0f;
    float paidMax = 0.0f;
    int64_t lastPurchaseTicks = 0;
    // Store transactions already granted (saved), newest last. Changed only through the two calls below, which
    // count each change, so the save knows an unchanged list (thousands of ids in a paying player's game)
    // without comparing it.
    const std::vector<std::string>& GrantedTransactions() const { return _grantedTransactions; }
    // Adds one, keeping the newest `kept` (the oldest leave first).
    void AddGrantedTransaction(std::string transactionId, size_t kept);
    void SetGrantedTransactions(std::vector<std::string> transactions);
    // Moves on at every change of the granted list; never repeats within a run.
    uint64_t GrantedTransactionsChanges() const { return _grantedTransactionsChanges; }
    // The store's controller once initialised.
    platform::IStoreController* StoreController = nullptr;
    // The product of the purchase asked of the store and not answered yet (None when there is none): one
    // purchase at a time, so a second tap never buys a second pack.
    Data::EnumProduct purchaseInFlight = Data::EnumProduct::None;

    // --- events ---
    framework::Event<> OnInitCompleted;
    framework::Event<Data::EnumProduct> OnStartBuyProduct;
    framework::Event<Data::EnumProduct, const std::string&> OnPurchaseFailed;
    // After a purchase was granted: the product and the store's product (empty without the store).
    framework::Event<Data::EnumProduct, const Data::Product&> OnProductBought;
    framework::Event<> OnProductsUpdated;

    // The store's controller is set.
    bool IsInitialized() const { return StoreController != nullptr; }
    // A purchase waits for the store's answer; buy buttons stay inactive meanwhile.
    bool IsPurchaseInFlight() const { return purchaseInFlight != Data::EnumProduct::None; }
    // The sellers that pay products out.
    void AddGrant(IProductGrant* grant);
    void RemoveGrant(IProductGrant* grant);
    // Some seller pays this product out at times.
    bool IsGrantedBySomeone(Data::EnumProduct type) const;
    // Some seller would pay it out in full if it were bought now.
    bool CanGrantNow(Data::EnumProduct type) const;
    // At least one completed purchase, or a product marked bought.
    bool IsPayer() const;
    bool IsProductBought(Data::EnumProduct type) const;
    void BuyProduct(Data::EnumProduct type);
    void Init();
    std::string ProductTypeToId(Data::EnumProduct type) const;
    // The price text of a product ("USD 4.99", or "$ 4.99" as symbol); empty without a store.
    std::string GetProductCost(Data::EnumProduct type, bool asSymbol) const;
    std::string GetProductKeyCost(const std::string& storeKey) const;
    // The price the store lists for the product (once initialised), else the one last seen from it, else
    // the catalogue's dollar price.
    ProductPrice GetProductPrice(Data::EnumProduct type) const;
    // A granted purchase whose save is not on the disk yet (the store is told of it only once it is). Without
    // a store nothing was granted: false.
    bool HasGrantsAwaitingSave() const;

    // What connectivity asks before it starts the cloud account.
    bool IsStoreInitialized() const override { return IsInitialized(); }
    bool IsPlayerPayer() const override { return IsPayer(); }
    framework::Event<>& StoreInitCompleted() override { return OnInitCompleted; }

protected:
    void OnStart() override;

private:
    const IPurchasesStore* Store(const char* operation) const;

    std::vector<IProductGrant*> _grants;
    std::vector<std::string> _grantedTransactions;
    uint64_t _grantedTransactionsChanges = 0;
    framework::Inject<IPurchasesStore> _store{this};
    framework::MissingImplementation _missing{"PurchasesFeature"};
};

} // namespace Purchases
