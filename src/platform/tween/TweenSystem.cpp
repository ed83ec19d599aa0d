/*
 * Plays tweens by setting each to a point in its own time. The frame step advances the top-level
 * records and hands them to Goto, which turns time into a loop and a progress; from there a value
 * is written, or a sequence passes the position on to its children, which go through Goto again.
 * Complete takes the same path with the end time. User callbacks can run at many points in between
 * and may kill the tween being played, so its state is checked again after them. Killing only
 * marks a record and queues its slot; Recycle clears it at the start of the next step.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/tween/TweenCore.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/EngineService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform::tween {

namespace {

// In seconds. The frame step, UntilChange and ApplyChildren share it so that they agree on when a
// tween has reached its end.
constexpr double TimeEpsilon = 1e-9;

// An empty callback is skipped, since calling one throws. A standard exception is logged and goes
// no further, so the tweens after this one still get their step.
void Call(const std::function<void()>& callback) {
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

// Swings out to the punch, back by elasticity, out again, each swing smaller, and home at the end.
Vector2 PunchOffset(Vector2 punch, float progress, int vibrato, float elasticity, float duration) {
    // At least one swing out and one back, however short the punch.
    const int swings = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    // The peaks sit at the whole numbers between segments, with zero at both ends. For vibrato 10
    // over 0.3 s there are 3 swings and 4 segments; at elasticity 1 the peaks are 1, -2/3 and 1/3
    // of the punch.
    const int segments = swings + 1;
    auto peak = [&](int k) {
        if (k <= 0 || k > swings)
            return 0.0f;
        const float decay = static_cast<float>(swings - k + 1) / static_cast<float>(swings);
        return (k % 2 == 1 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f)) * decay;
    };
    const float x = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    // Progress 1 gives x equal to segments; the cap keeps it in the last segment with f = 1, which
    // lands exactly on the closing zero.
    const int k = std::min(segments - 1, static_cast<int>(x));
    const float f = x - static_cast<float>(k);
    // Half a cosine wave runs from 0 to 1 and is flat at both ends, so neighbouring swings join
    // without a jerk at the peaks.
    const float smooth = 0.5f - 0.5f * std::cos(f * std::numbers::pi_v<float>);
    const float amount = peak(k) + (peak(k + 1) - peak(k)) * smooth;
    return punch * amount;
}

TweenCore NewCore(TweenCore::Kind kind, float duration, Ease ease) {
    TweenCore c;
    c.kind = kind;
    // A negative duration counts as zero, which Goto treats as finished as soon as the delay is
    // over.
    c.duration = std::max(0.0f, duration);
    c.ease = ease;
    return c;
}

} // namespace

// --- creation ------------------------------------------------------------------------------------

TweenSystem::TweenSystem(Engine& engine) : _engine(engine) {}
TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Of(Engine& engine) {
    return ui::EngineService<TweenSystem>::Of(engine);
}

Tween TweenSystem::Create(TweenCore core) {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_cores.size());
        // Records are allocated one by one, so references held by a running step stay valid when a
        // callback creates tweens and the table grows.
        _cores.push_back(std::make_unique<TweenCore>());
    }
    TweenCore& c = *_cores[slot];
    // The assignment below overwrites the whole record, including the generation. Without putting
    // it back, a reused slot would return to generation 1 and the handles of its first tween would
    // work again.
    const uint32_t generation = c.generation;
    c = std::move(core);
    c.slot = slot;
    c.generation = generation;
    c.state = TweenCore::State::Alive;
    _active.push_back(slot);
    return Handle(slot);
}

Tween TweenSystem::Handle(uint32_t slot) const {
    return Tween(const_cast<TweenSystem*>(this), slot, _cores[slot]->generation);
}

TweenCore* TweenSystem::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= _cores.size())
        return nullptr;
    TweenCore* c = _cores[slot].get();
    // Both tests are needed: a killed record keeps its generation until it is recycled, and a
    // reused one is alive again under a higher generation.
    return c->generation == generation && c->state == TweenCore::State::Alive ? c : nullptr;
}

Tween TweenSystem::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
                      const Object* reached) {
    // The default ease is taken now; changing it later leaves existing tweens as they are.
    TweenCore c = NewCore(TweenCore::Kind::Float, duration, defaultEase);
    c.getFloat = std::move(getter);
    c.setFloat = std::move(setter);
    c.toFloat = endValue;
    if (reached)
        c.reached = reached->LifetimeToken();
    return Create(std::move(c));
}

Tween TweenSystem::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                      float duration, const Object* reached) {
    TweenCore c = NewCore(TweenCore::Kind::Vector, duration, defaultEase);
    c.getVector = std::move(getter);
    c.setVector = std::move(setter);
    c.toVector = endValue;
    if (reached)
        c.reached = reached->LifetimeToken();
    return Create(std::move(c));
}

Tween TweenSystem::Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
                         float duration, int vibrato, float elasticity, const Object* reached) {
    TweenCore c = NewCore(TweenCore::Kind::Punch, duration, Ease::Linear);
    c.getVector = std::move(getter);
    c.setVector = std::move(setter);
    c.toVector = punch;
    c.vibrato = vibrato;
    c.elasticity = elasticity;
    if (reached)
        c.reached = reached->LifetimeToken();
    return Create(std::move(c));
}

Tween TweenSystem::Sequence() {
    return Create(NewCore(TweenCore::Kind::Sequence, 0, Ease::Linear));
}

void TweenSystem::Append(TweenCore& sequence, uint32_t childSlot) {
    TweenCore& child = *_cores[childSlot];
    if (sequence.kind != TweenCore::Kind::Sequence) {
        Log::Error("Only a sequence takes appended tweens");
        return;
    }
    if (sequence.locked || sequence.isChild) {
        Log::Error("A sequence cannot change once it plays or sits in another sequence");
        return;
    }
    if (&child == &sequence || child.isChild || child.locked) {
        Log::Error("Only a tween that has not played and sits in no sequence can be appended");
        return;
    }
    if (child.loops < 0) {
        Log::Warning("A tween that loops forever plays once inside a sequence");
        child.loops = 1;
    }
    // From here on the frame step passes the child over and only the sequence drives it.
    child.isChild = true;
    const double length = child.Full();
    // The child starts where the parts so far end, counted after the sequence's own delay. A 0.5 s
    // tween with a 0.25 s delay and 2 loops has length 1.25, so the part after it starts 1.25 s
    // later.
    sequence.children.push_back({childSlot, sequence.duration, length});
    sequence.duration += length;
}

// --- control -------------------------------------------------------------------------------------

bool TweenSystem::TargetDead(const TweenCore& t) const {
    // The token outlives its object and holds null once that is destroyed. A tween without a token
    // counts as having a living target.
    const auto gone = [](const std::shared_ptr<Lifetime>& l) {
        return l && l->object.load(std::memory_order_acquire) == nullptr;
    };
    return gone(t.lifetime) || gone(t.reached);
}

void TweenSystem::KillCore(TweenCore& t) {
    if (t.state != TweenCore::State::Alive)
        return;
    // Marked before anything else, so a slot enters the pending list once; twice would hand the
    // same slot to two tweens later. The record's contents stay readable until Recycle, which lets
    // callers still run its onComplete.
    t.state = TweenCore::State::Dead;
    _pending.push_back(t.slot);
    for (const auto& child : t.children) {
        // A child is dead with its sequence, whatever state it was in.
        TweenCore& c = *_cores[child.slot];
        if (c.state == TweenCore::State::Alive)
            KillCore(c);
    }
}

void TweenSystem::Complete(TweenCore& t) {
    // An endless tween has no end to jump to, and a child's time belongs to its sequence. The
    // completing flag stops a callback raised by the jump below from starting it again.
    if (t.state != TweenCore::State::Alive || t.isChild || t.loops < 0 || t.completing)
        return;
    t.completing = true;
    if (TargetDead(t)) {
        KillCore(t);
        return;
    }
    t.locked = true;
    // For a sequence this also finishes the children that are still open and raises their
    // completions.
    Goto(t, t.Full());
    if (t.state != TweenCore::State::Alive)
        return;
    Call(t.onUpdate);
    if (t.state != TweenCore::State::Alive)
        return;
    // Over before its callback runs: a callback that completes or kills it again finds nothing to do.
    KillCore(t);
    Call(t.onComplete);
}

int TweenSystem::Kill(const void* target, bool complete) {
    // Tweens without a target have a null key, so a null argument would otherwise match all of
    // them.
    if (!target)
        return 0;
    return KillWhere([target](const TweenCore& c) { return c.targetId == target; }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenSystem::KillWhere(const std::function<bool(const TweenCore&)>& matches, bool complete) {
    // Handles first: completions may create, complete or kill tweens while we go.
    std::vector<Tween> found;
    for (uint32_t slot : _active) {
        const TweenCore& c = *_cores[slot];
        if (c.state == TweenCore::State::Alive && !c.isChild && matches(c))
            found.push_back(Handle(slot));
    }
    int killed = 0;
    for (Tween& h : found) {
        // An earlier completion in this loop may have ended this one; it is then not counted.
        if (!h.IsActive())
            continue;
        h.Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    // The list can still hold killed tweens and ones moved into a sequence since the last
    // clean-up.
    for (uint32_t slot : _active)
        n += _cores[slot]->state == TweenCore::State::Alive && !_cores[slot]->isChild ? 1 : 0;
    return n;
}

double TweenSystem::SecondsUntilChange() const {
    const FrameTime& time = _engine.GetTime();
    double soonest = std::numeric_limits<double>::infinity();
    for (uint32_t slot : _active) {
        const TweenCore& t = *_cores[slot];
        if (t.state != TweenCore::State::Alive || t.isChild)
            continue;
        // One whose target is gone is killed by the next step; one with a per-step callback calls it each step.
        if (TargetDead(t) || t.onUpdate)
            return 0;
        // Converts the tween's own time to real time: 1 s of delay left at time scale 0.5 takes 2
        // s. At scale 0 a scaled tween is stopped and sets no limit.
        const double scale = t.unscaled ? 1.0 : time.timeScale;
        if (scale <= 0)
            continue;
        soonest = std::min(soonest, UntilChange(t, t.elapsed) / scale);
        if (soonest <= 0)
            return 0;
    }
    return soonest;
}

double TweenSystem::UntilChange(const TweenCore& t, double elapsed) const {
    if (elapsed < t.delay)
        return t.delay - elapsed;
    const double full = t.Full();
    if (elapsed >= full - TimeEpsilon)
        return 0; // it completes
    if (t.kind == TweenCore::Kind::Interval)
        return full - elapsed;
    // A moving value, a sequence that runs backwards or one without length changes at every step.
    if (t.kind != TweenCore::Kind::Sequence || t.duration <= 0 || t.loopType == LoopType::Yoyo)
        return 0;
    const double active = elapsed - t.delay;
    // Time within the current pass: with delay 0.5, duration 2 and elapsed 5, active is 4.5, two
    // passes are done and the position is 0.5. Backward passes were ruled out above, so no
    // mirroring is needed.
    const double position = active - std::floor(active / t.duration) * t.duration;
    // The pass ends (a loop starts again, or the sequence completes), or a part begins or moves.
    double soonest = t.duration - position;
    for (const TweenCore::Child& child : t.children) {
        const TweenCore& c = *_cores[child.slot];
        const double local = position - child.start;
        if (local < 0) {
            // The start of a pause changes nothing visible, so only its end is waited for.
            if (c.kind != TweenCore::Kind::Interval)
                soonest = std::min(soonest, -local);
        } else if (local < child.length - TimeEpsilon) {
            soonest = std::min(soonest, UntilChange(c, local));
        }
        if (soonest <= 0)
            return 0;
    }
    return soonest;
}

// --- the frame step ------------------------------------------------------------------------------

void TweenSystem::OnFrame() {
    Recycle();
    const FrameTime& time = _engine.GetTime();
    // Tweens made by callbacks during this step are appended and wait for the next frame.
    const size_t count = _active.size();
    // Callbacks may append to the list but nothing removes from it during the loop, so indices
    // stay valid where iterators might not.
    for (size_t i = 0; i < count; ++i) {
        TweenCore& t = *_cores[_active[i]];
        if (t.state != TweenCore::State::Alive || t.isChild)
            continue;
        if (TargetDead(t)) {
            KillCore(t);
            continue;
        }
        t.locked = true;
        const double dt = t.unscaled ? time.unscaledDeltaTime : time.deltaTime;
        const double full = t.Full();
        // Steps like ten of 0.1 s add up to a hair under a second; they still end a one-second tween.
        double next = t.elapsed + dt;
        if (next >= full - TimeEpsilon)
            next = full;
        Goto(t, next);
        if (t.state != TweenCore::State::Alive)
            continue;
        // No update callback while the delay still runs.
        if (next >= t.delay) {
            Call(t.onUpdate);
            if (t.state != TweenCore::State::Alive)
                continue;
        }
        if (next >= full) {
            // Killed first, as in Complete, so its handle is already inactive inside the callback.
            KillCore(t);
            Call(t.onComplete);
        }
    }
    DropInactive();
}

void TweenSystem::DropInactive() {
    // Also lets go of tweens that were appended to a sequence. It must not run inside the step's
    // loop, whose indices it would shift.
    std::erase_if(_active, [this](uint32_t slot) {
        const TweenCore& c = *_cores[slot];
        return c.state != TweenCore::State::Alive || c.isChild;
    });
}

// --- timeline evaluation -------------------------------------------------------------------------

void TweenSystem::Startup(TweenCore& t) {
    // The start value is read once and kept for later loops, so repeating a tween does not make it
    // drift.
    t.started = true;
    if (TargetDead(t))
        return;
    if (t.kind == TweenCore::Kind::Float && t.getFloat)
        t.fromFloat = t.getFloat();
    else if ((t.kind == TweenCore::Kind::Vector || t.kind == TweenCore::Kind::Punch) && t.getVector)
        t.fromVector = t.getVector();
}

void TweenSystem::Goto(TweenCore& t, double time) {
    t.elapsed = time;
    double active = time - t.delay;
    // A tween that has not started is left alone during its delay. One that has, when its sequence
    // rewinds or runs backwards, is put back on its start value.
    if (active < 0) {
        if (!t.started)
            return;
        active = 0;
    }
    if (!t.started)
        Startup(t);
    int64_t loop = 0;
    double local = t.duration;
    if (t.duration > 0) {
        const double cycles = active / t.duration;
        const int64_t loops = t.loops < 0 ? std::numeric_limits<int64_t>::max() : std::max(1, t.loops);
        // At the very end the last loop is held at its full length instead of opening a new one.
        // With duration 2 and 3 loops, time 5 is loop 2 at 1 s, and time 6 is loop 2 at 2 s.
        if (cycles >= static_cast<double>(loops)) {
            loop = loops - 1;
        } else {
            loop = static_cast<int64_t>(std::floor(cycles));
            local = active - static_cast<double>(loop) * t.duration;
        }
    }
    double progress = t.duration > 0 ? local / t.duration : 1.0;
    // Odd loops run backwards, so a yoyo with 2 loops ends on its start value.
    if (t.loopType == LoopType::Yoyo && loop % 2 != 0)
        progress = 1 - progress;
    if (t.kind == TweenCore::Kind::Sequence)
        ApplySequence(t, progress * t.duration, loop);
    else if (t.kind != TweenCore::Kind::Interval)
        ApplyValue(t, static_cast<float>(progress));
}

void TweenSystem::ApplyValue(TweenCore& t, float progress) {
    // Checked again here because the frame step looks only at top-level tweens, and a callback
    // earlier in the same step may have destroyed the object.
    if (TargetDead(t))
        return;
    if (t.kind == TweenCore::Kind::Punch) {
        if (t.setVector)
            t.setVector(t.fromVector +
                        PunchOffset(t.toVector, progress, t.vibrato, t.elasticity, static_cast<float>(t.duration)));
        return;
    }
    // An authored curve's keys span its own time range; the tween's progress is stretched over it.
    const float eased = t.curve ? t.curve->Evaluate(progress * t.curve->keys.back().time) : Evaluate(t.ease, progress);
    if (t.kind == TweenCore::Kind::Float && t.setFloat)
        t.setFloat(t.fromFloat + (t.toFloat - t.fromFloat) * eased);
    else if (t.kind == TweenCore::Kind::Vector && t.setVector)
        t.setVector(Vector2::Lerp(t.fromVector, t.toVector, eased));
}

void TweenSystem::ApplySequence(TweenCore& t, double position, int64_t loop) {
    if (loop != t.lastLoop) {
        // Finish the pass that ended, then start the new one from its beginning.
        const bool wasBackwards = t.loopType == LoopType::Yoyo && t.lastLoop % 2 != 0;
        // A step rarely lands exactly on the end of a pass; without this, parts near it would miss
        // their final values and completions.
        ApplyChildren(t, wasBackwards ? 0.0 : t.duration);
        if (t.state != TweenCore::State::Alive)
            return;
        if (t.loopType == LoopType::Restart) {
            // Rewound last to first, so where parts move the same value the earliest start value
            // is written last. With parts 0 to 1 and 1 to 2, the value goes to 1 and then to 0.
            for (auto it = t.children.rbegin(); it != t.children.rend(); ++it) {
                TweenCore& c = *_cores[it->slot];
                if (it->place != TweenCore::Place::Before && c.started)
                    Goto(c, 0);
                it->place = TweenCore::Place::Before;
            }
            // Makes the next call count as forward, so the parts play in order again and can
            // complete again.
            t.lastPosition = 0;
        }
        t.lastLoop = loop;
    }
    ApplyChildren(t, position);
}

void TweenSystem::ApplyChildren(TweenCore& t, double position) {
    // Going backwards visits the parts in reverse, so that when one step crosses several of them
    // their values are written in the order time passes through them.
    const bool forward = position >= t.lastPosition;
    t.lastPosition = position;
    const size_t n = t.children.size();
    for (size_t k = 0; k < n; ++k) {
        TweenCore::Child& child = t.children[forward ? k : n - 1 - k];
        TweenCore& c = *_cores[child.slot];
        const double local = position - child.start;
        // With parts at 0 to 1 s and 1 to 3 s, position 1.5 is after the first and 0.5 s inside
        // the second.
        const TweenCore::Place place = local < 0                             ? TweenCore::Place::Before
                                       : local >= child.length - TimeEpsilon ? TweenCore::Place::After
                                                                             : TweenCore::Place::Inside;
        // A child parked at one of its ends stays untouched until the sequence comes back to it.
        if (place != TweenCore::Place::Inside && place == child.place)
            continue;
        // Happens when a backward pass leaves a part that was still in its delay: no start value
        // was read, so there is nothing to restore.
        if (place == TweenCore::Place::Before && !c.started) {
            child.place = place;
            continue;
        }
        const TweenCore::Place before = child.place;
        child.place = place;
        // The clamp puts a part that was stepped over exactly on its first or last moment.
        Goto(c, std::clamp(local, 0.0, child.length));
        Call(c.onUpdate);
        if (t.state != TweenCore::State::Alive)
            return;
        // Completion is raised only on crossing the end forwards; leaving a part backwards through
        // its start raises none.
        if (forward && place == TweenCore::Place::After && before != TweenCore::Place::After) {
            Call(c.onComplete);
            if (t.state != TweenCore::State::Alive)
                return;
        }
    }
}

// --- recycling -----------------------------------------------------------------------------------

void TweenSystem::Recycle() {
    for (uint32_t slot : _pending) {
        TweenCore& c = *_cores[slot];
        const uint32_t generation = c.generation + 1;
        // A fresh record releases the old functions with whatever they captured, the curve and the
        // tokens. The raised generation is carried over so that old handles stop matching.
        c = TweenCore{};
        c.generation = generation;
        _free.push_back(slot);
    }
    _pending.clear();
    // A freed slot must leave the running list before it can be handed out again this frame.
    DropInactive();
}

} // namespace platform::tween
