// An event whose handlers are each guarded on their own: a handler that throws is logged and the next one
// still runs, so once the wallet has taken a price every listener of the transaction hears of it. Otherwise
// it behaves like framework::Event: handlers run in the order they subscribed, a raise works on a snapshot (one
// that subscribes during a raise is first called by the next raise, one dropped during a raise is not called
// again), subscribing and dropping are safe from any thread, raising is for the main thread.
#pragma once

#include "framework/Event.h"

#include "platform/core/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace framework {

template <class... Args> class GuardedEvent {
public:
    using Handler = typename framework::Event<Args...>::Handler;

    explicit GuardedEvent(std::string name) : _name(std::move(name)) {}
    GuardedEvent(const GuardedEvent&) = delete;
    GuardedEvent& operator=(const GuardedEvent&) = delete;

    [[nodiscard]] framework::Connection Subscribe(Handler handler) { return _event.Subscribe(std::move(handler)); }
    bool HasSubscribers() const { return _event.HasSubscribers(); }

    void Invoke(Args... args) const {
        _event.ForEachHandler([&](const Handler& handler) {
            try {
                handler(args...);
            } catch (const std::exception& exception) {
                platform::Log::Error("A listener of " + _name + " failed: " + exception.what());
            } catch (...) {
                platform::Log::Error("A listener of " + _name + " failed");
            }
        });
    }

private:
    std::string _name;
    framework::Event<Args...> _event;
};

} // namespace framework
