// What the apple and bean hints share: the item they point at, remembered with the record it showed so that
// a view that went back to its pool no longer counts, and the cover that lifts the item's cell with a hand
// on it. Each hint starts its step itself when an opened item of its kind lies on the main board, keeps the
// item lifted and held in place while its step runs, and puts it back when the step ends.
#pragma once

#include "items/logic/ItemRecordOf.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <memory>

namespace Tutorial::Logic {

// An item view and the record it showed when the hint took it: it exists while the board still shows that
// record with that view (a view that went back to its pool, or shows another item, does not).
struct TrackedItem {
    // A reference, so a view destroyed meanwhile (not pooled) reads as gone.
    platform::Ref<Items::Refs::ItemRefs> item;
    std::shared_ptr<Items::Data::ItemData> data;
    const Items::Logic::ItemsFeature* board = nullptr;

    void Set(Items::Refs::ItemRefs* view, const Items::Logic::ItemsFeature* onBoard) {
        item = view;
        data = view ? Items::RecordOf(view)->data : nullptr;
        board = onBoard;
    }
    bool Exists() const {
        Items::Refs::ItemRefs* view = item.Get();
        return view && data && Items::RecordOf(view)->data == data && (!board || board->ToRefs(data.get()) == view);
    }
    Items::Refs::ItemRefs* Get() const { return Exists() ? item.Get() : nullptr; }
};

class ConsumeItemHintLogic : public framework::UpdateSystem {
public:
    // The cell the hint lifted; none while hidden.
    Items::Refs::CellRefs* HintCell() const { return _cell; }

protected:
    struct Cover {
        Views::View* view = nullptr;
        platform::GameObject* hand = nullptr;
        bool* isActive = nullptr;
    };

    // The first opened item of `kind` on the main board, or none.
    Items::Refs::ItemRefs* FindOpened(Items::Data::ItemTypeAndLevel kind) const;
    // Takes the item: sets the step, lifts the cell, shows the cover with the hand on the cell.
    void Show(const Cover& cover, Items::Refs::ItemRefs* item, Data::EnumTutorialStep step,
              Data::EnumTutorialStepType type);
    // Puts the cell back and hides the cover; the cover counts as active 0.3 s longer.
    void Hide(const Cover& cover);
    // While the step runs: the cell stays lifted and the item over the cover, held in place. An item that
    // left the board ends the step (nothing is left to tap).
    void KeepUp(const Cover& cover, Items::Refs::ItemRefs*& facadeItem);

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};

    Items::Refs::CellRefs* _cell = nullptr;
    TrackedItem _item;
};

} // namespace Tutorial::Logic
