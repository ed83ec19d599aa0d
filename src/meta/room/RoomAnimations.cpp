/*
 * Builds three animator controllers out of keyed clips and hands them out as shared, constant
 * objects. Each controller is made on the first call of its method and kept in a function-local
 * static, so later calls return the same instance. All of them go through Triggered, which derives
 * the transitions from the state names; renaming a state therefore renames the trigger that
 * callers must set.
 */
#include "meta/room/RoomAnimations.h"

#include "platform/animation/Animator.h"

#include <string>
#include <vector>

namespace Room {

namespace anim = platform::animation;
using anim::Clip;
using anim::Keys;
using anim::Property;

namespace {

// A controller whose states each start on the trigger of their own name, from any state and again from
// themselves; the first state is the one before any trigger.
std::shared_ptr<anim::AnimatorController> Triggered(std::vector<anim::AnimatorState> states) {
    auto c = std::make_shared<anim::AnimatorController>();
    // The list must hold at least one state, since its first entry is read unconditionally.
    c->defaultState = states.front().name;
    // Starting at 1 leaves the default state without a trigger, so no transition leads back to it.
    // Each other state gets two transitions, one from itself and one with an empty source for any
    // state: four states give six transitions.
    for (size_t i = 1; i < states.size(); ++i) {
        const std::string& name = states[i].name;
        c->transitions.push_back({name, name, {{anim::Condition::Kind::Trigger, name}}});
        c->transitions.push_back({"", name, {{anim::Condition::Kind::Trigger, name}}});
    }
    // Moved last, because the loop above still reads the names from this list.
    c->states = std::move(states);
    return c;
}

// The full-screen cover of a change: the shade fades in and out, the sign in its middle grows, turns by
// `turn` degrees and fades.
std::shared_ptr<anim::AnimationClip> ChangeClip(const std::string& name, float length, float turn) {
    const std::string sign = RoomAnimations::SignPath;
    // The fades take the first and last fifth of the clip. With a length of 2 seconds, the cover
    // is fully opaque from 0.4 to 1.6, and the sign grows from half to full size by 0.4, then
    // slowly on to 1.2 at the end.
    const float in = length * 0.2f;
    const float out = length * 0.8f;
    return Clip(name, length, false,
                {Keys("", Property::Alpha, {{0, 0}, {in, 1}, {out, 1}, {length, 0}}),
                 Keys(sign, Property::Alpha, {{0, 0}, {in, 1}, {out, 1}, {length, 0}}),
                 Keys(sign, Property::ScaleX, {{0, 0.5f}, {in, 1}, {length, 1.2f}}),
                 Keys(sign, Property::ScaleY, {{0, 0.5f}, {in, 1}, {length, 1.2f}}),
                 Keys(sign, Property::Rotation, {{0, 0}, {length, turn}})});
}

// A single key at alpha 0 keeps the effect invisible for as long as the state lasts.
std::shared_ptr<anim::AnimationClip> Hidden(const std::string& name) {
    return Clip(name, 1, false, {Keys("", Property::Alpha, {{0, 0}})});
}

} // namespace

std::shared_ptr<const anim::AnimatorController> RoomAnimations::TimeChange() {
    static const std::shared_ptr<const anim::AnimatorController> controller = Triggered({
        {"Idle", Hidden("TimeChangeIdle"), 1},
        {"DayToEvening", ChangeClip("DayToEvening", TimeChangeSeconds, 120), 1},
        {"EveningToNight", ChangeClip("EveningToNight", TimeChangeSeconds, 120), 1},
        {"NightToDay", ChangeClip("NightToDay", TimeChangeSeconds, 120), 1},
    });
    return controller;
}

std::shared_ptr<const anim::AnimatorController> RoomAnimations::WorldChange() {
    // The opposite signs make the sign turn one way on leaving for the parallel world and back the
    // other way on return.
    static const std::shared_ptr<const anim::AnimatorController> controller = Triggered({
        {"Idle", Hidden("WorldChangeIdle"), 1},
        {"ToParallelWorld", ChangeClip("ToParallelWorld", WorldChangeSeconds, 360), 1},
        {"FromParallelWorld", ChangeClip("FromParallelWorld", WorldChangeSeconds, -360), 1},
    });
    return controller;
}

std::shared_ptr<const anim::AnimatorController> RoomAnimations::CleanEffect() {
    static const std::shared_ptr<const anim::AnimatorController> controller = [] {
        // The swing goes from -25 degrees to 25 at 0.3 seconds and back to -25 at 0.6, so its end
        // meets its start without a jump.
        const float half = SweepSeconds / 2;
        return Triggered({
            {"Idle", Hidden("SweepIdle"), 1},
            {"Show",
             Clip("Sweep", SweepSeconds, true,
                  {Keys("", Property::Alpha, {{0, 1}}),
                   Keys("", Property::Rotation, {{0, -25}, {half, 25}, {SweepSeconds, -25}})}),
             1},
        });
    }();
    return controller;
}

} // namespace Room
