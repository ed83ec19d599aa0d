// Keeps the tutorial's member of the saved game: the completed steps and the step running at the save. On
// load it restores them, raises TutorialLoaded and then OnStepTypeChange so the hints show the restored step;
// the engine's start-of-game pass then clears or completes that step.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "tutorial/TutorialFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Tutorial {

class TutorialSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    framework::Event<> TutorialLoaded;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Tutorial
