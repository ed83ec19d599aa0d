// The game's typed event, for every layer (the save facade's load and save notifications, the clock's day
// change). Handlers run in the order they subscribed. A raise works on a snapshot of the handlers: one that
// subscribes during a raise is first called by the next raise, one that is dropped during a raise is not
// called again. Subscribing and dropping may happen from any thread; raising is for the main thread. An
// exception thrown by a handler leaves the raise and reaches the raiser, which decides what it guards.
//
// A subscriber keeps the Connection it is given and drops it (or lets it go out of scope) in OnDestroyed;
// a connection outliving its event is harmless.
//
//     _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { Load(complete); });
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace framework {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _disconnect = std::exchange(other._disconnect, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto disconnect = std::exchange(_disconnect, {}))
            disconnect();
    }
    bool IsConnected() const { return static_cast<bool>(_disconnect); }

private:
    std::function<void()> _disconnect;
};

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Connection Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        {
            std::lock_guard lock(_state->mutex);
            _state->slots.push_back(slot);
        }
        std::weak_ptr<State> state = _state;
        return Connection([state, slot] {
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
        ForEachHandler([&](const Handler& handler) { handler(args...); });
    }

    // Raises the event through `call(handler)` for each handler, with the same snapshot rules as Invoke; an
    // event that guards each handler on its own passes a call that catches.
    template <class Call> void ForEachHandler(Call&& call) const {
        // Events raised every frame have a handler or two: their snapshot stays on the stack, so a steady
        // frame allocates nothing; a longer list is copied to the heap.
        constexpr size_t InPlace = 8;
        std::array<std::shared_ptr<Slot>, InPlace> few;
        std::vector<std::shared_ptr<Slot>> many;
        size_t count = 0;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->slots.empty())
                return;
            count = _state->slots.size();
            if (count <= InPlace)
                std::copy(_state->slots.begin(), _state->slots.end(), few.begin());
            else
                many = _state->slots;
        }
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Slot>& slot = count <= InPlace ? few[i] : many[i];
            if (slot->alive.load(std::memory_order_acquire) && slot->handler)
                call(slot->handler);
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

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace framework
