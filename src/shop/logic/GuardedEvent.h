// An event whose handlers are each guarded on their own: a handler that throws is logged and the next one
// still runs, so once the wallet has taken a price every listener of the transaction hears of it. Otherwise
// it behaves like Core::Event: handlers run in the order they subscribed, a raise works on a snapshot (one
// that subscribes during a raise is first called by the next raise, one dropped during a raise is not called
// again), subscribing and dropping are safe from any thread, raising is for the main thread.
#pragma once

#include "core/save/Event.h"

#include "platform/core/Log.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Shop::Logic {

template <class... Args> class GuardedEvent {
public:
    using Handler = std::function<void(Args...)>;

    explicit GuardedEvent(std::string name) : _name(std::move(name)) {}
    GuardedEvent(const GuardedEvent&) = delete;
    GuardedEvent& operator=(const GuardedEvent&) = delete;

    [[nodiscard]] Core::Connection Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        {
            std::lock_guard lock(_state->mutex);
            _state->slots.push_back(slot);
        }
        std::weak_ptr<State> state = _state;
        return Core::Connection([state, slot] {
            slot->alive.store(false, std::memory_order_release);
            if (auto held = state.lock()) {
                std::lock_guard lock(held->mutex);
                std::erase(held->slots, slot);
            }
        });
    }

    bool HasSubscribers() const {
        std::lock_guard lock(_state->mutex);
        return !_state->slots.empty();
    }

    void Invoke(Args... args) const {
        std::vector<std::shared_ptr<Slot>> snapshot;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->slots.empty())
                return;
            snapshot = _state->slots;
        }
        for (const auto& slot : snapshot) {
            if (!slot->alive.load(std::memory_order_acquire) || !slot->handler)
                continue;
            try {
                slot->handler(args...);
            } catch (const std::exception& exception) {
                platform::Log::Error("A listener of " + _name + " failed: " + exception.what());
            } catch (...) {
                platform::Log::Error("A listener of " + _name + " failed");
            }
        }
    }

private:
    struct Slot {
        Handler handler;
        std::atomic<bool> alive{true};
    };
    struct State {
        mutable std::mutex mutex;
        std::vector<std::shared_ptr<Slot>> slots;
    };

    std::string _name;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Shop::Logic
