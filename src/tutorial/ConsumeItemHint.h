// What the apple and bean hints share: the item they point at, remembered with the record it showed so that
// a view that went back to its pool no longer counts, and the cover that lifts the item's cell with a hand
// on it. Each hint starts its step itself when an opened item of its kind lies on the main board, keeps the
// item lifted and held in place while its step runs, and puts it back when the step ends.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <memory>

namespace Tutorial::Logic {

// The record of an item a hint took: it exists while the board still files that record (an item destroyed, or
// whose view went back to its pool, does not). What the hint draws on the item is reached from the board.
struct TrackedItem {
    std::shared_ptr<Items::Data::BoardItem> record;
    const Items::Logic::ItemsFeature* board = nullptr;

    void Set(const Items::Data::BoardItem* item, const Items::Logic::ItemsFeature* onBoard) {
        board = onBoard;
        record = item && item->data && onBoard ? onBoard->GetRecord(item->data.get()) : nullptr;
    }
    bool Exists() const { return record && board && board->GetRecord(record->data.get()) == record; }
    Items::Data::BoardItem* Get() const { return Exists() ? record.get() : nullptr; }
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
    Items::Data::BoardItem* FindOpened(Items::Data::ItemTypeAndLevel kind) const;
    // Takes the item: sets the step, lifts the cell, shows the cover with the hand on the cell.
    void Show(const Cover& cover, const Items::Data::BoardItem& item, Data::EnumTutorialStep step,
              Data::EnumTutorialStepType type);
    // Puts the cell back and hides the cover; the cover counts as active 0.3 s longer.
    void Hide(const Cover& cover);
    // While the step runs: the cell stays lifted and the item over the cover, held in place. An item that
    // left the board ends the step (nothing is left to tap) and clears the facade's view of it.
    void KeepUp(const Cover& cover, Items::Refs::ItemRefs*& facadeItem);

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};

    Items::Refs::CellRefs* _cell = nullptr;
    TrackedItem _item;
};

} // namespace Tutorial::Logic
