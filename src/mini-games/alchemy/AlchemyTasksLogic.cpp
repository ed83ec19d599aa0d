/*
 * Turns a click on a craft button into a finished task. CraftButtonClicked refreshes the task data
 * and checks it, then OnTaskComplete pays, takes the items, moves the stage on and raises the
 * events that the pipes and the task data listen to. The order of those events matters: stage
 * completed, stage changed, task complete.
 */
#include "mini-games/alchemy/AlchemyTasksLogic.h"

#include "mini-games/alchemy/AlchemyRules.h"
#include "mini-games/alchemy/AlchemyTasksDataLogic.h"

#include "views/components/MyButton.h"

namespace Alchemy::Logic {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;

void AlchemyTasksLogic::OnAwake() {
    if (!_alchemy || !_alchemy->blueprintRefs)
        return;
    const auto& holders = _alchemy->blueprintRefs->tasksHoldersRefs;
    for (size_t i = 0; i < holders.size(); ++i)
        if (holders[i] && holders[i]->craftButton)
            holders[i]->craftButton->onClick.AddListener([this, i] { CraftButtonClicked(i); });
}

bool AlchemyTasksLogic::CraftButtonClicked(size_t index) {
    if (!_alchemy || index >= 3)
        return false;
    // The board may have changed since the holders were drawn (an item merged away in the same frame), so
    // the items are looked up again now.
    if (_data)
        _data->ReloadTaskItems();
    const TaskItemsLists* lists = _alchemy->TaskItems();
    const CurrentTasks* tasks = _alchemy->Tasks();
    if (!lists || !tasks || !(*tasks)[index])
        return false;
    for (const Data::AlchemyTaskItemData& item : (*lists)[index])
        if (!_alchemy->IsItemAvailable(item))
            return false;
    // The task lives in the settings, so the reference stays valid when a reload rewrites the list
    // of current tasks.
    OnTaskComplete(*(*tasks)[index]);
    return true;
}

void AlchemyTasksLogic::OnTaskComplete(const Settings::AlchemyTaskSettings& task) {
    AlchemyInternalFeature& a = *_alchemy;
    if (!a.currentAlchemyEventPart)
        return;
    GiveTaskReward(task);
    if (_items)
        for (const Items::Data::ItemTypeAndLevel& item : task.taskItems) {
            const Items::Logic::BoardRecords found =
                _items->GetRecords(EnumField::Main, item, EnumItemAccessState::Opened);
            // An item that is not found is passed over, and the task still completes without it.
            if (!found.empty())
                _items->DestroyItem(Items::Logic::ItemsFeature::ItemDataPtr(found.begin()->data), 0);
        }
    const size_t taskCount = a.currentAlchemyEventPart->alchemyTaskSettings.size();
    a.currentAlchemyStagePart += 1;
    // The task's own obstacles are passed separately because the pipes view adds them to
    // obstaclesInstalled only on TaskComplete, raised below.
    if (Rules::StageEnds(a.obstaclesInstalled.size(), task.obstacles.size(), taskCount)) {
        a.currentAlchemyStagePart = 0;
        const Settings::AlchemyPartSettings* finished = a.currentAlchemyEventPart;
        // Taken before the current part changes. With 3 parts, finishing index 2 gives 3, which is
        // past the end, so the front part follows.
        const int next = a.PartIndex(finished) + 1;
        a.AlchemyStageCompleted.Invoke(*finished);
        a.currentAlchemyEventPart = next < static_cast<int>(a.settings.parts.size())
                                        ? &a.settings.parts[static_cast<size_t>(next)]
                                        : &a.settings.parts.front();
        a.AlchemyStageChanged.Invoke(*a.currentAlchemyEventPart);
    }
    // Raised last, so that the reload it triggers reads the new step and part, and the pipes view
    // already knows that a teardown has begun.
    a.TaskComplete.Invoke(task);
}

void AlchemyTasksLogic::GiveTaskReward(const Settings::AlchemyTaskSettings& task) {
    // Paid from the task itself; the holder that shows it only gives the place the rewards fly from.
    platform::GameObject* expSource = nullptr;
    platform::GameObject* coinsSource = nullptr;
    if (_alchemy->blueprintRefs)
        for (const auto& holder : _alchemy->blueprintRefs->tasksHoldersRefs)
            if (holder && holder->task == &task) {
                expSource = holder->expSource.Get();
                coinsSource = holder->coinsSource.Get();
                break;
            }
    if (IAlchemyPayout* payout = _missing.Find(_payout, "GiveTaskReward", "IAlchemyPayout", this))
        payout->PayTask(task.rewardExp, task.rewardCoins, expSource, coinsSource);
}

} // namespace Alchemy::Logic
