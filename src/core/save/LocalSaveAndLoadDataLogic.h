// Keeps this install's device-only record (LocalStoredData) in the key-value store under "LocalSaveData", in
// its plain form: read when the logic wakes, written every SAVE_DELAY seconds without forcing the store to
// disk (the next device save or the app's exit does that). Wakes first of all save components.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace SaveAndLoadData::Logic {

class LocalSaveAndLoadDataLogic : public framework::UpdateSystem {
    EXECUTION_ORDER(framework::Priority::UltraHigh)

public:
    static constexpr float SAVE_DELAY = 2.0f;
    static constexpr const char* SAVE_PATH = "LocalSaveData";

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    framework::Inject<SaveAndLoadDataFeature> _saveAndLoadDataFeature{this};
    float _saveTimer = SAVE_DELAY;
};

} // namespace SaveAndLoadData::Logic
