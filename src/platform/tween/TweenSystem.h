// The engine's tweens: values animated over time, driven once a frame on FrameStage::Tweens with the
// frame's scaled time (or real time for tweens set so). A tween made before that stage of a frame moves
// in the same frame; one made inside a tween callback first moves in the next frame. Tweens and sequences
// live in recycled slots (no fixed capacity); handles carry a generation, so an old handle never touches
// a reused slot. A tween whose target object was destroyed stops silently. Callbacks may complete or kill
// any tween, themselves included, and create new ones.
//
// Sections: creation, control, the frame step, timeline evaluation, recycling.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::tween {

struct TweenCore;

class TweenSystem {
public:
    static constexpr FrameStage HookStage = FrameStage::Tweens;

    explicit TweenSystem(Engine& engine);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;
    static TweenSystem& Of(Engine& engine);

    // The ease of new tweens (sequences themselves are linear).
    Ease defaultEase = Ease::OutQuad;

    // The value is read when the tween starts (after its delay) and written each frame. With `reached`, the
    // object the getter and setter work on: neither is called once it is gone, whatever the tween's target
    // (so they may hold it by a plain pointer, which a function keeps without memory of its own).
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
             const Object* reached = nullptr);
    Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration,
             const Object* reached = nullptr);
    // Shakes the value around its start by up to `punch` and back, vibrato shakes a second, the swing
    // back reaching elasticity (0..1) of the swing out; ends on the start value. Eases do not apply.
    Tween Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch, float duration,
                int vibrato, float elasticity, const Object* reached = nullptr);
    Tween Sequence();

    // Kills the running tweens and sequences set on the target key (tweens inside sequences are left to
    // their sequence); with complete, completes each first. Returns how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens and sequences running on their own (not inside a sequence).
    int ActiveCount() const;
    // Seconds of real time until a tween next changes a value or calls back: 0 while one moves a value,
    // the rest of the pause while all of them wait inside a delay or an interval, infinity with none.
    double SecondsUntilChange() const;
    void OnFrame();

private:
    friend class Tween;

    Tween Create(TweenCore core);
    TweenCore* Resolve(uint32_t slot, uint32_t generation) const;
    Tween Handle(uint32_t slot) const;
    void Complete(TweenCore& t);
    void KillCore(TweenCore& t);
    bool TargetDead(const TweenCore& t) const;
    void Append(TweenCore& sequence, uint32_t childSlot);
    void Goto(TweenCore& t, double time);
    void Startup(TweenCore& t);
    // Seconds of the core's own time from `elapsed` (delay included) until it changes something.
    double UntilChange(const TweenCore& t, double elapsed) const;
    void ApplyValue(TweenCore& t, float progress);
    void ApplySequence(TweenCore& t, double position, int64_t loop);
    void ApplyChildren(TweenCore& t, double position);
    int KillWhere(const std::function<bool(const TweenCore&)>& matches, bool complete);
    void DropInactive();
    void Recycle();

    Engine& _engine;
    std::vector<std::unique_ptr<TweenCore>> _cores;
    std::vector<uint32_t> _active;  // running top-level tweens, creation order
    std::vector<uint32_t> _free;    // slots ready for reuse
    std::vector<uint32_t> _pending; // over, freed at the next frame when no callback can be running
};

} // namespace platform::tween
