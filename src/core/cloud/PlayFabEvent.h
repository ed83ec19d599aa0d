// The typed events of the cloud-account facades. A subscriber keeps the EventConnection that Subscribe
// returns and drops it (or lets it go out of scope) in its OnDestroyed; the handler is gone from then on.
// A raise works on a snapshot of the handlers, so a handler may subscribe or unsubscribe others, or
// itself, while it runs: a handler unsubscribed during a raise is not called after that. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace PlayFab {

// Unsubscribes its handler when destroyed or when Disconnect is called; move-only.
class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    EventConnection(EventConnection&& other) noexcept;
    EventConnection& operator=(EventConnection&& other) noexcept;
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection();

    void Disconnect();
    bool IsConnected() const { return static_cast<bool>(_disconnect); }

private:
    std::function<void()> _disconnect;
};

template <class... Args> class PlayFabEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] EventConnection Subscribe(Handler handler);
    bool HasSubscribers() const { return !_state->slots.empty(); }
    // Calls every handler in subscription order; nothing when nobody listens.
    void Raise(Args... args) const;

private:
    struct Slot {
        int id = 0;
        Handler handler;
        bool connected = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int nextId = 1;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class... Args> EventConnection PlayFabEvent<Args...>::Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>();
    slot->id = _state->nextId++;
    slot->handler = std::move(handler);
    _state->slots.push_back(slot);
    std::weak_ptr<State> weak = _state;
    const int id = slot->id;
    return EventConnection([weak, id] {
        auto state = weak.lock();
        if (!state)
            return;
        for (auto it = state->slots.begin(); it != state->slots.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->connected = false;
                state->slots.erase(it);
                return;
            }
        }
    });
}

template <class... Args> void PlayFabEvent<Args...>::Raise(Args... args) const {
    if (_state->slots.empty())
        return;
    const std::vector<std::shared_ptr<Slot>> snapshot = _state->slots;
    for (const auto& slot : snapshot)
        if (slot->connected && slot->handler)
            slot->handler(args...);
}

} // namespace PlayFab
