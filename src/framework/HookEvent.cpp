/*
 * Keeps subscribers copy-on-write: a change copies the current list under the mutex, edits the
 * copy and publishes it, while a raise walks whichever list was published last.
 */
#include "framework/HookEvent.h"

#include <algorithm>

namespace framework {

void HookEvent::Publish(std::unique_ptr<Slots> next) {
    const int count = static_cast<int>(next->size());
    _current.store(next.get(), std::memory_order_release);
    _lists.push_back(std::move(next));
    // Stored last, so a raise that reads a positive count from this store also sees the list
    // pointer stored above.
    _count.store(count, std::memory_order_release);
}

int HookEvent::Subscribe(Handler handler) {
    std::lock_guard lock(_mutex);
    const Slots* current = _current.load(std::memory_order_relaxed);
    auto next = current ? std::make_unique<Slots>(*current) : std::make_unique<Slots>();
    const int id = _nextId++;
    next->push_back({id, std::move(handler)});
    Publish(std::move(next));
    return id;
}

void HookEvent::Unsubscribe(int id) {
    std::lock_guard lock(_mutex);
    const Slots* current = _current.load(std::memory_order_relaxed);
    if (!current)
        return;
    auto next = std::make_unique<Slots>(*current);
    // An unknown id removes nothing, yet an equal copy is still published and kept.
    std::erase_if(*next, [id](const Slot& slot) { return slot.id == id; });
    Publish(std::move(next));
}

void HookEvent::Raise(const InternalMethodMetadata& metadata) const {
    if (!HasSubscribers())
        return;
    // The pointer is loaded once per raise, so a handler unsubscribed midway is still called by
    // this raise.
    if (const Slots* slots = _current.load(std::memory_order_acquire))
        for (const Slot& slot : *slots)
            slot.handler(metadata);
}

} // namespace framework
