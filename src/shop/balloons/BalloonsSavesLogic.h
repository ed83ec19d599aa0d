// Keeps the balloons in the quests' record of the save (reached through IBalloonsSavedPart): the balloon of
// every pool slot in pool order (null for a free slot), when an energy balloon was last shown and the item
// balloons already offered per quest.
//
// A saved balloon that cannot be one of ours is left out at load with a log line, and its slot stays free: an
// entry beyond the pool (a save from a scene with more slots), a kind we do not know, an item balloon without
// an item or with a price below 0 or a discount price above its price.
#pragma once

#include "shop/balloons/BalloonsFeature.h"
#include "shop/balloons/IBalloonsSavedPart.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"

namespace Balloons {

class BalloonsSavesLogic : public framework::SingleBehaviour {
public:
    void SaveData();
    void LoadData(bool isComplete);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<BalloonsFeature> _balloons{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<IBalloonsSavedPart> _savedPart{this};
    framework::MissingImplementation _missing{"BalloonsSavesLogic"};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Balloons
