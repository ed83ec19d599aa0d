// Named profiler samples. With no listener attached a sample costs one relaxed atomic load.
#pragma once

#include <atomic>
#include <functional>
#include <string_view>
#include <type_traits>

namespace platform {

class Profiler {
public:
    struct Listener {
        std::function<void(std::string_view)> begin;
        std::function<void()> end;
    };

    static void BeginSample(std::string_view name) {
        if (_active.load(std::memory_order_relaxed))
            Begin(name);
    }
    static void EndSample() {
        if (_active.load(std::memory_order_relaxed))
            End();
    }
    // Whether a listener is attached (a sample whose name has to be made asks first).
    static bool Listening() { return _active.load(std::memory_order_relaxed); }
    // One listener at a time (the framework's profiling dump); pass nullptr-like empty to detach.
    static void SetListener(Listener listener);
    static void ClearListener();

private:
    static void Begin(std::string_view name);
    static void End();
    static std::atomic<bool> _active;
};

class ProfilerScope {
public:
    explicit ProfilerScope(std::string_view name) { Profiler::BeginSample(name); }
    // A sample whose name is made only while a listener is attached: every component's awake and start is
    // one, and making a type's name cost more than the sample.
    template <class MakeName, class = std::enable_if_t<std::is_invocable_v<MakeName&>>>
    explicit ProfilerScope(MakeName&& makeName) {
        if (Profiler::Listening())
            Profiler::BeginSample(makeName());
    }
    ~ProfilerScope() { Profiler::EndSample(); }
    ProfilerScope(const ProfilerScope&) = delete;
    ProfilerScope& operator=(const ProfilerScope&) = delete;
};

} // namespace platform
