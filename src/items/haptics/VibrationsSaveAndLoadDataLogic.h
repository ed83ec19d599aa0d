// Keeps the haptics switch in the saved game's `isVibrationsActive`: written on every save, read back when
// a saved game is loaded (a new game keeps the scene's value). Subscribes when its feature initialises it.
#pragma once

#include "framework/Event.h"
#include "items/haptics/VibrationsFeature.h"

#include "framework/core/Logic.h"

namespace Vibrations {

class VibrationsSaveAndLoadDataLogic : public framework::Logic<VibrationsFeature> {
public:
    void Initialize(framework::Feature& feature) override;

    void Save();
    void Load(bool isComplete);

protected:
    void OnDestroy() override;

private:
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Vibrations
