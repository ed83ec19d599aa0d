/*
 * Copies the dialogs feature's fields into the save record when the save event fires and back when
 * the load event does, with one list of field pairs serving both directions.
 */
#include "meta/dialogs/DialogsSaveAndLoadDataLogic.h"

#include "meta/dialogs/DialogsFeature.h"

#include "core/save/FieldPairs.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"
#include "meta/dialogs/DialogsStoredData.h"

#include <memory>

namespace Dialogs {

namespace {

// A feature field that is not paired here is neither saved nor restored by this class. Both sides
// are template parameters, so the same list works whichever way the values are copied.
struct DialogsFieldPairs {
    template <class Pair, class Facade, class Record> void operator()(Pair& pair, Facade& d, Record& r) const {
        pair(d.dialogsIdsToShow, r.dialogsIdsToShow);
        pair(d.currentDialogId, r.currentDialogId);
        pair(d.completeDialogs, r.completeDialogs);
        pair(d.stoppedDialogsIds, r.stoppedDialogsIds);
    }
};

} // namespace

void DialogsSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoadData)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void DialogsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void DialogsSaveAndLoadDataLogic::SaveData() {
    if (!_dialogs || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    // Taken by reference, so a record created here is attached to the save data itself.
    auto& record = _saveAndLoadData->data->dialogs;
    if (!record)
        record = std::make_shared<Data::DialogsStoredData>();
    SaveAndLoadData::SaveFields(DialogsFieldPairs{}, *_dialogs, *record);
}

// An incomplete load leaves the feature's state untouched. When the save has no dialogs record, a
// default one is attached and loaded from.
void DialogsSaveAndLoadDataLogic::LoadData(bool isComplete) {
    if (!isComplete || !_dialogs || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->dialogs;
    if (!record)
        record = std::make_shared<Data::DialogsStoredData>();
    SaveAndLoadData::LoadFields(DialogsFieldPairs{}, *_dialogs, *record);
}

} // namespace Dialogs
