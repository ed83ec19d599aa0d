// Picking an item up from its cell, carrying it under the finger and putting it down. On release it only
// posts the drop (`ItemsFeature::PostDrop`: a DropRequest with the item and the cell is queued);
// the match logic drains the requests in its update, asking the inventory first whether it takes the drop. It
// also keeps the items' drawing order: the carried item and items sliding back to their cells are drawn above
// the board's cover, and the board's items overlap in a fixed order. It wakes an item's trail when it is
// picked up and rests it once the item neither is carried nor flies.
//
// The cover is not polled: every item's view tells it (IItemOverlayWatcher) when its record's cover flag or
// flight changes, and an update lifts or lowers only those items, the carried one and the one carried until
// then; a frame in which nothing changed looks at no item.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"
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

class ItemsMovementLogic : public framework::UpdateSystem, private Refs::IItemOverlayWatcher {
public:
    // A drag started, or ended, on a cell; the cell of the end goes into the drop request.
    void CellBeginDrag(Refs::CellRefs* cell);
    void CellEndDrag(Refs::CellRefs* cell);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void ConnectToCells();
    void DragItem();
    void PutItemOnOverlayCanvas();
    // Listens to the view's cover changes from now on, and looks at it in the next update.
    void WatchOverlayOf(Refs::ItemRefs* view);
    void OnOverlayMayChange(Refs::ItemRefs& view) override;
    // Only compared, never reached through: the view may have gone back to its pool since.
    void LookAtOverlay(const Refs::ItemRefs* view);
    void SetItemsSiblingIndex();
    // Each item's trail follows it only while it is carried or flies (ItemRefs::TrailFollows).
    void UpdateTrails();

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    bool _isConnectedToCellsTapCatchers = false;
    ItemsFeature::ItemViewsArray _itemsList;
    Refs::ItemRefs* _draggingItem = nullptr;
    bool _needRefreshSiblings = false;
    // The views to look at in the next update, each once; the views listened to (let go when this goes).
    std::vector<const Refs::ItemRefs*> _overlayChanged;
    std::vector<platform::Ref<Refs::ItemRefs>> _overlayWatched;
    bool _watchingEarlierItems = false;
    framework::Connection _onSpawned;
    // The cells' drag reports this logic listens to, to let them go.
    struct Listening {
        platform::Ref<platform::GameObject> catcher;
        int beginDrag = 0;
        int endDrag = 0;
    };
    std::vector<Listening> _listening;
};

} // namespace Items::Logic
