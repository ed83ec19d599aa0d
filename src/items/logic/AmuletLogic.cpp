#include "items/logic/AmuletLogic.h"

#include "items/refs/ItemRefs.h"

namespace Items::Logic {

namespace {

constexpr Data::ItemTypeAndLevel FaceAmulet{Data::EnumItemType::Amulet, 7};

} // namespace

void AmuletLogic::OnAwake() {
    _onAfterItemSpawned =
        _items->OnAfterItemSpawned.Subscribe([this](const Data::BoardItem& item) { SpawnAmuletFace(item); });
    _onItemDestroyed =
        _items->OnItemDestroyed.Subscribe([this](const Data::BoardItem& item) { OnItemDestroyed(item); });
}

void AmuletLogic::OnDestroyed() {
    _onAfterItemSpawned.Disconnect();
    _onItemDestroyed.Disconnect();
}

void AmuletLogic::SpawnAmuletFace(const Data::BoardItem& record) {
    if (!record.data || record.data->typeAndLevel != FaceAmulet)
        return;
    // The face is drawn over the view's picture and stays with the view, hidden, for its next amulet.
    Refs::ItemRefs* item = _items->ViewOf(record);
    if (!item)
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

void AmuletLogic::OnItemDestroyed(const Data::BoardItem& record) {
    // The view is on its way back to its pool and still shows the amulet: its face goes with it.
    auto found = _faces.find(_items->ViewOf(record));
    if (found != _faces.end() && found->second)
        found->second->SetActive(false);
}

} // namespace Items::Logic
