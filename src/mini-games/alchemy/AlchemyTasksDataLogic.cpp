/*
 * Matches the current task of each road against the opened items of the main board and keeps the
 * answers in members that others read through the registered queries. OnAwake waits for the load;
 * Initialize then subscribes the triggers, and ReloadTaskItems rebuilds the three answers and
 * raises TasksReloaded. SetTask does one road, using _itemsDuplicatesBuffer as scratch memory for
 * that task.
 */
#include "mini-games/alchemy/AlchemyTasksDataLogic.h"

#include "mini-games/alchemy/AlchemyRules.h"

#include "views/EnumView.h"

namespace Alchemy::Logic {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;

void AlchemyTasksDataLogic::OnAwake() {
    if (_alchemy)
        _onLoaded = _alchemy->OnAlchemyDataLoaded.Subscribe([this] { Initialize(); });
}

void AlchemyTasksDataLogic::OnDestroyed() {
    if (_alchemy && _initialized)
        _alchemy->RegisterTasksQueries(nullptr);
    _onLoaded.Disconnect();
    _onSetActive.Disconnect();
    _onTaskComplete.Disconnect();
    _onItemsChanged.Disconnect();
}

void AlchemyTasksDataLogic::Initialize() {
    // A repeated load event must not subscribe or register a second time.
    if (_initialized)
        return;
    _initialized = true;
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe([this](::Views::Data::EnumView view, bool active) {
            if (view == ::Views::Data::EnumView::Alchemy && active)
                ReloadTaskItems();
        });
    _onTaskComplete =
        _alchemy->TaskComplete.Subscribe([this](const Settings::AlchemyTaskSettings&) { ReloadTaskItems(); });
    if (_items)
        _onItemsChanged = _items->OnItemsListChanged.Subscribe([this] { ReloadTaskItems(); });
    _alchemy->RegisterTasksQueries(this);
}

void AlchemyTasksDataLogic::ReloadTaskItems() {
    _availableTasks.clear();
    const Settings::AlchemyPartSettings* part = _alchemy ? _alchemy->currentAlchemyEventPart : nullptr;
    if (!part)
        return;
    for (size_t r = 0; r < 3; ++r) {
        const int index = Rules::CurrentTaskIndex(*part, static_cast<Data::EnumAlchemyRoadType>(r + 1),
                                                  _alchemy->currentAlchemyStagePart);
        if (index < 0) {
            // A road without a task at this step gets null and an empty list; the other roads
            // still reload.
            _tasks[r] = nullptr;
            _alchemyTaskItems[r].clear();
            continue;
        }
        _tasks[r] = &part->alchemyTaskSettings[static_cast<size_t>(index)];
        SetTask(*_tasks[r], r);
    }
    _alchemy->TasksReloaded.Invoke();
}

void AlchemyTasksDataLogic::SetTask(const Settings::AlchemyTaskSettings& task, size_t road) {
    _itemsDuplicatesBuffer.clear();
    auto& list = _alchemyTaskItems[road];
    list.clear();
    bool craftable = true;
    for (const Items::Data::ItemTypeAndLevel& item : task.taskItems) {
        const Items::Data::BoardItem* found = GetUniqueOpenedItemOfType(item);
        list.emplace_back(item, found != nullptr);
        // completeTasksAnyway lets a task with missing items be listed as available, though the
        // entries of those items still say IsAvailable false.
        if (!found)
            craftable = craftable && _alchemy->settings.completeTasksAnyway;
        else
            _itemsDuplicatesBuffer.insert(found);
    }
    if (craftable)
        _availableTasks.push_back(&task);
}

const Items::Data::BoardItem*
AlchemyTasksDataLogic::GetUniqueOpenedItemOfType(Items::Data::ItemTypeAndLevel item) const {
    if (!_items)
        return nullptr;
    // Records are compared by address: if a task asks twice for the same item and one lies on the
    // board, the first entry is available and the second is not.
    for (const Items::Data::BoardItem& record : _items->GetRecords(EnumField::Main, item, EnumItemAccessState::Opened))
        if (!_itemsDuplicatesBuffer.contains(&record))
            return &record;
    return nullptr;
}

} // namespace Alchemy::Logic
