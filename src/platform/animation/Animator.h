// A state machine of clips. The controller lists states (each playing one clip at a speed), the default
// state, and transitions from a state (or from any state) to another when all their conditions hold — a
// trigger set, a boolean parameter true or false — and, where they ask for it, once the state has played a
// fraction of its clip (the exit time). A transition switches at once, without blending; a trigger it used
// is reset, one nobody used stays set. Every frame the animator advances the current state by the frame's
// time, puts the clip's values on the object and raises the clip's events passed on the way, in time order.
//
// A disabled animator keeps its state and parameters unless keepStateOnDisable is false, in which case it
// starts over from the default state when enabled again.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::animation {

struct Condition {
    enum class Kind { Trigger, IfTrue, IfFalse };
    Kind kind = Kind::Trigger;
    std::string parameter;
};

struct Transition {
    // Empty: from any state (never into the state already playing).
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; // fraction of the clip
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::string defaultState; // the first state when empty
    std::vector<Transition> transitions;

    const AnimatorState* FindState(const std::string& name) const;
};

// A component of the animated object that hears the clips' events.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    bool keepStateOnDisable = true;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;

    // Jumps to the state at a fraction of its clip.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentState() const { return _state; }
    // The fraction of the current clip played; past 1 for a looping clip that went round.
    float NormalizedTime() const;
    // The controller's clips, in the order of its states.
    std::vector<const AnimationClip*> Clips() const;

    // One step of that many seconds: transitions, time, values, events.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const AnimatorState* Current() const;
    void Enter(const std::string& state, float seconds);
    bool TryTransition();
    bool Holds(const Transition& transition) const;
    void RaiseEvents(const AnimationClip& clip, float from, float to);
    void Raise(const std::string& name);

    std::string _state;
    float _time = 0;           // seconds into the current state (unwrapped)
    bool _freshState = false;  // events at the state's first instant are still due
    std::map<std::string, bool> _bools;
    std::map<std::string, bool> _triggers;
};

// A single clip played on its own, for objects that only loop one animation.
class Animation : public Component {
public:
    std::shared_ptr<const AnimationClip> clip;
    float weight = 1;
    bool playing = false;

    void Play();
    void Stop() { playing = false; }
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);

protected:
    void Update() override;

private:
    float _time = 0;
};

} // namespace platform::animation
