// The click and value-changed events of widgets: listeners added and removed by id. Safe while it is being
// raised: a listener added during a raise waits for the next one, a removed one is skipped. A listener that
// throws is logged and the others still run.
#pragma once

#include "platform/core/Log.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        const int id = _nextId++;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto& l : _listeners)
            if (l.id == id)
                l.fn = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : _listeners)
            l.fn = nullptr;
        Compact();
    }
    int ListenerCount() const {
        int n = 0;
        for (const auto& l : _listeners)
            n += l.fn ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++_raising;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (!_listeners[i].fn)
                continue;
            auto fn = _listeners[i].fn; // the listener may remove itself while it runs
            try {
                fn(args...);
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
        --_raising;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    void Compact() {
        if (_raising == 0)
            std::erase_if(_listeners, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> _listeners;
    int _nextId = 1;
    int _raising = 0;
};

} // namespace platform::ui
