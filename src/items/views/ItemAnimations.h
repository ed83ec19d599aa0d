// The board's own animation controllers, authored here as data: the mill's turning sails (a boolean "Mill"
// starts and stops them), the glint of the infinite-energy items on the upper layer, the cooking mortar
// (the triggers "StartCooking" and "EndCooking") and the time-skip cover's fade-in replayed by the trigger
// "Play". Every view shares one controller of each kind.
#pragma once

#include <memory>

namespace platform::animation {
struct AnimatorController;
}

namespace Items {

class ItemAnimations {
public:
    // Names of the animated children, under the animator's object.
    static constexpr const char* MillSailsPath = "Scale/MillSails";
    static constexpr const char* GlintPath = "Glint";
    static constexpr const char* CoverPath = "Cover";
    static constexpr const char* MortarBowlPath = "Bowl";
    static constexpr const char* MortarSteamPath = "Steam";
    static constexpr const char* MortarIdleState = "Idle";
    static constexpr const char* StartCookingTrigger = "StartCooking";
    static constexpr const char* EndCookingTrigger = "EndCooking";

    // States "Idle" (the sails hidden) and "Mill" (turning); the boolean "Mill" moves between them.
    static std::shared_ptr<const platform::animation::AnimatorController> Mill();
    // One looping state: the glint pulses and turns.
    static std::shared_ptr<const platform::animation::AnimatorController> InfiniteEnergyGlint();
    // States "Idle" (the bowl at rest), "Cooking" (the bowl rocks under rising steam, looping) and "Done"
    // (the bowl bounces once, then "Idle"); "StartCooking" and "EndCooking" move into the last two.
    static std::shared_ptr<const platform::animation::AnimatorController> Mortar();
    // States "Shown" (the cover at its full darkness) and "Play" (the cover fading in, then "Shown").
    static std::shared_ptr<const platform::animation::AnimatorController> SkipTimeCover();
    // One looping state, "Build": the cloud over a thing being built swells and turns; "Play" starts it
    // over. The room shows it over its changed objects, the metal generator while it is repaired.
    static std::shared_ptr<const platform::animation::AnimatorController> BuildEffect();

    // Seconds of one turn of the sails, of one glint pulse and of the cover's fade-in.
    static constexpr float MillTurnSeconds = 2.0f;
    static constexpr float GlintSeconds = 1.2f;
    static constexpr float CoverFadeSeconds = 0.4f;
    static constexpr float MortarRockSeconds = 1.2f;
    static constexpr float MortarDoneSeconds = 0.4f;
    static constexpr float BuildSeconds = 0.8f;
    static constexpr float CoverAlpha = 1.0f;
};

} // namespace Items
