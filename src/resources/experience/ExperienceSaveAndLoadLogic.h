// Carries the player's level and experience in and out of the save root's experience record. A new game
// keeps the scene's level; the shown experience starts equal to the real one after a load.
#pragma once

#include "resources/experience/ExperienceFeature.h"

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Experience::Logic {

class ExperienceSaveAndLoadLogic : public framework::SingleBehaviour {
public:
    void LoadData(bool complete);
    void SaveData();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<ExperienceFeature> _experience{this};
    framework::Connection _onLoad;
    framework::Connection _onSave;
};

} // namespace Experience::Logic
