/*
 * Drives clips over time, either through a state machine or as a single clip. Each frame Update
 * passes the frame time to Advance, which enters the default state if none is current, takes the
 * transitions that hold, moves the time on, raises the events passed and samples the clip. Enter
 * is the common way into a state for Play, transitions and the default. Animator keeps its state
 * by name and its time unwrapped, and folds the time into the clip only for sampling. Animation
 * does the same timekeeping for one clip, without states or events.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <cmath>

namespace platform::animation {

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& state : states)
        if (state.name == name)
            return &state;
    return nullptr;
}

// A trigger is set by being present in the map; ResetTrigger removes the entry rather than storing
// false.
void Animator::SetTrigger(const std::string& name) {
    _triggers[name] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    _triggers.erase(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    _bools[name] = value;
}

// A parameter that was never set reads as false, so an IfFalse condition on it holds.
bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return _triggers.count(name) > 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!controller || !controller->FindState(state)) {
        Log::Warning("Animator has no state " + state, this);
        return;
    }
    // The fraction becomes seconds: 0.5 of a 2-second clip starts at 1 s. A state without a clip
    // starts at 0.
    const AnimatorState* target = controller->FindState(state);
    const float length = target->clip ? target->clip->length : 0;
    Enter(state, normalizedTime * length);
}

// A state without a clip, or with one of no length, stays at 0, so a transition with a positive
// exit time never leaves it.
float Animator::NormalizedTime() const {
    const AnimatorState* state = Current();
    if (!state || !state->clip || state->clip->length <= 0)
        return 0;
    return _time / state->clip->length;
}

std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> clips;
    if (controller)
        for (const AnimatorState& state : controller->states)
            if (state.clip)
                clips.push_back(state.clip.get());
    return clips;
}

// Searches by name on each call, so a replaced controller takes effect at once. The result is null
// when the name is unknown there, which makes Advance enter the default state.
const AnimatorState* Animator::Current() const {
    return controller ? controller->FindState(_state) : nullptr;
}

void Animator::Enter(const std::string& state, float seconds) {
    _state = state;
    _time = seconds;
    // Lets the next RaiseEvents include events lying exactly at the entry time, which its open
    // lower bound would otherwise leave out.
    _freshState = true;
    if (const AnimatorState* current = Current(); current && current->clip) {
        const AnimationClip& clip = *current->clip;
        // Sampled at once, so the object shows the new state before time next advances. No events
        // are raised here.
        clip.Sample(GetGameObject(), clip.loop && clip.length > 0 ? std::fmod(_time, clip.length)
                                                                  : std::min(_time, clip.length));
    }
}

// All conditions must hold together. Triggers are only looked at, so a transition that fails on a
// later condition doesn't use them up; TryTransition resets them once it is certain to switch. A
// transition with neither conditions nor an exit time holds at once.
bool Animator::Holds(const Transition& transition) const {
    for (const Condition& condition : transition.conditions) {
        switch (condition.kind) {
        case Condition::Kind::Trigger:
            if (!IsTriggerSet(condition.parameter))
                return false;
            break;
        case Condition::Kind::IfTrue:
            if (!GetBool(condition.parameter))
                return false;
            break;
        case Condition::Kind::IfFalse:
            if (GetBool(condition.parameter))
                return false;
            break;
        }
    }
    return !transition.hasExitTime || NormalizedTime() >= transition.exitTime;
}

// The list order is the priority: the first transition that applies wins. The caller must have
// checked that there is a controller.
bool Animator::TryTransition() {
    for (const Transition& transition : controller->transitions) {
        // An explicit source may name its own state as the target and so restart it; an any-state
        // transition may not.
        const bool applies = transition.from.empty() ? transition.to != _state : transition.from == _state;
        // An unknown target is passed over before its triggers are reset, so they remain for other
        // transitions.
        if (!applies || !Holds(transition) || !controller->FindState(transition.to))
            continue;
        for (const Condition& condition : transition.conditions)
            if (condition.kind == Condition::Kind::Trigger)
                ResetTrigger(condition.parameter);
        Enter(transition.to, 0);
        return true;
    }
    return false;
}

// Transitions are tested before time moves, so an exit time is compared with the time reached in
// the previous step. With a 1-second clip that doesn't loop, an exit time of 1 and steps of 0.4 s,
// the time goes 0.4, 0.8, 1.0 and the switch comes in the fourth step.
void Animator::Advance(float seconds) {
    if (!controller || controller->states.empty())
        return;
    if (!Current())
        Enter(controller->defaultState.empty() ? controller->states.front().name : controller->defaultState, 0);
    // A chain of transitions may run in one step, each at most once, so a loop in the controller can't hang.
    for (size_t i = 0; i <= controller->transitions.size() && TryTransition(); ++i) {
    }
    const AnimatorState* state = Current();
    if (!state || !state->clip)
        return;
    const AnimationClip& clip = *state->clip;
    const float from = _time;
    _time += seconds * state->speed;
    // Holding at the end also keeps final events from repeating: the next step has equal bounds,
    // and no event time lies between them.
    if (!clip.loop)
        _time = std::min(_time, clip.length);
    RaiseEvents(clip, from, _time);
    _freshState = false;
    clip.Sample(GetGameObject(), clip.loop && clip.length > 0 ? std::fmod(_time, clip.length) : _time);
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to < from)
        return;
    // Times (from, to], unwrapped for a looping clip; the state's first instant counts when it is fresh.
    const float length = clip.length;
    if (!clip.loop || length <= 0) {
        for (const ClipEvent& event : clip.events)
            if ((event.time > from || (_freshState && event.time == from)) && event.time <= to)
                Raise(event.name);
        return;
    }
    // Each round the step touches is visited. For a 2-second clip going from 1.9 to 2.1, rounds 0
    // and 1 are checked: an event at 1.95 is raised in the first, one at 0.05 counts as 2.05 and
    // is raised in the second.
    const float startLoop = std::floor(from / length);
    const float endLoop = std::floor(to / length);
    for (float loop = startLoop; loop <= endLoop; ++loop)
        for (const ClipEvent& event : clip.events) {
            const float at = loop * length + event.time;
            if ((at > from || (_freshState && at == from)) && at <= to)
                Raise(event.name);
        }
}

void Animator::Raise(const std::string& name) {
    // Receivers are gathered before the first call, so a handler that adds a component doesn't
    // disturb the loop over the component list. Only this object's components hear the event, not
    // its children's.
    std::vector<IAnimationEventReceiver*> receivers;
    for (const auto& component : GetGameObject().Components())
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component.get()))
            receivers.push_back(receiver);
    for (IAnimationEventReceiver* receiver : receivers)
        receiver->OnAnimationEvent(name);
}

// The reset happens on enabling, so parameters set while the animator was disabled are cleared as
// well. With the state name empty, the next Advance enters the default state.
void Animator::OnEnable() {
    if (!keepStateOnDisable) {
        _state.clear();
        _time = 0;
        _bools.clear();
        _triggers.clear();
    }
}

void Animator::OnDisable() {}

void Animator::Update() {
    Advance(static_cast<float>(GetEngine().GetTime().deltaTime));
}

// Continues from the current time without rewinding. To run a finished clip that doesn't loop
// again, call SetNormalizedTime(0) first.
void Animation::Play() {
    playing = true;
}

float Animation::NormalizedTime() const {
    return clip && clip->length > 0 ? _time / clip->length : 0;
}

// Shows the pose at once, even while not playing. On a looping clip 1 wraps round to the first
// pose.
void Animation::SetNormalizedTime(float normalized) {
    if (!clip)
        return;
    _time = normalized * clip->length;
    clip->Sample(GetGameObject(), clip->loop && clip->length > 0 ? std::fmod(_time, clip->length) : _time);
}

void Animation::Update() {
    // A weight of 0 or less stops the time too, so the clip resumes where it was. Above 0 its size
    // makes no difference, as values are not blended.
    if (!playing || !clip || weight <= 0)
        return;
    _time += static_cast<float>(GetEngine().GetTime().deltaTime);
    // The time is set to the end and playing cleared before the sample below, so the last pose is
    // still shown.
    if (!clip->loop && _time >= clip->length) {
        _time = clip->length;
        playing = false;
    }
    clip->Sample(GetGameObject(), clip->loop && clip->length > 0 ? std::fmod(_time, clip->length) : _time);
}

} // namespace platform::animation
