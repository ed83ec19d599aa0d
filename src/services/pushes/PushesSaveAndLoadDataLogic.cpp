/*
 * Copies four notification flags between the live feature and its save record when the save
 * feature raises OnSave or OnLoad. One list of field pairs drives both directions. The
 * subscriptions made on awake are dropped on destruction, and a load also refreshes the shop's
 * flag.
 */
#include "services/pushes/PushesSaveAndLoadDataLogic.h"

#include "services/pushes/PushesStoredData.h"

#include "core/save/FieldPairs.h"
#include "core/save/StoredData.h"

#include <memory>

namespace Pushes {

namespace {

// Templated so that SaveFields and LoadFields can share one list. A flag added here also needs a
// starting value in LoadData.
struct PushesFieldPairs {
    template <class Pair, class Facade, class Record> void operator()(Pair& pair, Facade& f, Record& r) const {
        pair(f.isDisabled, r.isDisabled);
        pair(f.hasPermission, r.hasPermission);
        pair(f.starterPackShown, r.starterPackShown);
        pair(f.pushDialogShown, r.pushDialogShown);
    }
};

} // namespace

void PushesSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad || !_pushes)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void PushesSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void PushesSaveAndLoadDataLogic::SaveData() {
    auto& record = _saveAndLoad->data->pushes;
    // A save that has no push record yet gets one here; later saves overwrite the same record.
    if (!record)
        record = std::make_shared<Data::PushesStoredData>();
    SaveAndLoadData::SaveFields(PushesFieldPairs{}, *_pushes, *record);
}

void PushesSaveAndLoadDataLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->pushes;
    PushesFeature& pushes = *_pushes;
    // An incomplete load takes the starting values even if a record exists.
    if (complete && record) {
        SaveAndLoadData::LoadFields(PushesFieldPairs{}, pushes, *record);
    } else {
        pushes.isDisabled = true;
        pushes.hasPermission = false;
        pushes.starterPackShown = false;
        pushes.pushDialogShown = false;
    }
    // The shop's special offers wait for the starter pack; it keeps its own copy of whether it was shown.
    if (_shop)
        _shop->starterPackShown = pushes.starterPackShown;
}

} // namespace Pushes
