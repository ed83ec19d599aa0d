// The inventory hints. DragToStorage starts when the main board fills up while nothing runs: a hand drags
// the storable item that holds the least onto the inventory button, and the step ends as soon as the
// inventory holds anything. OpenStorage follows: the inventory button is raised above a cover until tapped.
#pragma once

#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemsFeature.h"
#include "tutorial/ConsumeItemHint.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Tutorial::Logic {

class StorageTutorialLogic : public framework::UpdateSystem {
public:
    // Opened, on the main board, of a type whose settings allow storing it during the tutorial.
    bool IsItemCanBeStored(const Items::Data::BoardItem& item) const;
    // The storable items among `items`, those that hold the fewest stored items first (board order kept).
    std::vector<Items::Data::BoardItem*> RankedStorable(const Items::Logic::BoardRecords& items) const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void TryToShowDragToStorageStepView();
    void StartDragToStorageStep();
    void CompleteDragToStorageStep();
    void StartOpenStorageStep();
    void CompleteOpenStorageStep();
    void TryHideDragToStorageStepView(Data::EnumTutorialStep step);
    bool DragCoverVisible() const;

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};

    Items::Refs::CellRefs* _cell = nullptr;
    TrackedItem _item;
    Items::Logic::ItemsFeature::ItemViewsArray _itemsRefs;
    bool _requestToShow = false;
    int _onOpenClicked = -1;
    framework::Connection _onStepTypeChange;
    framework::Connection _onStepComplete;
};

} // namespace Tutorial::Logic
