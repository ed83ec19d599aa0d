// Carries the dialogs' state in and out of the save root's dialogs record: the queue, the dialog playing
// (it starts again from its first part after a restart), the finished and the stopped dialogs.
#pragma once

#include "meta/dialogs/DialogsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Dialogs {

class DialogsSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    void SaveData();
    void LoadData(bool isComplete);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<DialogsFeature> _dialogs{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Dialogs
