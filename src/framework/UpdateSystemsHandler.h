// The per-frame update of the UpdateSystems. Enabling a system asks for its addition to the set of its
// priority and disabling for its removal; both take effect at the start of the next update (additions
// first, each stack drained last in, first out). Then every priority's set runs from UltraHigh to
// UltraLow: enabled, activated, live systems get OnUpdate; enabled ones still waiting for activation are
// skipped; disabled or destroyed ones leave their set at the start of the next frame.
//
// Within a set, systems run in the order they entered it; one that enters after others have left takes the
// place of the one that left most recently, otherwise it goes to the end.
#pragma once

#include "framework/FrameworkController.h"
#include "framework/HookEvent.h"
#include "framework/Priority.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace framework {

class UpdateSystem;
struct BehaviourLife;

class UpdateSystemsHandler final : public FrameworkController {
public:
    // One frame of updates (main thread).
    void UpdateHandler();

    // Test seam: the systems enabled since the last update join their sets oldest first instead of newest
    // first, as if the scene had created them in the opposite order.
    void SetAddOldestFirst(bool oldestFirst) { _addOldestFirst = oldestFirst; }

    HookEvent OnBeforeMethodInvoke;
    HookEvent OnMethodInvoked;

private:
    friend class DefaultBehaviour;
    friend class UpdateSystem;

    struct SystemEntry {
        UpdateSystem* system = nullptr; // none in a free slot
        std::shared_ptr<BehaviourLife> life;
        Priority priority = Priority::Medium;
    };
    class SystemSet {
    public:
        bool Contains(const BehaviourLife* life) const { return _index.count(life) > 0; }
        void Add(const SystemEntry& entry);
        void Remove(const BehaviourLife* life);
        size_t SlotCount() const { return _slots.size(); }
        const SystemEntry& Slot(size_t i) const { return _slots[i]; }

    private:
        std::vector<SystemEntry> _slots;
        std::vector<size_t> _freeSlots; // the most recently freed on top
        std::unordered_map<const BehaviourLife*, size_t> _index;
    };

    void AddListener(UpdateSystem& system);
    void RemoveListener(UpdateSystem& system);
    void HandleSystemsFill();
    void HandleSystemsRemove();
    void ExecuteAllByPriority(Priority priority);
    SystemSet& SetOf(Priority priority) { return _systemsDictionary[static_cast<size_t>(ToIndex(priority))]; }

    std::array<SystemSet, PriorityCount> _systemsDictionary;
    std::vector<SystemEntry> _orderToAddInExecutionQueue;
    bool _addOldestFirst = false;
    std::vector<SystemEntry> _orderToRemoveFromExecutionQueue;
};

} // namespace framework
