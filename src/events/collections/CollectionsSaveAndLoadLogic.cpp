/*
 * Copies the facade's maps into the save root when a save is announced and feeds them back through
 * the facade's create methods after a load. Both handlers are connected in OnAwake only if both
 * features are present, which is why SaveData and LoadData use them unchecked.
 */
#include "events/collections/CollectionsSaveAndLoadLogic.h"

#include "events/collections/CollectionsStoredData.h"

#include "core/save/StoredData.h"

#include <memory>

namespace Collections {

CollectionsSaveAndLoadLogic::CollectionsSaveAndLoadLogic() = default;
CollectionsSaveAndLoadLogic::~CollectionsSaveAndLoadLogic() = default;

void CollectionsSaveAndLoadLogic::OnAwake() {
    if (!_saveAndLoad || !_collections)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void CollectionsSaveAndLoadLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void CollectionsSaveAndLoadLogic::SaveData() {
    if (!_saveAndLoad->data)
        return;
    auto& record = _saveAndLoad->data->collections;
    if (!record)
        record = std::make_shared<Data::CollectionsStoredData>();
    // The record object is reused between saves, so both lists are emptied first; otherwise each
    // save would append the same entries again.
    record->collections.clear();
    for (const auto& [field, collections] : _collections->Collections)
        record->collections.insert(record->collections.end(), collections.begin(), collections.end());
    record->fieldsRewards.clear();
    for (const auto& [field, reward] : _collections->FieldRewards)
        record->fieldsRewards.push_back(reward);
}

void CollectionsSaveAndLoadLogic::LoadData(bool complete) {
    if (!complete || !_saveAndLoad->data || !_saveAndLoad->data->collections)
        return;
    const Data::CollectionsStoredData& record = *_saveAndLoad->data->collections;
    // Going through CreateCollection keeps keys unique: a record that already exists in the facade
    // wins over the loaded one.
    for (const Data::CollectionData& data : record.collections)
        _collections->CreateCollection(data);
    for (const Data::CollectionFieldReward& reward : record.fieldsRewards)
        _collections->CreateCollectionsFieldReward(reward);
}

} // namespace Collections
