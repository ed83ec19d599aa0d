// Picking an item up from its cell, carrying it under the finger and putting it down. On release it only
// records the item as the last dragged one (`prevDraggingItem`); the match logic and the inventory take the
// drop up in their own updates. It also keeps the items' drawing order: the carried item and items sliding
// back to their cells are drawn above the board's cover, and the board's items overlap in a fixed order.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "items/tutorial/ITutorialState.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <vector>

namespace Items::Refs {
class CellRefs;
class ItemRefs;
} // namespace Items::Refs

namespace Items::Logic {

class ItemsMovementLogic : public framework::UpdateSystem {
public:
    // A drag started, or ended, on a cell; the cell of the end is not used.
    void CellBeginDrag(Refs::CellRefs* cell);
    void CellEndDrag(Refs::CellRefs* cell);

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void ConnectToCells();
    void DragItem();
    void PutItemOnOverlayCanvas();
    void SetItemsSiblingIndex();

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    bool _isConnectedToCellsTapCatchers = false;
    ItemsFeature::ItemViewsArray _itemsList;
    Refs::ItemRefs* _draggingItem = nullptr;
    bool _needRefreshSiblings = false;
    // The cells' drag reports this logic listens to, to let them go.
    struct Listening {
        platform::Ref<platform::GameObject> catcher;
        int beginDrag = 0;
        int endDrag = 0;
    };
    std::vector<Listening> _listening;
};

} // namespace Items::Logic
