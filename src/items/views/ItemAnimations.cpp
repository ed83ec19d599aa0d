/*
 * Builds keyframe clips, states and transitions in code and hands them out as shared, read-only
 * controllers. Each method fills its controller in a static initialiser on the first call and
 * returns the same pointer afterwards, so whatever differs between views, such as the current
 * state, has to live in their animators. Clips find their targets by child path, so the builder of
 * those children must name them with the same paths. Parameters are matched by name too.
 */
#include "items/views/ItemAnimations.h"

#include "platform/animation/Animator.h"

namespace Items {

namespace anim = platform::animation;
using anim::Clip;
using anim::Keys;
using anim::Property;

std::shared_ptr<const anim::AnimatorController> ItemAnimations::Mill() {
    static const std::shared_ptr<const anim::AnimatorController> controller = [] {
        auto c = std::make_shared<anim::AnimatorController>();
        const std::string sails = MillSailsPath;
        // Both states key the sails' Active, because a clip that left it out would not hide them
        // again on the way back to "Idle". The turn ends on -360, the same angle as 0, so the loop
        // shows no jump.
        c->states = {
            {"Idle", Clip("MillIdle", 1, false, {Keys(sails, Property::Active, {{0, 0}})}), 1},
            {"Mill",
             Clip("MillTurn", MillTurnSeconds, true,
                  {Keys(sails, Property::Active, {{0, 1}}),
                   Keys(sails, Property::Rotation, {{0, 0}, {MillTurnSeconds, -360}})}),
             1},
        };
        c->defaultState = "Idle";
        // The two transitions test one boolean with opposite conditions, so the sails follow its
        // current value and need no separate stop signal.
        c->transitions = {
            {"Idle", "Mill", {{anim::Condition::Kind::IfTrue, "Mill"}}},
            {"Mill", "Idle", {{anim::Condition::Kind::IfFalse, "Mill"}}},
        };
        return c;
    }();
    return controller;
}

std::shared_ptr<const anim::AnimatorController> ItemAnimations::InfiniteEnergyGlint() {
    static const std::shared_ptr<const anim::AnimatorController> controller = [] {
        auto c = std::make_shared<anim::AnimatorController>();
        const std::string glint = GlintPath;
        // The middle key falls at 0.6 s. Alpha and scale are back at their first values at 1.2 s,
        // so the pulse is continuous across the loop.
        const float half = GlintSeconds / 2;
        c->states = {
            {"Glint",
             Clip("InfiniteEnergyGlint", GlintSeconds, true,
                  {Keys(glint, Property::Active, {{0, 1}}),
                   Keys(glint, Property::Alpha, {{0, 0.2f}, {half, 1}, {GlintSeconds, 0.2f}}),
                   Keys(glint, Property::ScaleX, {{0, 0.6f}, {half, 1}, {GlintSeconds, 0.6f}}),
                   Keys(glint, Property::ScaleY, {{0, 0.6f}, {half, 1}, {GlintSeconds, 0.6f}}),
                   Keys(glint, Property::Rotation, {{0, 0}, {GlintSeconds, 90}})}),
             1},
        };
        return c;
    }();
    return controller;
}

std::shared_ptr<const anim::AnimatorController> ItemAnimations::Mortar() {
    static const std::shared_ptr<const anim::AnimatorController> controller = [] {
        auto c = std::make_shared<anim::AnimatorController>();
        const std::string bowl = MortarBowlPath;
        const std::string steam = MortarSteamPath;
        // The rock is keyed in quarters of 1.2 s: -5 degrees at 0.3 s, 5 at 0.9 s and level at 1.2
        // s. The steam is densest at 0.6 s and faintest at the loop's end, where its height drops
        // back from -60 to -30, so that jump hardly shows.
        const float quarter = MortarRockSeconds / 4;
        const float half = MortarDoneSeconds / 2;
        // "Idle" and "Done" both key the bowl's rotation to 0, since cooking can end in mid-rock,
        // for example at 0.3 s with the bowl tilted by -5 degrees.
        c->states = {
            {MortarIdleState,
             Clip("MortarIdle", 1, false,
                  {Keys(steam, Property::Active, {{0, 0}}), Keys(bowl, Property::Rotation, {{0, 0}}),
                   Keys(bowl, Property::ScaleX, {{0, 1}}), Keys(bowl, Property::ScaleY, {{0, 1}})}),
             1},
            {"Cooking",
             Clip("MortarCooking", MortarRockSeconds, true,
                  {Keys(steam, Property::Active, {{0, 1}}),
                   Keys(steam, Property::Alpha, {{0, 0.2f}, {2 * quarter, 0.7f}, {MortarRockSeconds, 0.2f}}),
                   Keys(steam, Property::PositionY, {{0, -30}, {MortarRockSeconds, -60}}),
                   Keys(bowl, Property::Rotation, {{0, 0}, {quarter, -5}, {3 * quarter, 5}, {MortarRockSeconds, 0}})}),
             1},
            {"Done",
             Clip("MortarDone", MortarDoneSeconds, false,
                  {Keys(steam, Property::Active, {{0, 0}}), Keys(bowl, Property::Rotation, {{0, 0}}),
                   Keys(bowl, Property::ScaleX, {{0, 1}, {half, 1.15f}, {MortarDoneSeconds, 1}}),
                   Keys(bowl, Property::ScaleY, {{0, 1}, {half, 1.15f}, {MortarDoneSeconds, 1}})}),
             1},
        };
        c->defaultState = MortarIdleState;
        // "Cooking" has no exit by time and loops until a trigger fires. "Done" has no condition,
        // only an exit time of 1.0, so it leaves after one full pass, 0.4 s.
        c->transitions = {
            {"", "Cooking", {{anim::Condition::Kind::Trigger, StartCookingTrigger}}},
            {"", "Done", {{anim::Condition::Kind::Trigger, EndCookingTrigger}}},
            {"Done", MortarIdleState, {}, true, 1.0f},
        };
        return c;
    }();
    return controller;
}

std::shared_ptr<const anim::AnimatorController> ItemAnimations::SkipTimeCover() {
    static const std::shared_ptr<const anim::AnimatorController> controller = [] {
        auto c = std::make_shared<anim::AnimatorController>();
        const std::string cover = CoverPath;
        c->states = {
            {"Shown", Clip("SkipTimeShown", 1, false, {Keys(cover, Property::Alpha, {{0, CoverAlpha}})}), 1},
            {"Play",
             Clip("SkipTimePlay", CoverFadeSeconds, false,
                  {Keys(cover, Property::Alpha, {{0, 0}, {CoverFadeSeconds, CoverAlpha}})}),
             1},
        };
        // Starting in "Shown" means that a cover which gets no trigger is at full alpha from the
        // start.
        c->defaultState = "Shown";
        anim::Transition replay{"", "Play", {{anim::Condition::Kind::Trigger, "Play"}}};
        // A second "Play" while the fade runs starts it over.
        anim::Transition restart{"Play", "Play", {{anim::Condition::Kind::Trigger, "Play"}}};
        // The fade's last key is CoverAlpha, the value "Shown" holds, so this change of state
        // cannot be seen.
        anim::Transition settle{"Play", "Shown", {}, true, 1.0f};
        c->transitions = {restart, replay, settle};
        return c;
    }();
    return controller;
}

std::shared_ptr<const anim::AnimatorController> ItemAnimations::BuildEffect() {
    static const std::shared_ptr<const anim::AnimatorController> controller = [] {
        auto c = std::make_shared<anim::AnimatorController>();
        const float half = BuildSeconds / 2;
        c->states = {{"Build",
                      Clip("Build", BuildSeconds, true,
                           {Keys("", Property::ScaleX, {{0, 0.8f}, {half, 1.1f}, {BuildSeconds, 0.8f}}),
                            Keys("", Property::ScaleY, {{0, 0.8f}, {half, 1.1f}, {BuildSeconds, 0.8f}}),
                            Keys("", Property::Rotation, {{0, 0}, {BuildSeconds, 90}})}),
                      1}};
        c->defaultState = "Build";
        // A transition from the state to itself: it takes the clip back to its first key, scale
        // 0.8, wherever the loop stands.
        c->transitions = {{"Build", "Build", {{anim::Condition::Kind::Trigger, "Play"}}}};
        return c;
    }();
    return controller;
}

} // namespace Items
