// An event of the framework handlers that reports each invoked hook (before and after the call). Raising
// costs one atomic load when nobody listens; subscribing and unsubscribing are safe from any thread and
// during a raise (the raise works on a snapshot of the subscriber list).
#pragma once

#include "framework/InternalMethodMetadata.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace framework {

class HookEvent {
public:
    using Handler = std::function<void(const InternalMethodMetadata&)>;

    // Returns an id for Unsubscribe.
    int Subscribe(Handler handler);
    void Unsubscribe(int id);
    bool HasSubscribers() const { return _count.load(std::memory_order_acquire) > 0; }
    void Raise(const InternalMethodMetadata& metadata) const;

private:
    struct Slot {
        int id;
        Handler handler;
    };
    using Slots = std::vector<Slot>;

    mutable std::mutex _mutex;
    std::shared_ptr<const Slots> _slots = std::make_shared<Slots>();
    std::atomic<int> _count{0};
    int _nextId = 1;
};

} // namespace framework
