// Draws the blueprint's three task holders from the current tasks (their items, opened when the board holds
// them, the chance, experience, coins and pipe count), the progress bar over all pipe slots, and the
// arrows on the free slots the hardest craftable task would fill. A tap on an item opens its information.
#pragma once

#include "mini-games/alchemy/AlchemyInternalFeature.h"
#include "mini-games/alchemy/IAlchemyPayout.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "items/logic/ItemsFeature.h"

#include <vector>

namespace Alchemy::Views {

class AlchemyTasksViewLogic : public framework::SingleBehaviour {
public:
    void Redraw();
    void OnTaskItemClicked(Items::Data::ItemTypeAndLevel itemData);
    // The arrows shown, in pipe and slot order.
    std::vector<platform::GameObject*> ShownArrows() const;
    int32_t TotalStepsCount() const { return _totalStepsCount; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void FillHolder(Refs::AlchemyTaskHolderRefs& holder, const std::vector<Data::AlchemyTaskItemData>* items,
                    const Settings::AlchemyTaskSettings* task);
    void PlaceArrows();

    framework::Inject<AlchemyInternalFeature> _alchemy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<IAlchemyPayout> _info{this};

    // Made once and reused; the first _shownArrows of them are on slots.
    std::vector<platform::Ref<platform::GameObject>> _spawnedArrows;
    size_t _shownArrows = 0;
    int32_t _totalStepsCount = 0;
    framework::Connection _onReloaded;
    framework::Connection _onRewardGained;
};

} // namespace Alchemy::Views
