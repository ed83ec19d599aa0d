// Copies the bakery's state to and from its save record (StoredData.bakery). Only the open orders are kept.
// After the first save in the Finished state the record is no longer written in this run of the program, so
// a finished run keeps what that save wrote. Once every record is loaded, the saved appliance levels set the
// board's known level of each appliance type.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Bakery {

class BakerySaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    void SaveData();
    void LoadData(bool complete);
    void FixData(bool complete);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    bool _isSavedAfterComplete = false;
    framework::Connection _onSave;
    framework::Connection _onLoad;
    framework::Connection _onAllDataLoaded;
};

} // namespace Bakery
