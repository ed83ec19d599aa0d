// The Christmas screen's short task list, until the event has its own tasks window: one row per task on offer
// (the asked item, what it pays), story tasks first (last added first), then room tasks that can be handed in
// (last added first), then the others; a row's complete button is live while an opened item of that kind lies
// on the Christmas board; completing hands in the matching item that costs least and pays the task. The
// board's items a task asks for carry the ready mark, and the list's button a notifier while any does. The list's
// button shows and hides it; the stars counter shows the landed stars against the next step's cost.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Xmas {

class XmasTasksListLogic : public framework::UpdateSystem {
public:
    XmasTasksListLogic();
    ~XmasTasksListLogic() override;

    // Hands in an opened item of the task's kind from the Christmas board and completes the task; false (and
    // nothing done) when there is none.
    bool TryCompleteTask(const XmasTasksCaretaker::TaskPtr& task);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    // The opened item a task would take: see TaskCards::PriorityItemToHandIn.
    Items::Refs::ItemRefs* FindItemFor(const Data::XmasTaskData& task) const;
    void Draw();
    // The ready marks on the Christmas board's items that a task asks for, and the notifier on the list's button.
    void DrawFieldMarkers(const std::vector<XmasTasksCaretaker::TaskPtr>& active);

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    std::vector<XmasTasksCaretaker::TaskPtr> _activeDrawn;
    std::vector<XmasTasksCaretaker::TaskPtr> _drawnTasks;
    std::vector<bool> _drawnReady;
    std::vector<bool> _readyBuffer;
    int32_t _drawnStarsVisible = -1;
    int32_t _drawnStarsRequired = -2;
    std::vector<int> _completeListeners;
    int _toggleListener = -1;
};

} // namespace Xmas
