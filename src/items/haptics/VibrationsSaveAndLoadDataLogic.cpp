/*
 * Ties the haptics switch to the save system through two connections, made in Initialize and cut
 * in OnDestroy. Each handler copies one flag between the feature and the save data, and does
 * nothing when a link in that chain is missing.
 */
#include "items/haptics/VibrationsSaveAndLoadDataLogic.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

namespace Vibrations {

void VibrationsSaveAndLoadDataLogic::Initialize(framework::Feature& feature) {
    framework::Logic<VibrationsFeature>::Initialize(feature);
    SaveAndLoadData::SaveAndLoadDataFeature* saveAndLoad = Feature()->saveAndLoad.Get();
    // Without the save feature neither handler is connected, so the switch simply keeps its value.
    if (!saveAndLoad)
        return;
    _onSave = saveAndLoad->OnSave.Subscribe([this] { Save(); });
    _onLoad = saveAndLoad->OnLoad.Subscribe([this](bool complete) { Load(complete); });
}

void VibrationsSaveAndLoadDataLogic::OnDestroy() {
    // The handlers capture this, so they must not outlive the logic.
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void VibrationsSaveAndLoadDataLogic::Save() {
    const VibrationsFeature* feature = Feature();
    if (feature && feature->saveAndLoad && feature->saveAndLoad->data)
        feature->saveAndLoad->data->isVibrationsActive = feature->isActive;
}

void VibrationsSaveAndLoadDataLogic::Load(bool isComplete) {
    VibrationsFeature* feature = Feature();
    if (isComplete && feature && feature->saveAndLoad && feature->saveAndLoad->data)
        feature->isActive = feature->saveAndLoad->data->isVibrationsActive;
}

} // namespace Vibrations
