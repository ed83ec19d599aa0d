/*
 * Drives coroutines through shared state records. Start takes over the coroutine and runs its
 * first step at once; each co_yield then stores its wait in the record, and the two phases resume
 * the routines whose wait is over. Finish marks a record done and destroys its coroutine, but the
 * record stays listed until Compact, so stopping one routine during a phase doesn't shift the
 * indices in use.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// --- Routine and its promise -------------------------------------------------------------------

namespace {
void StoreWait(RoutineState* state, YieldInstruction::Kind kind, double seconds, std::function<bool()> condition,
               std::shared_ptr<RoutineState> awaited) {
    // The state is null until Start links the promise to its record.
    if (!state)
        return;
    state->waitKind = kind;
    state->waitSeconds = seconds;
    state->condition = std::move(condition);
    state->awaited = std::move(awaited);
}
} // namespace

std::suspend_always Routine::promise_type::yield_value(std::nullptr_t) {
    StoreWait(state, YieldInstruction::Kind::NextFrame, 0, nullptr, nullptr);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(const YieldInstruction& wait) {
    StoreWait(state, wait.GetKind(), wait.Seconds(), wait.Condition(), wait.Awaited());
    return {};
}

std::suspend_always Routine::promise_type::yield_value(const RoutineHandle& other) {
    StoreWait(state, YieldInstruction::Kind::Routine, 0, nullptr, other.State());
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle)
            _handle.destroy();
        _handle = o._handle;
        o._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool RoutineHandle::IsRunning() const { return _state && !_state->done; }

// Frees a coroutine that Finish never reached; Finish clears the handle, so it is not destroyed
// twice.
RoutineState::~RoutineState() {
    if (handle)
        handle.destroy();
}

// --- scheduler ---------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    if (host.IsDestroyed() || !host.GetGameObject().ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + host.GetGameObject().Name() +
                       "' is inactive!",
                   &host);
        // Release took the coroutine away from the Routine object, so nobody else would free it on
        // this path.
        h.destroy();
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->host = Ref<Component>(&host);
    state->hostKey = &host;
    // Lets StopAll skip its search for hosts that never started a routine.
    host._hostedRoutine = true;
    // Must be set before the first resume, or the first co_yield would have no record to store its
    // wait in.
    h.promise().state = state.get();
    // Listed before the first step, so a StopAll made from inside that step finds the routine.
    _routines.push_back(state);
    // Runs in the caller up to the first yield; a routine that never yields is already done when
    // its handle is returned.
    Step(state);
    return RoutineHandle(state);
}

// Resumes the routine once, then finishes it or works out when it is due. The caller must hold its
// own shared pointer, because the step may start routines and reallocate the list.
void RoutineScheduler::Step(const std::shared_ptr<RoutineState>& keep) {
    RoutineState& s = *keep;
    // While this is set, Finish only notes the request: a coroutine may be destroyed only while
    // suspended.
    s.running = true;
    s.handle.resume();
    s.running = false;
    // The final suspend keeps the ended coroutine in place, so its promise can still be read for
    // an exception until Finish destroys it.
    if (s.handle.done()) {
        if (auto ex = s.handle.promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Log::Exception(e, s.host.Get());
            } catch (...) {
                Log::Exception("unknown exception in a routine", s.host.Get());
            }
        }
        Finish(s);
        return;
    }
    if (s.stopRequested) {
        Finish(s);
        return;
    }
    // Waits count from the moment of the yield. WaitForSeconds(0.5f) yielded at time 3.0 in frame
    // 10 gives resumeAt 3.5, and the routine resumes in the first later frame whose time has
    // reached that.
    s.yieldFrame = _engine.GetTime().frameCount;
    if (s.waitKind == YieldInstruction::Kind::Seconds)
        s.resumeAt = _engine.GetTime().time + s.waitSeconds;
    else if (s.waitKind == YieldInstruction::Kind::RealtimeSeconds)
        s.resumeAt = _engine.GetTime().realtimeSinceStartup + s.waitSeconds;
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.done)
        return;
    if (s.running) {
        // A routine that stops itself (or its host) mid-step is finished once it suspends.
        s.stopRequested = true;
        return;
    }
    // Set before the coroutine is destroyed: destructors of its locals may lead back here, and
    // that second call then returns at once.
    s.done = true;
    // Released now because a RoutineHandle may keep the finished record alive for long.
    s.condition = nullptr;
    s.awaited.reset();
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.State())
        Finish(*handle.State());
}

void RoutineScheduler::StopAll(const Component& host) {
    // Destroying a scene asks this of every component; most never ran a routine.
    if (!host._hostedRoutine)
        return;
    // Compares the stored address, since the host's Ref may already read as none. Records are only
    // finished, not erased, as a phase may be walking the list.
    for (auto& r : _routines)
        if (r->hostKey == &host)
            Finish(*r);
}

void RoutineScheduler::StopEverything() {
    for (auto& r : _routines)
        Finish(*r);
    _routines.clear();
}

bool RoutineScheduler::HostAlive(const RoutineState& s) const {
    Component* host = s.host.Get();
    return host && host->GetGameObject().ActiveInHierarchy();
}

bool RoutineScheduler::IsReady(const RoutineState& s) const {
    const FrameTime& t = _engine.GetTime();
    // Holds a routine back for the rest of the frame it yielded in, even if its wait is already
    // over, such as zero seconds.
    if (t.frameCount <= s.yieldFrame)
        return false;
    switch (s.waitKind) {
    case YieldInstruction::Kind::NextFrame:
    case YieldInstruction::Kind::FixedUpdate:
        return true;
    case YieldInstruction::Kind::Seconds:
        return t.time >= s.resumeAt;
    case YieldInstruction::Kind::RealtimeSeconds:
        return t.realtimeSinceStartup >= s.resumeAt;
    case YieldInstruction::Kind::EndOfFrame:
        // Left to RunEndOfFramePhase, which does not ask this method.
        return false;
    case YieldInstruction::Kind::Until:
        return !s.condition || s.condition();
    case YieldInstruction::Kind::Routine:
        // A stopped routine counts as ended, and an empty handle doesn't block. If a parent at
        // index 0 awaits a child at index 1 that ends in frame 12, the parent was checked first
        // and resumes in frame 13.
        return !s.awaited || s.awaited->done;
    }
    return true;
}

void RoutineScheduler::RunFramePhase() {
    // Fixed up front: routines started during this phase are appended, have had their first step
    // in Start and wait for a later phase.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference, because a step may grow the vector and move its elements.
        std::shared_ptr<RoutineState> r = _routines[i];
        if (r->done)
            continue;
        if (!HostAlive(*r)) {
            Finish(*r);
            continue;
        }
        if (r->waitKind == YieldInstruction::Kind::EndOfFrame)
            continue;
        bool ready = false;
        // The wait's condition is the routine's own code and may throw; the routine is then
        // finished rather than asked again each frame.
        try {
            ready = IsReady(*r);
        } catch (const std::exception& e) {
            Log::Exception(e, r->host.Get());
            Finish(*r);
            continue;
        }
        if (ready)
            Step(r);
    }
    Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
    const size_t count = _routines.size();
    const int64_t frame = _engine.GetTime().frameCount;
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> r = _routines[i];
        if (r->done || r->waitKind != YieldInstruction::Kind::EndOfFrame)
            continue;
        if (!HostAlive(*r)) {
            Finish(*r);
            continue;
        }
        // Unlike IsReady, this accepts the frame of the yield: a wait yielded during the updates
        // of frame 5 ends at the end of frame 5.
        if (r->yieldFrame <= frame) {
            Step(r);
            // A routine that yields the end of frame again from here waits for the next frame's end.
            if (!r->done && r->waitKind == YieldInstruction::Kind::EndOfFrame)
                r->yieldFrame = frame + 1;
        }
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& r) { return r->done; });
}

size_t RoutineScheduler::RunningCount() const {
    size_t n = 0;
    // Finished records can stay listed until the next Compact, so the list's size would count too
    // many.
    for (auto& r : _routines)
        n += r->done ? 0 : 1;
    return n;
}

} // namespace platform
