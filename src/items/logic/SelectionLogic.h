// Cell selection and double taps. A tap on a board cell selects it: the cell is framed, the item in it
// becomes the board's selectedItem and OnItemSelected and OnCellSelectionChanged are raised (the generators,
// the cooldown skip and the mortar answer the latter). A second tap on the selected cell within the
// double-tap time is a double tap of the cell (OnCellDoubleTapped), and of its item once that has lain on the
// board long enough (OnItemDoubleTapped); the consumables, the power-ups and the event doors answer the item's.
// Starting or ending a drag, the field cover opening and a switch of the shown board deselect. A selected
// cell that holds no item shows no frame: the frame drawn for it comes back once an item lies there again.
//
// It writes only the selection fields of the board facade and raises its selection and double-tap events;
// a selection's fields are set before its events are raised.
// Taps come from each cell's tap catcher, connected once the grid has filled the cells.
#pragma once

#include "items/data/EnumField.h"
#include "items/logic/ItemsFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "views/IViews.h"

#include "platform/core/Object.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Common {
class SpriteTapCatcher;
}
namespace platform::ui {
class Image;
}

namespace Items::Logic {

class SelectionLogic : public framework::UpdateSystem {
public:
    // What a tap on the cell does (the tap catchers call it).
    void OnCellClicked(Refs::CellRefs* cell);
    void SelectCell(Refs::CellRefs* cell);
    void Deselect();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void ConnectCells();
    void DrawFrames();
    // Hides the selected cell's frame while the cell is empty and shows it again once an item is there.
    void FollowTheSelectedCellsItem();
    // The selected item went: selectedItem is none, the cell stays selected.
    void OnItemDestroyed(const Data::BoardItem& item);
    // The live view on the cell (one being removed is no longer there), or none.
    Refs::ItemRefs* ItemOn(const Refs::CellRefs& cell) const;
    bool IsAtMaxLevel(const Data::BoardItem* item) const;
    bool IsFieldCoverOpen() const;

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Views::IViews> _views{this};

    // Game-clock ticks of the latest tap on any cell; 0 before the first.
    int64_t _lastSelectCellTime = 0;
    bool _connectedToEvents = false;
    bool _isTutorialActive = false;
    Data::EnumField _field = Data::EnumField::None;
    framework::Connection _onItemDestroyed;
    framework::Connection _onBeginDrag;
    framework::Connection _onEndDrag;
    framework::Connection _onBeforeItemDestroyed;
    // The frame of the selected cell put away while the cell is empty, or none.
    platform::Ref<platform::ui::Image> _hiddenFrame;
    std::vector<std::pair<platform::Ref<Common::SpriteTapCatcher>, int>> _tapListeners;
};

} // namespace Items::Logic
