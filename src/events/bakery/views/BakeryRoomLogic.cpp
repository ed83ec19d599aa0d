#include "events/bakery/views/BakeryRoomLogic.h"

#include "events/bakery/views/BakeryViewRefs.h"
#include "items/refs/ItemRefs.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace Bakery::Views {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;

void BakeryRoomLogic::OnAwake() {
    if (!_bakery || !_bakery->openBakeryTasksBtn || !_bakery->openBakeryTasksBtn->btn)
        return;
    _openListener = _bakery->openBakeryTasksBtn->btn->onClick.AddListener([this] {
        if (_bakery->tasksView && _bakery->tasksView->view)
            _bakery->tasksView->view->isActive = true;
    });
}

void BakeryRoomLogic::OnDestroyed() {
    if (_openListener >= 0 && _bakery && _bakery->openBakeryTasksBtn && _bakery->openBakeryTasksBtn->btn)
        _bakery->openBakeryTasksBtn->btn->onClick.RemoveListener(_openListener);
    _openListener = -1;
}

void BakeryRoomLogic::OnUpdate() {
    if (!_bakery || !_items || (_bakery->tasks == _tasks && _bakery->items == _bakeryItems))
        return;
    _tasks = _bakery->tasks;
    _bakeryItems = _bakery->items;
    const BakeryFeature::Tasks open = _bakery->TasksInProgress();
    for (Items::Refs::ItemRefs* item : _items->GetItems(EnumField::Bakery, EnumItemAccessState::Opened)) {
        if (!item || !item->data || !item->readyGreenObj)
            continue;
        const bool asked = std::any_of(open.begin(), open.end(), [item](const BakeryFeature::TaskPtr& task) {
            return task->task == item->data->typeAndLevel;
        });
        item->readyGreenObj->SetActive(asked);
    }
}

} // namespace Bakery::Views
