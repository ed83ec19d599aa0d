/*
 * Turns calls on a handle into changes of the record that its slot and generation name. The public
 * calls look that record up first and, when it is gone, return the same handle, zero or nothing,
 * so a chain on a finished tween has no effect. Plain settings are written straight into the
 * record, where the system reads them as it plays; building sequences, completing and killing go
 * through the TweenSystem.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <memory>

namespace platform::tween {

namespace {
bool TimingFixed(const TweenCore& core) {
    // Append stores a child's full length and places later parts by it, so a delay or loop count
    // changed afterwards would no longer match the sequence.
    if (!core.locked && !core.isChild)
        return false;
    Log::Error("A tween's timing cannot change once it plays or sits in a sequence");
    return true;
}
} // namespace

TweenCore* Tween::Resolve() const {
    return _system ? _system->Resolve(_slot, _generation) : nullptr;
}

bool Tween::IsActive() const {
    return Resolve() != nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    core->ease = ease;
    // A curve wins over the ease when values are applied, so it has to go for the new ease to
    // show.
    core->curve.reset();
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    // Applying a curve reads its last key, which an empty one does not have.
    if (curve.keys.empty()) {
        Log::Error("Tween ease curve has no keys; the tween keeps its ease");
        return *this;
    }
    // The tween holds its own copy, so the caller's curve need not outlive the call.
    core->curve = std::make_shared<AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    if (TimingFixed(*core))
        return *this;
    core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    if (TimingFixed(*core))
        return *this;
    // Zero plays once; a negative count is kept, as Full() takes it for endless.
    core->loops = loops == 0 ? 1 : loops;
    core->loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    core->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    return SetTarget(target, target);
}

Tween& Tween::SetTarget(const Object* lifetime, const void* id) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    // A null lifetime clears the token, which TargetDead takes as nothing to wait for.
    core->lifetime = lifetime ? lifetime->LifetimeToken() : nullptr;
    core->targetId = id;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Append(Tween tween) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    // A slot number means something only within its own system's table.
    if (tween._system != _system || !tween.IsActive()) {
        Log::Error("Only a running tween of the same engine can be appended");
        return *this;
    }
    _system->Append(*core, tween._slot);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    TweenCore* core = Resolve();
    if (!core)
        return *this;
    TweenCore interval;
    interval.kind = TweenCore::Kind::Interval;
    interval.duration = std::max(0.0f, seconds);
    const Tween pause = _system->Create(std::move(interval));
    // Create may have grown the slot table; look the sequence up again.
    if (TweenCore* sequence = Resolve())
        _system->Append(*sequence, pause._slot);
    return *this;
}

void Tween::Complete() {
    TweenCore* core = Resolve();
    if (!core)
        return;
    _system->Complete(*core);
}

void Tween::Kill(bool complete) {
    TweenCore* core = Resolve();
    if (!core)
        return;
    if (core->isChild)
        return;
    if (complete)
        _system->Complete(*core);
    // After a completion the tween is usually over already; an endless one, or one in the middle
    // of completing, is still running and is stopped here.
    if (TweenCore* still = Resolve())
        _system->KillCore(*still);
}

float Tween::Duration(bool includeLoops) const {
    TweenCore* core = Resolve();
    if (!core)
        return 0.0f;
    return static_cast<float>(includeLoops ? core->Full() : core->duration);
}

float Tween::Elapsed() const {
    TweenCore* core = Resolve();
    if (!core)
        return 0.0f;
    return static_cast<float>(core->elapsed);
}

} // namespace platform::tween
