/*
 * Keeps a slot list per priority and runs the lists once per frame. Enabling and disabling only
 * fill two queues, which UpdateHandler drains before it runs any system, so OnUpdate may enable or
 * disable systems freely. The loop queues removals as well, for systems it finds destroyed or
 * disabled. Entries are identified by their shared life object, because the system pointer may
 * dangle after destruction.
 */
#include "framework/UpdateSystemsHandler.h"

#include "framework/InternalMethodMetadata.h"
#include "framework/UpdateSystem.h"

#include "platform/core/Profiler.h"

#include <algorithm>

namespace framework {

// --- the set of one priority -------------------------------------------------------------------------

void UpdateSystemsHandler::SystemSet::Add(const SystemEntry& entry) {
    // A system enabled, disabled and enabled again before one update is queued twice; the second
    // entry must not get a slot of its own, or it would update twice per frame.
    if (Contains(entry.life.get()))
        return;
    size_t slot = _slots.size();
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
        _slots[slot] = entry;
    } else {
        _slots.push_back(entry);
    }
    // The raw pointer is a sound key because the slot's shared_ptr keeps the life object, and so
    // its address, in use until Remove.
    _index.emplace(entry.life.get(), slot);
}

void UpdateSystemsHandler::SystemSet::Remove(const BehaviourLife* life) {
    auto it = _index.find(life);
    if (it == _index.end())
        return;
    // The slot is emptied rather than erased, so the indices held in _index and the order of the
    // other systems stay valid.
    _slots[it->second] = SystemEntry{};
    _freeSlots.push_back(it->second);
    _index.erase(it);
}

// --- scheduling --------------------------------------------------------------------------------------

void UpdateSystemsHandler::AddListener(UpdateSystem& system) {
    if (system._profilerLabel.empty())
        system._profilerLabel = "Update " + system.TypeName();
    // An enable right after a disable in the same frame keeps the system in the loop: the removal the
    // disable asked for is dropped.
    std::erase_if(_orderToRemoveFromExecutionQueue,
                  [&](const SystemEntry& entry) { return entry.life == system._life; });
    if (!SetOf(system._priority).Contains(system._life.get()))
        _orderToAddInExecutionQueue.push_back({&system, system._life, system._priority});
}

void UpdateSystemsHandler::RemoveListener(UpdateSystem& system) {
    // A system still waiting to be added gets no removal here: it joins its set at the next
    // update, where the loop finds it disabled and queues the removal.
    if (SetOf(system._priority).Contains(system._life.get()))
        _orderToRemoveFromExecutionQueue.push_back({&system, system._life, system._priority});
}

void UpdateSystemsHandler::HandleSystemsFill() {
    if (_orderToAddInExecutionQueue.empty())
        return;
    platform::ProfilerScope sample("Handle Systems Inject");
    std::vector<SystemEntry> additions;
    additions.swap(_orderToAddInExecutionQueue);
    for (size_t k = 0; k < additions.size(); ++k) {
        // With three additions the default takes indices 2, 1, 0, so the system enabled last runs
        // first among them.
        const size_t i = _addOldestFirst ? k : additions.size() - 1 - k;
        SetOf(additions[i].priority).Add(additions[i]);
    }
}

void UpdateSystemsHandler::HandleSystemsRemove() {
    if (_orderToRemoveFromExecutionQueue.empty())
        return;
    platform::ProfilerScope sample("Handle Systems Remove");
    std::vector<SystemEntry> removals;
    removals.swap(_orderToRemoveFromExecutionQueue);
    // If slots 1 and 3 were queued in that order, 3 is freed first and 1 last, so the next
    // addition takes slot 1.
    for (size_t i = removals.size(); i-- > 0;)
        SetOf(removals[i].priority).Remove(removals[i].life.get());
}

// --- the frame ---------------------------------------------------------------------------------------

void UpdateSystemsHandler::UpdateHandler() {
    // Additions go first, so a newcomer cannot take a slot that is only freed in this same frame.
    HandleSystemsFill();
    HandleSystemsRemove();
    platform::ProfilerScope sample("Updates OnTick");
    for (Priority priority : AllPriorities)
        ExecuteAllByPriority(priority);
}

void UpdateSystemsHandler::ExecuteAllByPriority(Priority priority) {
    // The sets change only at the start of a frame, so the slots stay put while systems run.
    SystemSet& set = SetOf(priority);
    for (size_t i = 0; i < set.SlotCount(); ++i) {
        const SystemEntry& entry = set.Slot(i);
        if (!entry.system)
            continue;
        // Checked before the system is dereferenced: the entry shares ownership of the life
        // object, not of the system.
        if (!entry.life->alive.load(std::memory_order_acquire)) {
            _orderToRemoveFromExecutionQueue.push_back(entry);
            continue;
        }
        UpdateSystem& system = *entry.system;
        if (!system._isSystemActiveAndEnabled) {
            _orderToRemoveFromExecutionQueue.push_back(entry);
            continue;
        }
        // Not queued for removal: it keeps its slot and is tried again next frame.
        if (!system.IsObjectInitialized())
            continue;
        if (OnBeforeMethodInvoke.HasSubscribers() || OnMethodInvoked.HasSubscribers()) {
            const InternalMethodMetadata metadata{ExecuteType::Update, &system, {}};
            OnBeforeMethodInvoke.Raise(metadata);
            {
                platform::ProfilerScope update(system._profilerLabel);
                system.HandleUpdate();
            }
            // Raised even when OnUpdate threw, since HandleUpdate catches the exception; the two
            // events stay paired.
            OnMethodInvoked.Raise(metadata);
        } else {
            platform::ProfilerScope update(system._profilerLabel);
            system.HandleUpdate();
        }
    }
}

} // namespace framework
