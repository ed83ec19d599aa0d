// The Midas hand: a tool of eight uses. Every new hand of a spawn batch gets its eight uses; a hand dropped
// on an ordinary item (no generator, no power-up, one the board lets transform) goes back to its cell and
// opens the use panel, which shows the item and asks whether to turn it to metal. Yes turns that item into a
// level-3 Metal and costs the hand one use, taking it away with its last; no, the close button or a tap
// beside the panel close it and nothing changes. A refused hand drop never swaps the two items. While a
// monthly event runs, the event's own item is left to the ordinary refused drop. A selected hand shows the
// share of its uses spent.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "items/midas/MidasViewRefs.h"

#include "events/monthly-event/MonthlyEventFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <utility>
#include <vector>

namespace Items::Midas {

class MidasLogic : public framework::UpdateSystem {
public:
    static constexpr int32_t Usages = 8;
    static constexpr Data::ItemTypeAndLevel Result{Data::EnumItemType::Metal, 3};

    // The panel's yes: one use of the asked drop's hand on its target, when both are still on the board;
    // the panel closes either way.
    void UseMidasHand();
    // The panel's no, close and the tap beside it.
    void CloseView();

    // The uses bar; set by the scene's builder.
    platform::Ref<ItemsUsagesViewRefs> itemUsagesView;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void InitMidasHandOnSpawn();
    void UseMidasOnMatch();
    void ShowHideUsagesView();
    void OpenView(const Logic::ItemsFeature::MatchResultPtr& result);
    void SetViewActive(bool active);

    framework::Inject<Logic::ItemsFeature> _items{this};
    framework::Inject<MonthlyEvent::MonthlyEventFeature> _monthlyEvent{this};
    Logic::ItemsFeature::MatchResultPtr _matchResult;
    Logic::ItemsFeature::ItemViewsArray _spawnedItems;
    // The drop the panel asks about.
    Logic::ItemsFeature::MatchResultPtr _asked;
    // (button, listener) of each wired panel button.
    std::vector<std::pair<platform::ui::Button*, int>> _listeners;
};

} // namespace Items::Midas
