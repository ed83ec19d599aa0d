// The board's idle hint: for as long as the game runs, pairs of items that could merge on the current board
// shake now and then, in bursts of up to three pairs, an opened item with a locked twin before two opened
// ones. Pairs shown in two bursts in a row are left out until every mergeable pair has had its turn.
#pragma once

#include "items/logic/ItemRecordOf.h"
#include "items/logic/ItemsFeature.h"
#include "tutorial/TutorialFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Tutorial::Logic {

class ItemsShakeHintLogic : public framework::UpdateSystem {
public:
    // An item view and the record it showed when it was shaken: a view that went back to its pool, or now
    // shows another item, no longer exists for the hint.
    struct Shaken {
        Items::Refs::ItemRefs* item = nullptr;
        std::shared_ptr<Items::Data::ItemData> data;
        bool Exists() const { return data && Items::DataOf(item) == data.get(); }
        bool operator==(const Items::Refs::ItemRefs* other) const { return Exists() && item == other; }
    };
    using Pair = std::array<Items::Refs::ItemRefs*, 2>;

    std::optional<Pair> FindItemsToShake(const std::vector<Shaken>& prevShakedItems) const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::optional<Pair> FindOpenedAndClosedItemsToShake(const Items::Logic::ItemsFeature::ItemViews& opened,
                                                        const Items::Logic::ItemsFeature::ItemViews& locked,
                                                        const std::vector<Shaken>& prevShakedItems) const;
    std::optional<Pair> FindOpenedItemsToShake(const Items::Logic::ItemsFeature::ItemViews& opened,
                                               const std::vector<Shaken>& prevShakedItems) const;
    static void ShakeItem(Items::Refs::ItemRefs& item);
    void StopShakingItems();
    platform::Routine ShakeRoutine();

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<TutorialFeature> _tutorial{this};

    std::vector<Shaken> _previousShakedItems;
    std::vector<Shaken> _previousShakedItemsGlobal;
    Items::Logic::ItemsFeature::ItemViewsArray _itemsRefs;
};

} // namespace Tutorial::Logic
