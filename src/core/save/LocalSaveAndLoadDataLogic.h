// Keeps this install's device-only record (LocalStoredData) in the key-value store under "LocalSaveData", in
// its plain form: read when the logic wakes, written every SAVE_DELAY seconds without forcing the store to
// disk (the next device save or the app's exit does that), and only when its text is not the one the store
// holds. Wakes first of all save components. Settling a
// save conflict writes the record to disk at once (WriteNow): a cloud write may follow within the same
// second, and a start that found the cloud ahead of an unsettled record would ask the player to choose
// between two copies of the same game.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <string>

namespace platform {
class KeyValueStore;
}

namespace SaveAndLoadData::Logic {

class LocalSaveAndLoadDataLogic : public framework::UpdateSystem {
    EXECUTION_ORDER(framework::Priority::UltraHigh)

public:
    static constexpr float SAVE_DELAY = 2.0f;
    static constexpr const char* SAVE_PATH = "LocalSaveData";

    // Writes the record under SAVE_PATH and saves the store to disk.
    static void WriteNow(platform::KeyValueStore& prefs, const Data::LocalStoredData& record);

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    framework::Inject<SaveAndLoadDataFeature> _saveAndLoadDataFeature{this};
    float _saveTimer = SAVE_DELAY;
    std::string _text; // the record's text, made again in the same memory each time
};

} // namespace SaveAndLoadData::Logic
