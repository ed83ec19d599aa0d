/*
 * Keeps one picture lit in each row of the bakery room: one row per appliance and one for the menu
 * board. Appliance levels arrive by two paths, a full draw when the bakery state becomes
 * InProgress and a check in each update while the Bakery field is the current one. Both end in
 * ShowLevel, which asks RoomRules for the picture and switches the whole row.
 */
#include "events/bakery/views/BakeryRoomBackgroundLogic.h"

#include "events/bakery/views/BakeryRoomRules.h"
#include "events/bakery/views/BakeryViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace Bakery::Views {

using Items::Data::EnumItemType;

void BakeryRoomBackgroundLogic::OnAwake() {
    if (_bakery)
        _onStateSet = _bakery->OnStateSet.Subscribe([this](Data::EnumBakeryState state) {
            if (state == Data::EnumBakeryState::InProgress)
                ShowAppliances();
        });
}

void BakeryRoomBackgroundLogic::OnStart() {
    // A run restored from the save is drawn at once; the levels the room drew are then the current ones.
    if (_bakery && _bakery->state == Data::EnumBakeryState::InProgress)
        ShowAppliances();
}

void BakeryRoomBackgroundLogic::OnDestroyed() {
    _onStateSet.Disconnect();
}

// Uses _bakery without a test: OnStart tests it first, and the subscription exists only if OnAwake
// found it.
void BakeryRoomBackgroundLogic::ShowAppliances() {
    for (EnumItemType type : GeneratorsTypes)
        ShowItemLevel(type, _bakery->GetEventItemLevel(type));
}

void BakeryRoomBackgroundLogic::OnUpdate() {
    if (!_bakery || !_items || _items->field != Items::Data::EnumField::Bakery)
        return;
    for (EnumItemType type : GeneratorsTypes)
        if (!_bakery->ValidateLevel(type))
            ShowItemLevel(type, _bakery->GetEventItemLevel(type));
    // _menuLevel starts at -1, so menu level 0 already counts as a change and is drawn by the
    // first update that gets here.
    if (_bakery->menuLevel != _menuLevel) {
        _menuLevel = _bakery->menuLevel;
        if (const Refs::BakeryRoomRefs* room = _bakery->room.Get())
            ShowLevel(room->menuImages, _menuLevel);
    }
}

// A type added to GeneratorsTypes needs its own case here, or each draw of it ends in the logged
// error.
void BakeryRoomBackgroundLogic::ShowItemLevel(EnumItemType type, int32_t level) {
    const Refs::BakeryRoomRefs* room = _bakery ? _bakery->room.Get() : nullptr;
    if (!room)
        return;
    switch (type) {
    case EnumItemType::Fridge:
        ShowLevel(room->fridgeImages, level);
        return;
    case EnumItemType::Stove:
        ShowLevel(room->ovenImages, level);
        return;
    case EnumItemType::Cooker:
        ShowLevel(room->cookerImages, level);
        return;
    default:
        platform::Log::Error("Bakery room: item type " + std::to_string(static_cast<int>(type)) + " has no pictures in the room",
                             this);
        return;
    }
}

void BakeryRoomBackgroundLogic::ShowLevel(const std::vector<platform::Ref<platform::GameObject>>& images,
                                          int32_t level) {
    // Levels are zero-based: in a row of 3, level 2 lights images[2], while level 3 or -1 gives no
    // picture and turns the whole row off.
    const auto shown = RoomRules::PictureForLevel(level, images.size());
    for (size_t i = 0; i < images.size(); ++i)
        if (platform::GameObject* image = images[i].Get())
            image->SetActive(shown && *shown == i);
}

} // namespace Bakery::Views
