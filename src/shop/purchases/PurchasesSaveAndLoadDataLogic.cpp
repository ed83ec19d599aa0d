#include "shop/purchases/PurchasesSaveAndLoadDataLogic.h"

#include "core/save/FieldPairs.h"
#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"
#include "shop/purchases/PurchasesStoredData.h"

#include "platform/json/Fields.h"

#include <memory>

namespace Purchases::Logic {

namespace {

// The fields copied as they are both ways; the granted list goes apart (see SaveData).
struct PurchasesFieldPairs {
    template <class Pair, class Facade, class Record> void operator()(Pair& pair, Facade& p, Record& r) const {
        pair(p.products, r.products);
        pair(p.purchasesCount, r.purchasesCount);
        pair(p.paidTotal, r.paidTotal);
        pair(p.paidMax, r.paidMax);
        pair(p.lastPurchaseTicks, r.lastPurchaseTicks);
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
    Data::PurchasesStoredData& r = *record;
    const PurchasesFeature& p = *_purchases;
    // The granted list (thousands of ids in a paying player's game) is copied only when the facade changed it
    // since this very record last got it, still under the stamp given then; a record replaced or restamped
    // by anyone else gets the whole list again.
    const bool listKept = _written.lock() == record && r.changeStamp.SameAs(_writtenStamp) &&
                          p.GrantedTransactionsChanges() == _writtenChanges;
    bool changed = !listKept;
    if (!listKept)
        r.grantedTransactions = p.GrantedTransactions();
    // The other fields are few and small: copied every time (the products' store data with them), and
    // compared first for the stamp.
    auto pair = [&changed](const auto& from, auto& to) {
        if (!platform::json::SameSavedValues(from, to))
            changed = true;
        to = from;
    };
    PurchasesFieldPairs{}(pair, p, r);
    if (changed)
        r.changeStamp = platform::json::ChangeStamp::Fresh();
    _written = record;
    _writtenStamp = r.changeStamp;
    _writtenChanges = p.GrantedTransactionsChanges();
}

void PurchasesSaveAndLoadDataLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->purchases;
    if (!complete || !record)
        return;
    SaveAndLoadData::LoadFields(PurchasesFieldPairs{}, *_purchases, *record);
    _purchases->SetGrantedTransactions(record->grantedTransactions);
    SaveAndLoadData::ClampSavedValue(_purchases->purchasesCount, 0, SaveAndLoadData::MaxSavedCount,
                                     "purchases.purchasesCount", this);
}

} // namespace Purchases::Logic
