// Runs the routines of every component: the first step at start, later steps in the routine phase of a
// frame (after the per-frame updates) or at the end of the frame, as each routine's wait asks.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Component;
class Engine;

struct RoutineState {
    Routine::Handle handle;
    Ref<Component> host;
    Component* hostKey = nullptr; // identity only, for StopAll; never dereferenced
    YieldInstruction::Kind waitKind = YieldInstruction::Kind::NextFrame;
    double waitSeconds = 0;
    double resumeAt = 0;
    int64_t yieldFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    ~RoutineState();
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : _engine(engine) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& host);
    void StopEverything();

    void RunFramePhase();
    void RunEndOfFramePhase();
    size_t RunningCount() const;

private:
    void Step(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    bool IsReady(const RoutineState& state) const;
    bool HostAlive(const RoutineState& state) const;
    void Compact();

    Engine& _engine;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _inEndOfFrame = false;
};

} // namespace platform
