// The tutorial's settings asset: the shake hint's delays, the timing of the drag hand, the step types that
// cover the board, the authored steps in the order the engine evaluates them and the step types' records.
// Read from the packaged "tutorial/TutorialSettings.json".
#pragma once

#include "tutorial/TutorialStepSettings.h"

#include <vector>

namespace platform {
class PackagedData;
}

namespace Tutorial::Settings {

// The looping hand of a drag hint, in seconds.
struct MatchTutorialEffectSettings {
    float fadeTime = 0.3f;
    float fingerDownDelay = 0.2f;
    float beforeMoveDelay = 0.2f;
    float moveTime = 0.8f;
    float fingerUpDelay = 0.2f;
    float beforeFadeOut = 0.2f;
    float beforeResetDelay = 0.4f;

    template <class V> void Fields(V& v) {
        v("fadeTime", fadeTime);
        v("fingerDownDelay", fingerDownDelay);
        v("beforeMoveDelay", beforeMoveDelay);
        v("moveTime", moveTime);
        v("fingerUpDelay", fingerUpDelay);
        v("beforeFadeOut", beforeFadeOut);
        v("beforeResetDelay", beforeResetDelay);
    }
};

struct TutorialSettings {
    static constexpr const char* PackagedPath = "tutorial/TutorialSettings.json";

    float itemsShakeDelayShort = 1.5f;
    float itemsShakeDelayLong = 10.0f;
    MatchTutorialEffectSettings matchEffect;
    std::vector<Data::EnumTutorialStepType> tutorialsWithFieldCover;
    std::vector<Data::EnumTutorialStepType> tutorialsWithCustomFieldCover;
    std::vector<TutorialStepSettings> steps;
    // The first record of a type wins.
    std::vector<TutorialStepTypeSettings> stepsTypes;

    template <class V> void Fields(V& v) {
        v("itemsShakeDelayShort", itemsShakeDelayShort);
        v("itemsShakeDelayLong", itemsShakeDelayLong);
        v("matchEffect", matchEffect);
        v("tutorialsWithFieldCover", tutorialsWithFieldCover);
        v("tutorialsWithCustomFieldCover", tutorialsWithCustomFieldCover);
        v("steps", steps);
        v("stepsTypes", stepsTypes);
    }

    // The first type record of that type, or none.
    const TutorialStepTypeSettings* TypeSettings(Data::EnumTutorialStepType type) const;

    // The packaged settings; missing or unreadable settings are logged and give a tutorial without steps.
    // Steps listed twice keep their first record (logged).
    static TutorialSettings FromPackage(const platform::PackagedData& package);
};

} // namespace Tutorial::Settings
