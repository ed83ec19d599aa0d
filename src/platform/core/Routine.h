// Resumable routines on C++20 coroutines. A routine is a function returning `Routine` that yields waits:
//
//     platform::Routine Blink(Image* image) {
//         for (;;) {
//             image->SetEnabled(!image->IsEnabled());
//             co_yield WaitForSeconds(0.5f);
//         }
//     }
//
// Yield `nullptr` for one frame, a WaitForSeconds (game time, slowed by the time scale), a
// WaitForSecondsRealtime, WaitForEndOfFrame (after rendering of this frame), WaitForFixedUpdate (the next
// step), WaitUntil / WaitWhile (a condition checked once a frame) or another routine's handle (until it
// ends). Routines run on their host component (Component::StartRoutine) in the routine phase that follows
// the per-frame updates; they stop for good when the host's object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class Component;
struct RoutineState;

class YieldInstruction {
public:
    enum class Kind { NextFrame, Seconds, RealtimeSeconds, EndOfFrame, FixedUpdate, Until, Routine };
    explicit YieldInstruction(Kind kind, double seconds = 0) : _kind(kind), _seconds(seconds) {}
    virtual ~YieldInstruction() = default;
    Kind GetKind() const { return _kind; }
    double Seconds() const { return _seconds; }
    const std::function<bool()>& Condition() const { return _condition; }
    const std::shared_ptr<RoutineState>& Awaited() const { return _awaited; }

protected:
    Kind _kind;
    double _seconds;
    std::function<bool()> _condition;
    std::shared_ptr<RoutineState> _awaited;
};

class WaitForSeconds : public YieldInstruction {
public:
    explicit WaitForSeconds(float seconds) : YieldInstruction(Kind::Seconds, seconds) {}
};
class WaitForSecondsRealtime : public YieldInstruction {
public:
    explicit WaitForSecondsRealtime(float seconds) : YieldInstruction(Kind::RealtimeSeconds, seconds) {}
};
class WaitForEndOfFrame : public YieldInstruction {
public:
    WaitForEndOfFrame() : YieldInstruction(Kind::EndOfFrame) {}
};
class WaitForFixedUpdate : public YieldInstruction {
public:
    WaitForFixedUpdate() : YieldInstruction(Kind::FixedUpdate) {}
};
class WaitUntil : public YieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> condition) : YieldInstruction(Kind::Until) {
        _condition = std::move(condition);
    }
};
class WaitWhile : public YieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> condition) : YieldInstruction(Kind::Until) {
        _condition = [c = std::move(condition)] { return !c(); };
    }
};

// A started routine: stop it through its host, or ask whether it is still running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return static_cast<bool>(_state); }
    const std::shared_ptr<RoutineState>& State() const { return _state; }

private:
    std::shared_ptr<RoutineState> _state;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        std::suspend_always yield_value(std::nullptr_t);
        std::suspend_always yield_value(const YieldInstruction& wait);
        std::suspend_always yield_value(const RoutineHandle& other);
        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();
    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

private:
    Handle _handle;
};

} // namespace platform
