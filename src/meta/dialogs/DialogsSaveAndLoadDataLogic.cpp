#include "meta/dialogs/DialogsSaveAndLoadDataLogic.h"

#include "meta/dialogs/DialogsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

#include <memory>

namespace Dialogs {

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
    auto& record = _saveAndLoadData->data->dialogs;
    if (!record)
        record = std::make_shared<Data::DialogsStoredData>();
    record->dialogsIdsToShow = _dialogs->dialogsIdsToShow;
    record->currentDialogId = _dialogs->currentDialogId;
    record->completeDialogs = _dialogs->completeDialogs;
    record->stoppedDialogsIds = _dialogs->stoppedDialogsIds;
}

void DialogsSaveAndLoadDataLogic::LoadData(bool isComplete) {
    if (!isComplete || !_dialogs || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->dialogs;
    if (!record)
        record = std::make_shared<Data::DialogsStoredData>();
    _dialogs->dialogsIdsToShow = record->dialogsIdsToShow;
    _dialogs->completeDialogs = record->completeDialogs;
    _dialogs->stoppedDialogsIds = record->stoppedDialogsIds;
    _dialogs->currentDialogId = record->currentDialogId;
}

} // namespace Dialogs
