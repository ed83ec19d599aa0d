// Keeps the bakery's orders window and the board's open-orders button up to date, and turns the cards'
// buttons into actions: an order's item information, or handing the order in (which closes the window; the
// order logic pays it in its next update). The open orders are drawn on the window's cards, those that an
// opened item on the Bakery board can fill first; the window shows the time left, or its finished text after
// the finish; the button shows a tick while some order can be filled. The developer hand-in button is shown
// only in developer mode.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/EnumBakeryState.h"

#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "resources/item-info/ItemInfoFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <vector>

namespace Bakery::Views {

class BakeryTasksViewLogic : public framework::UpdateSystem {
public:
    // An opened item of the order's type and level lies on the Bakery board.
    bool IsTaskCanBeComplete(const Data::MenuTaskData& task) const;
    // The open orders as the cards show them: those that can be filled first, each group in order.
    BakeryFeature::Tasks SortedOpenTasks() const;

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void CompleteBtnClicked(size_t card, bool byDeveloper);
    void InfoBtnClicked(size_t card);
    void DrawTimeLeft();
    void DrawTasks();
    void DrawGreenCheckMarkOnOpenTasksBtn();

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _itemInfo{this};
    framework::Inject<framework::DevFeature> _dev{this};
    BakeryFeature::TasksArray _tasks;
    BakeryFeature::ItemsArray _bakeryItems;
    bool _isTasksViewActive = false;
    Data::EnumBakeryState _state = Data::EnumBakeryState::None;
    bool _firstUpdate = true;
    bool _devShown = false;
    // (button, listener id) pairs to let go when destroyed.
    std::vector<std::pair<platform::Ref<platform::ui::Button>, int>> _listeners;
};

} // namespace Bakery::Views
