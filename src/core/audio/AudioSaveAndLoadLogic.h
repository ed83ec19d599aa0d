// Carries the player's two volumes in and out of the save root's audio record. Music is on or off for the
// player, so any saved music volume above 0 loads as full (a lowered volume saved in the middle of a dip
// never sticks). A new game gets a record with both volumes full; the facade keeps its scene values then.
#pragma once

#include "core/audio/AudioFeature.h"

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Audio::Logic {

class AudioSaveAndLoadLogic : public framework::SingleBehaviour {
public:
    void LoadData(bool complete);
    void SaveData();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<AudioFeature> _audio{this};
    framework::Connection _onLoad;
    framework::Connection _onSave;
};

} // namespace Audio::Logic
