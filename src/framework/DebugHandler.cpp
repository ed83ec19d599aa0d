/*
 * Writes the framework's messages to the platform log and times hooks while profiling is on.
 * StartProfiling empties the old measurements and subscribes to the before and after events of the
 * behaviours and update systems handlers. A before event stores a start time in
 * _methodsInvokedData; the matching after event takes it out and files the elapsed ticks under the
 * pass and the component's id. GetProfilingResults turns those tables into text, then ends the
 * session and unsubscribes. The tables survive the report until the next StartProfiling.
 */
#include "framework/DebugHandler.h"

#include "framework/BehavioursHandler.h"
#include "framework/DefaultBehaviour.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/UpdateSystemsHandler.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Profiler.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <utility>

namespace framework {

namespace {
constexpr const char* NotStarted = "You must start profiling first!";

// Whole 100 ns ticks, rounded down: 1,234 ns gives 12. The steady clock never runs backwards, so a
// difference of two readings is not negative.
int64_t SteadyTicks() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / 100;
}
} // namespace

// --- log ---------------------------------------------------------------------------------------------

void DebugHandler::Write(std::string_view message, const platform::Object* source, LogType type) {
    // Exception text skips the prefix and the switch below.
    if (type == LogType::Exception) {
        platform::Log::Error(message, source);
        return;
    }
    const std::string prefixed = fmt::format("<color=yellow>GameFramework ▶</color> {0}", message);
    switch (type) {
    case LogType::Error:
        platform::Log::Error(prefixed, source);
        break;
    case LogType::Warning:
        platform::Log::Warning(prefixed, source);
        break;
    case LogType::Log:
        platform::Log::Info(prefixed, source);
        break;
    // Assert lands here and is written as plain information, without its source object.
    default:
        platform::Log::Info(prefixed);
        break;
    }
}

void DebugHandler::Log(std::string_view message, const platform::Object* source, LogType type) const {
    if (IsLogEnabled())
        Write(message, source, type);
}

void DebugHandler::LogException(const std::exception& exception, const platform::Object* source) const {
    if (IsLogEnabled())
        platform::Log::Exception(exception, source);
}

// --- subscriptions -----------------------------------------------------------------------------------

// The hooks are listened to only while profiling: a subscriber makes every handler raise its hook events
// around each call, which a frame nobody measures should not pay for.
void DebugHandler::OnInitialize() {
    // A time source set before initialisation is kept.
    if (!_now)
        _now = SteadyTicks;
}

void DebugHandler::OnDestroy() {
    // The subscribed lambdas capture this, so they must be gone before the handler is.
    StopListening();
}

void DebugHandler::Listen() {
    // A second subscription would time every call twice over and overwrite the ids needed to
    // unsubscribe the first.
    if (_listening)
        return;
    auto before = [this](const InternalMethodMetadata& m) { HandleBeforeMethodInvoked(m); };
    auto after = [this](const InternalMethodMetadata& m) { HandleMethodInvoked(m); };
    if (BehavioursHandler* behaviours = GameFrameworkHandler::GetBehavioursHandler()) {
        _subscriptions[0] = behaviours->OnBeforeMethodInvoked.Subscribe(before);
        _subscriptions[1] = behaviours->OnMethodInvoked.Subscribe(after);
    }
    if (UpdateSystemsHandler* systems = GameFrameworkHandler::GetUpdateSystemsHandler()) {
        _subscriptions[2] = systems->OnBeforeMethodInvoke.Subscribe(before);
        _subscriptions[3] = systems->OnMethodInvoked.Subscribe(after);
    }
    _listening = true;
}

void DebugHandler::StopListening() {
    // The exchange makes a repeated stop harmless, such as a report followed by OnDestroy.
    if (!std::exchange(_listening, false))
        return;
    if (BehavioursHandler* behaviours = GameFrameworkHandler::GetBehavioursHandler()) {
        behaviours->OnBeforeMethodInvoked.Unsubscribe(_subscriptions[0]);
        behaviours->OnMethodInvoked.Unsubscribe(_subscriptions[1]);
    }
    if (UpdateSystemsHandler* systems = GameFrameworkHandler::GetUpdateSystemsHandler()) {
        systems->OnBeforeMethodInvoke.Unsubscribe(_subscriptions[2]);
        systems->OnMethodInvoked.Unsubscribe(_subscriptions[3]);
    }
    // Calls still open will get no after event now; a leftover start would otherwise be paired
    // with a call of the next session.
    _methodsInvokedData.clear();
}

// --- hook timing -------------------------------------------------------------------------------------

void DebugHandler::HandleBeforeMethodInvoked(const InternalMethodMetadata& metadata) {
    if (!_profilingEnabled || !metadata.context)
        return;
    // A call already open keeps its first start time; a repeated before event adds nothing.
    for (const CallInProgress& call : _methodsInvokedData)
        if (call.metadata == metadata)
            return;
    // The component is alive now; keep what the report needs, since it may be gone after the call.
    _methodsInvokedData.push_back(
        {metadata, _now(), metadata.context->InstanceId(), metadata.context->ShortTypeName()});
}

void DebugHandler::HandleMethodInvoked(const InternalMethodMetadata& metadata) {
    if (!_profilingEnabled)
        return;
    platform::ProfilerScope sample("Game Framework Write Profiling Data");
    try {
        // The pair is matched by comparing metadata, without touching the component. No match
        // means the start was never seen or was cleared meanwhile, and the call goes unrecorded.
        auto it = std::find_if(_methodsInvokedData.begin(), _methodsInvokedData.end(),
                               [&](const CallInProgress& call) { return call.metadata == metadata; });
        if (it == _methodsInvokedData.end())
            return;
        // Moved out first, because erase invalidates the iterator.
        CallInProgress call = std::move(*it);
        _methodsInvokedData.erase(it);
        const int64_t elapsed = _now() - call.startTicks;

        // The enum's numbers, 0 to 5, index the array directly, so ExecuteTypeCount has to grow
        // with ExecuteType.
        auto& slot = _internalMethodMetadata[static_cast<size_t>(metadata.executeType)];
        if (!slot)
            slot.emplace();
        PassTimings& timings = *slot;
        auto found = timings.indexByContext.find(call.contextId);
        if (found != timings.indexByContext.end()) {
            // Updates keep each system's longest frame; the other passes keep the first measurement.
            InternalMethodDebugData& entry = timings.entries[found->second];
            // Update calls of 40, 25 and 90 ticks leave 40, 40 and then 90. In other passes the
            // key is the component alone, so a second method of the same component in the same
            // pass is not recorded either.
            if (metadata.executeType == ExecuteType::Update && elapsed > entry.executionTicks)
                entry = {std::string(metadata.MethodName()), call.shortClassName, elapsed};
            return;
        }
        // The size before push_back is the position the new entry takes.
        timings.indexByContext.emplace(call.contextId, timings.entries.size());
        timings.entries.push_back({std::string(metadata.MethodName()), call.shortClassName, elapsed});
    } catch (...) {
        // Timing is a developer aid; it never disturbs the hooks it measures.
    }
}

void DebugHandler::StartProfiling() {
    try {
        // Slots are emptied but stay engaged, so a pass measured in an earlier session still gets
        // its heading in an unfiltered report.
        for (auto& slot : _internalMethodMetadata)
            if (slot)
                *slot = PassTimings{};
        Listen();
        _profilingEnabled = true;
    } catch (...) {
        _profilingEnabled = false;
        StopListening();
    }
}

// Drops everything measured so far while profiling goes on. Unlike StartProfiling it disengages
// the slots, so a pass has no heading until it is measured again.
void DebugHandler::ClearProfilingCacheData() {
    if (!_profilingEnabled) {
        // Goes straight to the platform log, so it shows even when the framework log is switched
        // off.
        platform::Log::Error(NotStarted);
        return;
    }
    _methodsInvokedData.clear();
    for (auto& slot : _internalMethodMetadata)
        slot.reset();
}

std::string DebugHandler::GetProfilingResults(int64_t timeFilterTicks) {
    if (!_profilingEnabled) {
        platform::Log::Error(NotStarted);
        return {};
    }
    try {
        std::string result;
        int64_t total = 0;
        // Headings follow the order of the passes, and entries within one follow the order of
        // their first measurement.
        for (ExecuteType type : AllExecuteTypes) {
            const auto& slot = _internalMethodMetadata[static_cast<size_t>(type)];
            if (!slot)
                continue;
            std::string lines;
            for (const InternalMethodDebugData& entry : slot->entries) {
                // Entries of 0 ticks are left out under any filter. With a filter of 50, an entry
                // of 49 is dropped and one of 50 stays.
                if (entry.executionTicks == 0 || (timeFilterTicks != 0 && entry.executionTicks < timeFilterTicks))
                    continue;
                lines += fmt::format("   {0}_{1}: {2}\n", entry.methodName, entry.shortClassName,
                                     FormatTimeSpan(entry.executionTicks));
                // The total covers only the lines printed, not what the filter removed.
                total += entry.executionTicks;
            }
            // Without a filter a measured pass keeps its heading even when it has no lines; with
            // one, empty passes disappear.
            if (timeFilterTicks == 0 || !lines.empty())
                result += fmt::format("{0}:\n", ExecuteTypeName(type)) + lines;
        }
        // Ends the session only once the lines are built; the measurements themselves stay in
        // place.
        _profilingEnabled = false;
        StopListening();
        return result + fmt::format("Total: {0}", FormatTimeSpan(total));
    } catch (...) {
        return {};
    }
}

// Each unit is the whole count modulo the next larger one, while days are unbounded. 15,000,000
// ticks give "00:00:01.5000000", and 25 hours give "1.01:00:00".
std::string DebugHandler::FormatTimeSpan(int64_t ticks) {
    const int64_t days = ticks / platform::TicksPerDay;
    const int64_t hours = ticks / platform::TicksPerHour % 24;
    const int64_t minutes = ticks / platform::TicksPerMinute % 60;
    const int64_t seconds = ticks / platform::TicksPerSecond % 60;
    const int64_t fraction = ticks % platform::TicksPerSecond;
    std::string text = days > 0 ? fmt::format("{0}.", days) : std::string();
    text += fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, seconds);
    // Padded to seven digits because a tick is a ten-millionth of a second: 5 ticks print as
    // ".0000005".
    if (fraction != 0)
        text += fmt::format(".{0:07}", fraction);
    return text;
}

} // namespace framework
