// Copies the Christmas event between XmasFeature and the save root's record (StoredData.xmas): into it on
// every save, out of it once per load (raising nothing: the registry learns a loaded state after the load),
// and clears the event's progress on the reset 35 days after its finish.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Xmas {

class XmasSaveAndLoadLogic : public framework::SingleBehaviour {
public:
    XmasSaveAndLoadLogic();
    ~XmasSaveAndLoadLogic() override;

    void SaveData();
    void LoadData(bool isComplete);
    void ResetXmasData();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<XmasFeature> _xmas{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
    framework::Connection _onReset;
};

} // namespace Xmas
