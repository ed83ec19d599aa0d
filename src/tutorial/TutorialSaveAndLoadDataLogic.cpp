/*
 * Copies tutorial progress between the live TutorialFeature and the saved-game data, driven by the
 * save feature's OnSave and OnLoad events. Both handlers capture this, so the subscriptions made
 * on waking are dropped on destruction.
 */
#include "tutorial/TutorialSaveAndLoadDataLogic.h"

#include "core/save/StoredData.h"
#include "tutorial/TutorialStoredData.h"

namespace Tutorial {

void TutorialSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void TutorialSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void TutorialSaveAndLoadDataLogic::SaveData() {
    if (!_saveAndLoad->data || !_tutorial)
        return;
    // A reference to the pointer inside the saved data, so a record created here becomes part of
    // the save.
    auto& record = _saveAndLoad->data->tutorial;
    if (!record)
        record = std::make_shared<Data::TutorialStoredData>();
    record->completeSteps.assign(_tutorial->completeSteps.begin(), _tutorial->completeSteps.end());
    record->currentStep = _tutorial->currentStep;
    record->currentStepType = _tutorial->currentStepType;
}

void TutorialSaveAndLoadDataLogic::LoadData(bool complete) {
    // An incomplete load leaves the live state untouched.
    if (!complete || !_saveAndLoad->data || !_tutorial)
        return;
    auto& record = _saveAndLoad->data->tutorial;
    if (!record)
        record = std::make_shared<Data::TutorialStoredData>();
    // The save form leaves an empty list out, so an empty list and a missing one both give an empty set.
    _tutorial->completeSteps =
        std::set<Data::EnumTutorialStep>(record->completeSteps.begin(), record->completeSteps.end());
    // Written directly rather than through SetStep: the previous step, its type and the change
    // time keep their values, and OnStepSet is not raised.
    _tutorial->currentStep = record->currentStep;
    _tutorial->currentStepType = record->currentStepType;
    TutorialLoaded.Invoke();
    _tutorial->RiseChangeStepTypeEvent();
}

} // namespace Tutorial
