// Keeps the weekly dungeons in the save root's "adventures" record: the four tutorial flags and the live
// event record. A save writes a copy of the record as it is at that moment; a load takes the saved record
// (or a new default one when the save has none). Without a saved game the facade keeps its own defaults.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Dungeons {

class DungeonsSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    DungeonsSaveAndLoadDataLogic();
    ~DungeonsSaveAndLoadDataLogic() override;

    void SaveData();
    void LoadData(bool isComplete);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Dungeons
