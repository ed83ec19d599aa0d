// Cooks the Christmas recipes on the board: an ingredient the player drops on a recipe root on the Christmas
// board goes into it (told by the board's OnDropJudged, once per drop; a drop the inventory took is not); a
// root that holds all its ingredients cooks for the recipe's time on the local clock (the board's cooldown
// logic counts it down) and then, once the Christmas board has room, turns into the recipe's results, the
// first on the root's cell and the others flying out of it to free cells. The progress lives on the items,
// which the board saves; the list of cooking roots is rebuilt at the first entry to the board.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "core/time/TimeFeature.h"
#include "items/logic/DropRequest.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"

#include <utility>
#include <vector>

namespace Xmas {

class XmasRecipesLogic : public framework::UpdateSystem {
public:
    XmasRecipesLogic();
    ~XmasRecipesLogic() override;

    // The first recipe whose root is the item; an empty recipe when none.
    Data::XmasRecipe GetRecipeForItem(const Items::Data::ItemData& item) const;
    // Some recipe with the item as root is complete for it.
    bool IsRecipeCanBeCompleted(const Items::Data::ItemData& item) const;
    // The roots cooking or waiting for room, in the order they started.
    size_t CookingCount() const { return _itemsBakingBuffer.size(); }

    void CalculateItemsBakingCompletion();

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    // A judged drop of an ingredient on a root of the Christmas board puts it into the root.
    void DropJudged(const Items::Logic::DropRequest& drop, const Items::Logic::ItemsFeature::MatchResultPtr& result);
    void ItemDestroyed(const Items::Data::BoardItem& item);
    platform::Routine RebuildAtEndOfFrame(Items::Data::EnumField to);
    const Data::XmasRecipe* FirstRecipeWithRoot(Items::Data::ItemTypeAndLevel root) const;

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Connection _onDropJudged;
    framework::Connection _onFieldChanged;
    framework::Connection _onItemDestroyed;
    std::vector<std::pair<Data::XmasRecipe, Items::Refs::ItemRefs*>> _itemsBakingBuffer;
    bool _isInitialized = false;
};

} // namespace Xmas
