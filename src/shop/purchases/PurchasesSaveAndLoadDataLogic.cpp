#include "shop/purchases/PurchasesSaveAndLoadDataLogic.h"

#include "core/save/FieldPairs.h"
#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"
#include "shop/purchases/PurchasesStoredData.h"

#include <memory>

namespace Purchases::Logic {

namespace {

struct PurchasesFieldPairs {
    template <class Pair, class Facade, class Record> void operator()(Pair& pair, Facade& p, Record& r) const {
        pair(p.products, r.products);
        pair(p.purchasesCount, r.purchasesCount);
        pair(p.paidTotal, r.paidTotal);
        pair(p.paidMax, r.paidMax);
        pair(p.lastPurchaseTicks, r.lastPurchaseTicks);
        pair(p.grantedTransactions, r.grantedTransactions);
    }
};

} // namespace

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
    SaveAndLoadData::SaveFields(PurchasesFieldPairs{}, *_purchases, *record);
}

void PurchasesSaveAndLoadDataLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->purchases;
    if (!complete || !record)
        return;
    SaveAndLoadData::LoadFields(PurchasesFieldPairs{}, *_purchases, *record);
    SaveAndLoadData::ClampSavedValue(_purchases->purchasesCount, 0, SaveAndLoadData::MaxSavedCount,
                                     "purchases.purchasesCount", this);
}

} // namespace Purchases::Logic
