// Carries the game clock's state in and out of the save root's time record: at load it copies the record
// into the clock (a new game's record holds zeros) and anchors the clock; at every save it writes the shift,
// the game time of the save, the anchor, the real time since the anchor and the first start.
#pragma once

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Time::Logic {

class TimeSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    void LoadData(bool complete);
    void SaveData();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<TimeFeature> _time{this};
    framework::Connection _onLoad;
    framework::Connection _onSave;
};

} // namespace Time::Logic
