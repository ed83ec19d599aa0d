#include "shop/purchases/PurchasesFeature.h"

#include <algorithm>

namespace Purchases {

PurchasesFeature::PurchasesFeature() = default;
PurchasesFeature::~PurchasesFeature() = default;

void PurchasesFeature::OnStart() {
    Init();
}

bool PurchasesFeature::IsPayer() const {
    return purchasesCount > 0 ||
           std::any_of(products.begin(), products.end(), [](const Data::ProductLocalData& p) { return p.bought; });
}

bool PurchasesFeature::IsProductBought(Data::EnumProduct type) const {
    return std::any_of(products.begin(), products.end(),
                       [type](const Data::ProductLocalData& p) { return p.type == type && p.bought; });
}

void PurchasesFeature::BuyProduct(Data::EnumProduct type) {
    if (OnBuyProduct)
        OnBuyProduct(type);
}

void PurchasesFeature::Init() {
    if (OnInit)
        OnInit();
}

std::string PurchasesFeature::ProductTypeToId(Data::EnumProduct type) const {
    return OnProductTypeToId ? OnProductTypeToId(type) : std::string();
}

std::string PurchasesFeature::GetProductCost(Data::EnumProduct type, bool asSymbol) const {
    return OnGetProductCost ? OnGetProductCost(type, asSymbol) : std::string();
}

std::string PurchasesFeature::GetProductKeyCost(const std::string& storeKey) const {
    return OnGetProductKeyCost ? OnGetProductKeyCost(storeKey) : std::string();
}

} // namespace Purchases
