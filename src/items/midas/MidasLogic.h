// The Midas hand: a tool of eight uses. Every new hand of a spawn batch gets its eight uses; a hand dropped
// on an ordinary item (no generator, no power-up, one the board lets transform) turns that item into a
// level-3 Metal and loses one use, going away with its last. A refused hand drop never swaps the two items.
// While a monthly event runs, the event's own item is left to the ordinary refused drop. A selected hand
// shows the share of its uses spent.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "items/midas/MidasViewRefs.h"

#include "items/logic/IMonthlyEventItem.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Items::Midas {

class MidasLogic : public framework::UpdateSystem {
public:
    static constexpr int32_t Usages = 8;
    static constexpr Data::ItemTypeAndLevel Result{Data::EnumItemType::Metal, 3};

    // One use of the hand of the current drop on its target.
    void UseMidasHand();

    // The uses bar; set by the scene's builder.
    platform::Ref<ItemsUsagesViewRefs> itemUsagesView;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void InitMidasHandOnSpawn();
    void UseMidasOnMatch();
    void ShowHideUsagesView();

    framework::Inject<Logic::ItemsFeature> _items{this};
    framework::Inject<MonthlyEvent::IMonthlyEventItem> _monthlyEvent{this};
    Logic::ItemsFeature::MatchResultPtr _matchResult;
    Logic::ItemsFeature::ItemViewsArray _spawnedItems;
};

} // namespace Items::Midas
