// Keeps the inventory's member of the saved game: on save it writes copies of both lists and the two cell
// counts; on load it takes the saved lists (a list missing from the save leaves the live one as it is) and
// the counts. The records themselves are shared with the save root, so the board's repairs of saved items
// after loading reach the stored ones too.
#pragma once

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "items/inventory/StorageFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Storage {

class StorageSaveAndLoadDataLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Save();
    void Load(bool isComplete);

    framework::Inject<StorageFeature> _storage{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Storage
