#include "events/bakery/BakeryFeature.h"

#include "events/bakery/views/BakeryViewRefs.h"
#include "events/game-events/GameEventsRewardsLogic.h"

#include "core/time/TimeFeature.h"
#include "resources/collectables/CollectablesFeature.h"
#include "views/ViewRefs.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Bakery {

namespace {

constexpr const char* Switch = "IBakeryFieldSwitch";

platform::ui::Canvas* CanvasOf(platform::ui::Button* button) {
    return button ? button->GetGameObject().GetComponent<platform::ui::Canvas>() : nullptr;
}

} // namespace

using Data::EnumBakeryState;
using GameEvents::Data::EnumEventState;

BakeryFeature::BakeryFeature()
    : items(std::make_shared<const std::vector<Items::Refs::ItemRefs*>>()), tasks(std::make_shared<const Tasks>()),
      lastTasksWithChangedState(std::make_shared<const Tasks>()) {}

BakeryFeature::~BakeryFeature() = default;

float BakeryFeature::EventTimeLeftInSeconds() const {
    if (state != EnumBakeryState::InProgress || !_time)
        return 0.0f;
    const int64_t end = startTicks + static_cast<int64_t>(settings.bakeryEventDurationInDays) * TicksPerDay;
    // The difference of two tick counts, converted once.
    return static_cast<float>(end - _time->now) / 10'000'000.0f;
}

int64_t BakeryFeature::EventFinishDate() const {
    return state == EnumBakeryState::Finished ? eventFinishDate : 0;
}

EnumEventState BakeryFeature::EventState() const {
    switch (state) {
    case EnumBakeryState::InProgress:
        return EnumEventState::InProgress;
    case EnumBakeryState::Finished:
        return EnumEventState::Completed;
    default:
        return EnumEventState::None;
    }
}

bool BakeryFeature::IsActive() const {
    return bakeryView && bakeryView->isActive;
}

void BakeryFeature::SetIsActive(bool isActive) {
    if (isActive == IsActive())
        return;
    if (IBakeryFieldSwitch* fieldSwitch = _missing.Find(_switchFields, "SetIsActive", Switch, this)) {
        if (isActive)
            fieldSwitch->ShowView();
        else
            fieldSwitch->HideView();
    }
    RaiseActiveSet(isActive);
}

int64_t BakeryFeature::EventStartTicks() const {
    return state == EnumBakeryState::InProgress ? startTicks : 0;
}

void BakeryFeature::CompleteTask(const TaskPtr& task, bool byDeveloper) {
    if (!task)
        return;
    if (byDeveloper && !IsHandedInByDeveloper(task->id))
        _developerHandIns.push_back(task->id);
    task->state = Data::EnumTaskState::Complete;
    RaiseTaskComplete();
}

bool BakeryFeature::IsHandedInByDeveloper(int32_t taskId) const {
    return std::find(_developerHandIns.begin(), _developerHandIns.end(), taskId) != _developerHandIns.end();
}

void BakeryFeature::ForgetDeveloperHandIn(int32_t taskId) {
    std::erase(_developerHandIns, taskId);
}

void BakeryFeature::SetupRewardBars() {
    if (_rewardBarsLogic)
        _rewardBarsLogic->Setup(this, settings.menuRewards);
}

void BakeryFeature::SetEventState(EnumBakeryState newState) {
    state = newState;
    OnStateSet.Invoke(newState);
}

BakeryFeature::Tasks BakeryFeature::TasksInProgress() const {
    Tasks open;
    for (const TaskPtr& task : *tasks)
        if (task && task->state == Data::EnumTaskState::InProgress)
            open.push_back(task);
    return open;
}

void BakeryFeature::SetTasks(Tasks newTasks) {
    tasks = std::make_shared<const Tasks>(std::move(newTasks));
}

platform::ui::Button* BakeryFeature::CompleteButton() const {
    return tasksView && !tasksView->tasks.empty() && tasksView->tasks[0] ? tasksView->tasks[0]->completeBtn.Get()
                                                                         : nullptr;
}

platform::ui::Button* BakeryFeature::DebugCompleteButton() const {
    return tasksView && !tasksView->tasks.empty() && tasksView->tasks[0] ? tasksView->tasks[0]->completeDebugBtn.Get()
                                                                         : nullptr;
}

platform::ui::Button* BakeryFeature::OpenQuestsButton() const {
    return openBakeryTasksBtn ? openBakeryTasksBtn->btn.Get() : nullptr;
}

platform::ui::Canvas* BakeryFeature::OpenQuestsButtonCanvas() const {
    return CanvasOf(OpenQuestsButton());
}

platform::ui::Canvas* BakeryFeature::CompleteButtonCanvas() const {
    return CanvasOf(CompleteButton());
}

// Without the item-level logic no appliance has level data, which the shop's tutorial and the item info ask
// about in every game, so the answer is given without an error.
int32_t BakeryFeature::GetEventItemLevel(Items::Data::EnumItemType type) const {
    const IBakeryItemLevels* levels = _levels.Get();
    return levels ? levels->GetEventItemLevel(type) : -1;
}

int32_t BakeryFeature::GetEventItemMaxLevel(Items::Data::EnumItemType type) const {
    const IBakeryItemLevels* levels = _levels.Get();
    return levels ? levels->GetEventItemMaxLevel(type) : 0;
}

bool BakeryFeature::ValidateLevel(Items::Data::EnumItemType type) const {
    const IBakeryItemLevels* levels = _levels.Get();
    return !levels || levels->ValidateLevel(type);
}

void BakeryFeature::SetEventItemLevel(Items::Data::EnumItemType type, int32_t level) {
    for (Data::BakeryItemLevelData& entry : itemsLevelsData)
        if (entry.itemType == type) {
            entry = Data::BakeryItemLevelData{type, level};
            return;
        }
    itemsLevelsData.push_back(Data::BakeryItemLevelData{type, level});
}

void BakeryFeature::ResetDisposables() {
    SetStars(0);
    bakeryElfPurchaseCount = 0;
    isBakeryElfFirstPurchaseComplete = false;
    items = std::make_shared<const std::vector<Items::Refs::ItemRefs*>>();
    menuLevel = 0;
    itemsLevelsData.clear();
    lastItemsLevelsData.clear();
    SetCompletedRewards({});
    tasks = std::make_shared<const Tasks>();
    lastTasksWithChangedState = std::make_shared<const Tasks>();
    totalTasksGeneratedCount = 0;
    currentStaticTask = 0;
    totalCompleteTasksCount = 0;
    // Plain assignment: the reset announces nothing.
    SetNextRewardSilently(nullptr);
}

Collectables::CollectablesFeature* BakeryFeature::StarsCollectables() const {
    return _collectables.Get();
}

std::vector<BakeryMenuGoods> BakeryFeature::MenuGoods() const {
    std::vector<BakeryMenuGoods> menus;
    for (const Settings::BakeryMenuSettings& menu : settings.menus) {
        BakeryMenuGoods& entry = menus.emplace_back(BakeryMenuGoods{menu.level, {}});
        for (const Settings::BakeryMenuTaskSettings& order : menu.tasks)
            entry.goods.push_back(order.task);
    }
    return menus;
}

bool BakeryFeature::KeepsCharacterInRoom(Room::Data::EnumCharacter character) const {
    return character == Room::Data::EnumCharacter::Baker &&
           (state == Data::EnumBakeryState::StartDialog || state == Data::EnumBakeryState::StartingQuestInProgress);
}

} // namespace Bakery
