// An event of the framework handlers that reports each invoked hook (before and after the call). Raising
// costs one atomic load when nobody listens and takes no lock when someone does; subscribing and
// unsubscribing are safe from any thread and during a raise (the raise works on a snapshot of the
// subscriber list). Every list a change replaced is kept until the event goes, so a raise still walking
// one never sees it freed: subscribers change rarely (a debugging tool switched on or off).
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

    // Under the mutex: the lists made so far, the last one current.
    void Publish(std::unique_ptr<Slots> next);

    std::mutex _mutex;
    std::vector<std::unique_ptr<const Slots>> _lists;
    std::atomic<const Slots*> _current{nullptr};
    std::atomic<int> _count{0};
    int _nextId = 1;
};

} // namespace framework
