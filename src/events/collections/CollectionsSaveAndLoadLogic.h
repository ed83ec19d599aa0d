// Keeps the collections in the save root's "collections" record: every collection of every field (field by
// field, each in its order) and every field reward, rewritten on every save; loaded back into the facade's
// maps when a saved game exists. A repeated key in a save keeps its first record, with an error.
#pragma once

#include "events/collections/CollectionsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Collections {

class CollectionsSaveAndLoadLogic : public framework::SingleBehaviour {
public:
    CollectionsSaveAndLoadLogic();
    ~CollectionsSaveAndLoadLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<CollectionsFeature> _collections{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Collections
