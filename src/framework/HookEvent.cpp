#include "framework/HookEvent.h"

#include <algorithm>

namespace framework {

int HookEvent::Subscribe(Handler handler) {
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<Slots>(*_slots);
    const int id = _nextId++;
    next->push_back({id, std::move(handler)});
    _slots = std::move(next);
    _count.store(static_cast<int>(_slots->size()), std::memory_order_release);
    return id;
}

void HookEvent::Unsubscribe(int id) {
    std::lock_guard lock(_mutex);
    auto next = std::make_shared<Slots>(*_slots);
    std::erase_if(*next, [id](const Slot& slot) { return slot.id == id; });
    _slots = std::move(next);
    _count.store(static_cast<int>(_slots->size()), std::memory_order_release);
}

void HookEvent::Raise(const InternalMethodMetadata& metadata) const {
    if (!HasSubscribers())
        return;
    std::shared_ptr<const Slots> snapshot;
    {
        std::lock_guard lock(_mutex);
        snapshot = _slots;
    }
    for (const Slot& slot : *snapshot)
        slot.handler(metadata);
}

} // namespace framework
