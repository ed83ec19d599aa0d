// Carries the story's pack records in and out of the save root's events record. Loading empties the two
// legacy lists of completed events (nothing of them reaches the packs) and drops, with a logged warning,
// records of packs the script no longer has; the record of a pack left out of the script as broken is kept.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Events {
class EventsFeature;
}

namespace Events::Logic {

class EventsSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    void SaveData();
    void LoadData(bool isComplete);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void TransferToCompleteEventsDatas();
    void TransferToEventsPacks();

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<EventsFeature> _events{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Events::Logic
