#include "items/logic/AmuletLogic.h"

#include "items/refs/ItemRefs.h"

namespace Items::Logic {

namespace {

constexpr Data::ItemTypeAndLevel FaceAmulet{Data::EnumItemType::Amulet, 7};

} // namespace

void AmuletLogic::OnAwake() {
    _onAfterItemSpawned = _items->OnAfterItemSpawned.Subscribe([this](Refs::ItemRefs* item) { SpawnAmuletFace(item); });
    _onItemDestroyed = _items->OnItemDestroyed.Subscribe([this](Refs::ItemRefs* item) { OnItemDestroyed(item); });
}

void AmuletLogic::OnDestroyed() {
    _onAfterItemSpawned.Disconnect();
    _onItemDestroyed.Disconnect();
}

void AmuletLogic::SpawnAmuletFace(Refs::ItemRefs* item) {
    if (!item || !item->record->data || item->record->data->typeAndLevel != FaceAmulet)
        return;
    auto found = _faces.find(item);
    if (found != _faces.end() && found->second) {
        found->second->SetActive(true);
        return;
    }
    if (!item->itemImage)
        return;
    platform::GameObject* face = item->itemImage->GetGameObject().Instantiate(_items->settings.amuletFace);
    face->SetActive(true);
    _faces[item] = face;
}

void AmuletLogic::OnItemDestroyed(Refs::ItemRefs* item) {
    auto found = _faces.find(item);
    if (found != _faces.end() && found->second)
        found->second->SetActive(false);
}

} // namespace Items::Logic
