// The Christmas screen's short task list, until the event has its own tasks window: one row per task on offer
// (the asked item, what it pays) whose complete button is live while an opened item of that kind lies on the
// Christmas board; completing hands that item in and pays the task. The list's button shows and hides it;
// the stars counter shows the landed stars against the next step's cost.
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
    Items::Refs::ItemRefs* FindItemFor(const Data::XmasTaskData& task) const;
    void Draw();

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    std::vector<XmasTasksCaretaker::TaskPtr> _drawnTasks;
    std::vector<bool> _drawnReady;
    std::vector<bool> _readyBuffer;
    int32_t _drawnStarsVisible = -1;
    int32_t _drawnStarsRequired = -2;
    std::vector<int> _completeListeners;
    int _toggleListener = -1;
};

} // namespace Xmas
