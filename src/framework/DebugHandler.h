// The framework's own log and hook timing. Every framework message goes through Log with the prefix
// "<color=yellow>GameFramework ▶</color> " and can be switched off as a whole (the loader does so in
// release builds). While profiling is on, it times every hook the handlers invoke and reports, per pass,
// each component's first measurement (the longest one for updates). It listens to the handlers' hook events
// only while profiling, so an unmeasured frame raises none.
#pragma once

#include "framework/ExecuteType.h"
#include "framework/FrameworkController.h"
#include "framework/InternalMethodMetadata.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class Object;
}

namespace framework {

// The engine's log types, with their numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class DebugHandler final : public FrameworkController {
public:
    // On by default.
    void SetLogEnabled(bool enabled) { _logEnabled.store(enabled, std::memory_order_relaxed); }
    bool IsLogEnabled() const { return _logEnabled.load(std::memory_order_relaxed); }

    // Safe from any thread. An Exception-typed text goes out bare as an error; the rest carry the prefix.
    void Log(std::string_view message, const platform::Object* source, LogType type) const;
    void LogException(const std::exception& exception, const platform::Object* source) const;
    // What Log writes, without the switch (used when no handler exists yet).
    static void Write(std::string_view message, const platform::Object* source, LogType type);

    // --- hook timing (main thread) ---
    void StartProfiling();
    bool IsProfiling() const { return _profilingEnabled; }
    void ClearProfilingCacheData();
    // The report; entries shorter than the filter (100 ns ticks) are left out, a zero filter keeps all.
    // Ends profiling.
    std::string GetProfilingResults(int64_t timeFilterTicks);
    void HandleBeforeMethodInvoked(const InternalMethodMetadata& metadata);
    void HandleMethodInvoked(const InternalMethodMetadata& metadata);
    // The clock the timings read, in 100 ns ticks; a steady clock unless a test sets its own.
    void SetTimeSource(std::function<int64_t()> now) { _now = std::move(now); }

    // "hh:mm:ss", with "d." before it for whole days and ".fffffff" after it for a fraction of a second.
    static std::string FormatTimeSpan(int64_t ticks);

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();

    struct CallInProgress {
        InternalMethodMetadata metadata;
        int64_t startTicks;
        uint64_t contextId;
        std::string shortClassName;
    };
    struct InternalMethodDebugData {
        std::string methodName;
        std::string shortClassName;
        int64_t executionTicks;
    };
    // One pass kind's measurements, per component, in the order they were first made.
    struct PassTimings {
        std::vector<InternalMethodDebugData> entries;
        std::unordered_map<uint64_t, size_t> indexByContext;
    };

    std::atomic<bool> _logEnabled{true};
    bool _profilingEnabled = false;
    std::vector<CallInProgress> _methodsInvokedData;
    std::array<std::optional<PassTimings>, ExecuteTypeCount> _internalMethodMetadata;
    std::function<int64_t()> _now;
    // Ids of the four hook-event subscriptions: behaviours before/after, systems before/after.
    std::array<int, 4> _subscriptions{};
    bool _listening = false;
};

} // namespace framework
