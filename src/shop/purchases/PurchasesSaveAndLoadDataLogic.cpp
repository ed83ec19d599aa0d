#include "shop/purchases/PurchasesSaveAndLoadDataLogic.h"

#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"

#include <memory>

namespace Purchases::Logic {

PurchasesSaveAndLoadDataLogic::PurchasesSaveAndLoadDataLogic() = default;
PurchasesSaveAndLoadDataLogic::~PurchasesSaveAndLoadDataLogic() = default;

void PurchasesSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad || !_purchases)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void PurchasesSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void PurchasesSaveAndLoadDataLogic::SaveData() {
    auto& record = _saveAndLoad->data->purchases;
    if (!record)
        record = std::make_shared<Data::PurchasesStoredData>();
    record->products = _purchases->products;
    record->purchasesCount = _purchases->purchasesCount;
    record->paidTotal = _purchases->paidTotal;
    record->paidMax = _purchases->paidMax;
    record->lastPurchaseTicks = _purchases->lastPurchaseTicks;
    record->grantedTransactions = _purchases->grantedTransactions;
}

void PurchasesSaveAndLoadDataLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->purchases;
    if (!complete || !record)
        return;
    _purchases->products = record->products;
    _purchases->purchasesCount = record->purchasesCount;
    SaveAndLoadData::ClampSavedValue(_purchases->purchasesCount, 0, SaveAndLoadData::MaxSavedCount,
                                     "purchases.purchasesCount", this);
    _purchases->paidTotal = record->paidTotal;
    _purchases->paidMax = record->paidMax;
    _purchases->lastPurchaseTicks = record->lastPurchaseTicks;
    _purchases->grantedTransactions = record->grantedTransactions;
}

} // namespace Purchases::Logic
