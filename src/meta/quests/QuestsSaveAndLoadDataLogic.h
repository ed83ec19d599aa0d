// Carries the quests' state in and out of the save root's quests record: the quest list, the daily orders,
// the orders reward bar and the per-type completion counters (two parallel arrays). The reward-chest content
// of old saves and the balloons' members are left to their owners. A new game keeps the facade's defaults.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Quests {
class QuestsFeature;
}

namespace Quests::Logic {

class QuestsSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    void LoadData(bool complete);
    void SaveData();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<QuestsFeature> _quests{this};
    framework::Connection _onLoad;
    framework::Connection _onSave;
};

} // namespace Quests::Logic
