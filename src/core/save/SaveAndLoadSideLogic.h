// Forces a save whenever the app is paused or resumed, loses or gains focus, or quits, and writes it at
// once: after a pause or a quit no further update may come to hand the text over. Also carries the
// developer console commands of saves: "in" and "out" switch developer external mode off and on,
// "copy_save" copies the last written save text to the copy buffer, "export" writes a save of the current
// root to a new ".devsave" file and "release" writes the device copy found at start to a new ".release"
// file (and the copy buffer); these two work only in developer mode.
#pragma once

#include "core/save/FixSaveDataFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SavingDataLogic.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace SaveAndLoadData::Logic {

class SaveAndLoadSideLogic : public framework::SingleBehaviour {
public:
    std::string In();
    std::string Out();
    std::string CopySave() const;
    std::string Export() const;
    std::string Release() const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void ForceSave();
    bool IsDeveloperMode() const;

    framework::Inject<SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<FixSaveData::FixSaveDataFeature> _fixSaveData{this};
    framework::Inject<framework::DevFeature> _dev{this};
    // The save system, which writes the developer's export.
    framework::Inject<SavingDataLogic> _saving{this};
};

} // namespace SaveAndLoadData::Logic
