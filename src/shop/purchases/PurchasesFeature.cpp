/*
 * Keeps the purchase state and passes store work on to the injected store, looked up anew at each
 * call. Sellers register themselves here, and the two grant queries ask them in turn until one
 * agrees. Price lookups go from the live controller to the local records and then to the
 * catalogue, so they give an answer even before the store has started.
 */
#include "shop/purchases/PurchasesFeature.h"

#include "platform/store/IStoreService.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Purchases {

PurchasesFeature::PurchasesFeature() = default;
PurchasesFeature::~PurchasesFeature() = default;

void PurchasesFeature::OnStart() {
    Init();
}

bool PurchasesFeature::IsPayer() const {
    // Either sign is enough, so a player with a bought record counts as a payer even when the
    // counter is 0.
    return purchasesCount > 0 ||
           std::any_of(products.begin(), products.end(), [](const Data::ProductLocalData& p) { return p.bought; });
}

bool PurchasesFeature::IsProductBought(Data::EnumProduct type) const {
    return std::any_of(products.begin(), products.end(),
                       [type](const Data::ProductLocalData& p) { return p.type == type && p.bought; });
}

void PurchasesFeature::AddGrantedTransaction(std::string transactionId, size_t kept) {
    _grantedTransactions.push_back(std::move(transactionId));
    // Trims from the front, where the oldest ids are: with kept = 3 and four ids, the first one
    // goes. A longer list put in by SetGrantedTransactions, which does not trim, is cut to size
    // here in one step.
    if (_grantedTransactions.size() > kept)
        _grantedTransactions.erase(_grantedTransactions.begin(),
                                   _grantedTransactions.end() - static_cast<std::ptrdiff_t>(kept));
    ++_grantedTransactionsChanges;
}

void PurchasesFeature::SetGrantedTransactions(std::vector<std::string> transactions) {
    _grantedTransactions = std::move(transactions);
    // Counts even when the new list equals the old one, since the contents are not compared.
    ++_grantedTransactionsChanges;
}

void PurchasesFeature::AddGrant(IProductGrant* grant) {
    // Null and a seller already listed are ignored, so registering twice is harmless.
    if (grant && std::find(_grants.begin(), _grants.end(), grant) == _grants.end())
        _grants.push_back(grant);
}

void PurchasesFeature::RemoveGrant(IProductGrant* grant) {
    // The list holds plain pointers that the queries dereference, so a seller must be removed
    // before it is destroyed. Removing one that is not listed does nothing.
    std::erase(_grants, grant);
}

bool PurchasesFeature::IsGrantedBySomeone(Data::EnumProduct type) const {
    // False while no seller is registered.
    return std::any_of(_grants.begin(), _grants.end(),
                       [type](const IProductGrant* g) { return g->GrantsProduct(type); });
}

bool PurchasesFeature::CanGrantNow(Data::EnumProduct type) const {
    return std::any_of(_grants.begin(), _grants.end(), [type](const IProductGrant* g) { return g->CanGrantNow(type); });
}

const IPurchasesStore* PurchasesFeature::Store(const char* operation) const {
    // The name of the operation goes along so that a missing store is reported for the call that
    // needed it.
    return _missing.Find(_store, operation, "IPurchasesStore", this);
}

void PurchasesFeature::BuyProduct(Data::EnumProduct type) {
    if (IPurchasesStore* store = _missing.Find(_store, "BuyProduct", "IPurchasesStore", this))
        store->BuyProduct(type);
}

void PurchasesFeature::Init() {
    if (IPurchasesStore* store = _missing.Find(_store, "Init", "IPurchasesStore", this))
        store->Init();
}

std::string PurchasesFeature::ProductTypeToId(Data::EnumProduct type) const {
    const IPurchasesStore* store = Store("ProductTypeToId");
    return store ? store->ProductTypeToId(type) : std::string();
}

std::string PurchasesFeature::GetProductCost(Data::EnumProduct type, bool asSymbol) const {
    const IPurchasesStore* store = Store("GetProductCost");
    return store ? store->GetProductCost(type, asSymbol) : std::string();
}

std::string PurchasesFeature::GetProductKeyCost(const std::string& storeKey) const {
    const IPurchasesStore* store = Store("GetProductKeyCost");
    return store ? store->GetProductKeyCost(storeKey) : std::string();
}

bool PurchasesFeature::HasGrantsAwaitingSave() const {
    const IPurchasesStore* store = Store("HasGrantsAwaitingSave");
    return store && store->HasGrantsAwaitingSave();
}

ProductPrice PurchasesFeature::GetProductPrice(Data::EnumProduct type) const {
    const Settings::ProductSettings* entry = settings.ByProduct(type);
    // The live price counts only with both a positive amount and a currency code; otherwise the
    // search goes on below.
    if (StoreController && entry)
        if (const auto product = StoreController->WithId(entry->key))
            if (product->localizedPrice > 0 && !product->isoCurrencyCode.empty())
                return {product->localizedPrice, product->isoCurrencyCode};
    for (const Data::ProductLocalData& record : products) {
        if (record.type != type)
            continue;
        // Fills the record's store product if it is still empty, as the getters on the next line
        // only read it.
        record.ValidateProduct(*this);
        // A record without a usable price does not end the loop; a later record of the same type
        // may still have one.
        if (record.GetLocalizedPrice() > 0 && !record.GetCurrencyCode().empty())
            return {record.GetLocalizedPrice(), record.GetCurrencyCode()};
    }
    // A product without a catalogue entry gives 0 USD. The float is widened to double, so 4.99
    // comes out as about 4.98999977 and is not equal to the literal 4.99.
    return {entry ? static_cast<double>(entry->costUSD) : 0.0, "USD"};
}

} // namespace Purchases
