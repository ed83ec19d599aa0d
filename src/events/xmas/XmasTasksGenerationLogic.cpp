/*
 * Reacts to dialogs, items put in the chest and the caretaker's events by offering more tasks
 * through XmasTasksCaretaker. The handlers carry the story from one stage to the next, and
 * GenerateNewTasks fills up the active packs. The caretaker raises its events at once, so handlers
 * nest: completing taskCatapult3 activates the carrot pack, which completes the catapult pack,
 * which runs GenerateNewTasks, all before AddNextCarrotTask is reached. The lists may therefore
 * have changed after such a call.
 */
#include "events/xmas/XmasTasksGenerationLogic.h"

#include <algorithm>

namespace Xmas {

using Items::Data::EnumField;
using Items::Data::EnumItemType;

namespace {

// Config positions of the six packs.
constexpr size_t Bridge = 0;
constexpr size_t House = 1;
constexpr size_t Sledge = 2;
constexpr size_t Catapult = 3;
constexpr size_t Carrot = 4;
constexpr size_t Final = 5;

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

XmasTasksGenerationLogic::XmasTasksGenerationLogic() = default;
XmasTasksGenerationLogic::~XmasTasksGenerationLogic() = default;

void XmasTasksGenerationLogic::OnAwake() {
    if (!_xmas)
        return;
    _caretaker = &_xmas->caretaker;
    _tasks = &_xmas->tasksCaretaker;
    if (_dialogs)
        _connections.push_back(
            _dialogs->OnDialogComplete.Subscribe([this](const std::string& id) { DialogComplete(id); }));
    _connections.push_back(_tasks->OnTasksPackActivated.Subscribe(
        [this](const XmasTasksCaretaker::PackPtr& pack) { PackActivated(pack->id); }));
    _connections.push_back(_tasks->OnTaskCompleted.Subscribe(
        [this](const XmasTasksCaretaker::TaskPtr& task, const auto*) { TaskCompleted(*task); }));
    _connections.push_back(_tasks->OnTasksPackComplete.Subscribe(
        [this](const XmasTasksCaretaker::PackPtr& pack) { PackComplete(pack->id); }));
    if (_items)
        _connections.push_back(_items->OnItemPlacedToChest.Subscribe(
            [this](const Items::Data::ItemInChestData& item) { ItemPlacedToChest(item); }));
}

// Restoring a save raises no events, so no handler reacts to it; this call tops up the packs
// active by then.
void XmasTasksGenerationLogic::OnStart() {
    GenerateNewTasks();
}

void XmasTasksGenerationLogic::OnDestroyed() {
    _connections.clear();
}

// Packs are tested by id but their tasks are read by position, so the positions above must match
// the order of the authored table.
const Data::XmasPackTaskData* XmasTasksGenerationLogic::PackAt(size_t position) const {
    const Data::XmasTasksConfig* config = _tasks ? _tasks->Config() : nullptr;
    return config ? config->PackAt(position) : nullptr;
}

void XmasTasksGenerationLogic::DialogComplete(const std::string& dialogId) {
    if (dialogId == _caretaker->dialog02) {
        _tasks->AddTask(_caretaker->task01);
    } else if (dialogId == _caretaker->dialog08) {
        _tasks->AddTask(_caretaker->taskSnowman1);
        _tasks->AddTask(_caretaker->taskSnowman2);
    }
}

void XmasTasksGenerationLogic::ItemPlacedToChest(const Items::Data::ItemInChestData& item) {
    if (item.field != EnumField::Xmas || item.item.type != EnumItemType::Sledge)
        return;
    // AddTask would add the task again for each further sledge put in the chest; once the pack is
    // open or done, this test stops that.
    if (_tasks->IsTasksPackActiveOrComplete(_caretaker->TasksPackSledge))
        return;
    _tasks->AddTask(_caretaker->taskSledge);
}

// Opening a stage closes the one before, even with tasks left in it. The house pack has no case
// here: PackComplete opens it once the bridge pack is done.
void XmasTasksGenerationLogic::PackActivated(const std::string& packId) {
    const XmasCaretaker& c = *_caretaker;
    if (packId == c.TasksPackSledge)
        _tasks->CompleteTasksPack(c.TasksPackHouse);
    else if (packId == c.TasksPackCatapult)
        _tasks->CompleteTasksPack(c.TasksPackSledge);
    else if (packId == c.TasksPackCarrot)
        _tasks->CompleteTasksPack(c.TasksPackCatapult);
    else if (packId == c.TasksPackFinal)
        _tasks->CompleteTasksPack(c.TasksPackCarrot);
}

void XmasTasksGenerationLogic::PackComplete(const std::string& packId) {
    // The first house task goes in before the top-up, so that its pack is already active by then.
    // CompleteTask checks the pack only after TaskCompleted has made its own top-up, so a newly
    // opened pack needs this one.
    if (packId == _caretaker->TasksPackBridge)
        _tasks->AddTask(_caretaker->taskHouse01);
    GenerateNewTasks();
}

void XmasTasksGenerationLogic::TaskCompleted(const Data::XmasTaskData& task) {
    const XmasCaretaker& c = *_caretaker;
    // The task's fields are copied: the caretaker's lists may change below.
    const std::string id = task.id;
    const EnumItemType itemType = task.item.type;
    if (id == c.taskSledge)
        _tasks->AddTask(c.taskCatapult1);
    else if (id == c.taskCatapult1)
        _tasks->AddTask(c.taskCatapult2);
    else if (id == c.taskCatapult2)
        _tasks->AddTask(c.taskCatapult3);
    else if (id == c.taskCatapult3)
        _tasks->ActivateTasksPack(c.TasksPackCarrot);
    // Runs after every completion: the carrot pack may have opened just above, or the carrot task
    // on offer may be the one completed.
    AddNextCarrotTask();
    if (itemType == EnumItemType::Carrot)
        TryActivateFinalPack();
    GenerateNewTasks();
}

// Offers the carrot tasks one at a time, in config order. With three of them and the first done,
// the second is added unless it is active already; the third waits until the second is done.
void XmasTasksGenerationLogic::AddNextCarrotTask() {
    if (!_tasks->IsTasksPackActive(_caretaker->TasksPackCarrot))
        return;
    const Data::XmasPackTaskData* carrot = PackAt(Carrot);
    if (!carrot)
        return;
    for (const auto& task : carrot->tasks) {
        if (!task || task->item.type != EnumItemType::Carrot || _tasks->IsTaskComplete(task->id))
            continue;
        if (!_tasks->IsTaskActive(task->id))
            _tasks->AddTask(task->id);
        return;
    }
}

void XmasTasksGenerationLogic::TryActivateFinalPack() {
    // ActivateTasksPack tests only the active packs, so the complete test has to be made here.
    if (_tasks->IsTasksPackActiveOrComplete(_caretaker->TasksPackFinal))
        return;
    const Data::XmasPackTaskData* carrot = PackAt(Carrot);
    if (!carrot)
        return;
    for (const auto& task : carrot->tasks)
        if (task && task->item.type == EnumItemType::Carrot && !_tasks->IsTaskComplete(task->id))
            return;
    _tasks->ActivateTasksPack(_caretaker->TasksPackFinal);
}

void XmasTasksGenerationLogic::GenerateNewTasks() {
    if (!_tasks || !_caretaker)
        return;
    const XmasCaretaker& c = *_caretaker;
    // Room tasks left from closed packs count toward the limits too: with two of the house pack
    // still open, the sledge walk itself adds at most three. Ids in the skipped lists are left to
    // the handlers. Each pack is tested anew because an AddTask above may have opened or closed
    // it.
    if (_tasks->IsTasksPackActive(c.TasksPackBridge))
        AddTasksFromPack(Bridge, 3, {c.taskSnowman1, c.taskSnowman2}, {c.task01, c.taskBridge1, c.taskBridge2});
    if (_tasks->IsTasksPackActive(c.TasksPackHouse))
        AddTasksFromPack(House, 5, {}, {});
    if (_tasks->IsTasksPackActive(c.TasksPackSledge))
        AddTasksFromPack(Sledge, 5, {}, {});
    if (_tasks->IsTasksPackActive(c.TasksPackCatapult))
        AddTasksFromPack(Catapult, 5, {c.taskCatapult1, c.taskCatapult2, c.taskCatapult3}, {});
    if (_tasks->IsTasksPackActive(c.TasksPackCarrot))
        AddTasksFromPack(Carrot, 5, c.tasksCarrots, {});
    if (_tasks->IsTasksPackActive(c.TasksPackFinal))
        GenerateUpTo5FinalTasks();
}

int32_t XmasTasksGenerationLogic::ActiveRoomTasksCount() const {
    return static_cast<int32_t>(std::count_if(_tasks->ActiveTasks().begin(), _tasks->ActiveTasks().end(),
                                              [](const auto& task) { return task && task->IsRoomTask(); }));
}

void XmasTasksGenerationLogic::AddTasksFromPack(size_t position, int32_t limit, const std::vector<std::string>& skipped,
                                                const std::vector<std::string>& gates) {
    const Data::XmasPackTaskData* pack = PackAt(position);
    if (!pack)
        return;
    int32_t n = ActiveRoomTasksCount();
    if (n >= limit)
        return;
    // Counts the active ids walked so far, leaving out skipped ones. At a gate the walk ends if
    // there is at least one, so later tasks wait for the gate and those before it. If task01 comes
    // first and has just been added, seen is 1 and the walk stops there; once it is complete, seen
    // stays 0 and the walk goes on.
    int32_t seen = 0;
    // A copy of the ids: adding a task may run the chain again before this walk ends.
    std::vector<std::string> ids;
    for (const auto& task : pack->tasks)
        if (task)
            ids.push_back(task->id);
    for (const std::string& id : ids) {
        if (Holds(skipped, id))
            continue;
        if (!_tasks->IsTaskActiveOrComplete(id)) {
            _tasks->AddTask(id);
            if (++n >= limit)
                return;
        }
        if (_tasks->IsTaskActive(id))
            ++seen;
        if (!gates.empty() && seen >= 1 && Holds(gates, id))
            return;
    }
}

void XmasTasksGenerationLogic::GenerateUpTo5FinalTasks() {
    const int32_t n = ActiveRoomTasksCount();
    if (n > 4)
        return;
    // False means the pack ran out before the limit was reached, its tasks being active or done.
    // The done ids are then cleared and the pack is walked again; tasks still active are passed
    // over.
    if (GenerateTasksFromPack(Final, n, 5))
        return;
    _tasks->ClearCompleteTasksFromPack(_caretaker->TasksPackFinal);
    GenerateTasksFromPack(Final, n, 5);
}

bool XmasTasksGenerationLogic::GenerateTasksFromPack(size_t position, int32_t count, int32_t limit) {
    const Data::XmasPackTaskData* pack = PackAt(position);
    if (!pack)
        return false;
    std::vector<std::string> ids;
    for (const auto& task : pack->tasks)
        if (task)
            ids.push_back(task->id);
    for (const std::string& id : ids) {
        if (_tasks->IsTaskActiveOrComplete(id))
            continue;
        _tasks->AddTask(id);
        if (++count >= limit)
            return true;
    }
    return false;
}

} // namespace Xmas
