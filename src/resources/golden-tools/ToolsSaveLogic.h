// The golden tools' save: the counters go into the save root's member `goldenTools` in list order and come
// back at load when the saved list is not empty (otherwise every counter starts at 0).
#pragma once

#include "resources/golden-tools/GoldenToolsFeature.h"

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace GoldenTools {

class ToolsSaveLogic : public framework::SingleBehaviour {
public:
    ToolsSaveLogic();
    ~ToolsSaveLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<GoldenToolsFeature> _feature{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace GoldenTools
