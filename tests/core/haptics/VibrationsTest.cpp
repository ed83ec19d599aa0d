/*
 * Checks which haptic impacts are played when the number of items grows or the switch is turned
 * on, and that the switch survives saving. Start builds a scene with the items, the vibrations and
 * a local haptics object that records impacts. Tests then change the item list or the switch, run
 * a frame and read the record, clearing it between steps.
 */
#include "core/save/SaveTestSupport.h"

#include "items/haptics/VibrationsBuilder.h"
#include "items/haptics/VibrationsFeature.h"
#include "items/logic/ItemsFeature.h"

#include "platform/core/Scene.h"
#include "platform/haptics/LocalHaptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Items::Logic::ItemsFeature;
using platform::HapticImpact;
using Vibrations::VibrationsFeature;

class VibrationsTest : public savetest::SaveSceneTest {
protected:
    // The scene's switch starts at sceneValue; the saved game, when given, holds savedValue.
    void Start(bool sceneValue, const char* savedText = nullptr) {
        if (savedText) {
            // The text is stored before the scene starts, because loading reads it from there.
            Prefs().SetString(SaveAndLoadData::SaveAndLoadDataFeature::PlayerPrefsKey, savedText);
            Prefs().Save();
        }
        StartScene([this, sceneValue](platform::Scene& scene) {
            scene.CreateRoot("Items")->AddComponent<ItemsFeature>();
            Vibrations::BuildVibrations(scene, haptics);
            scene.Find("Vibrations")->GetComponent<VibrationsFeature>()->isActive = sceneValue;
        });
    }

    VibrationsFeature& Feature() { return *engine.FindObjectOfType<VibrationsFeature>(true); }
    void SetItemsCount(size_t count) {
        // Installs a new list of null views: the tests depend on its size alone.
        engine.FindObjectOfType<ItemsFeature>(true)->items =
            std::make_shared<const ItemsFeature::ItemViews>(count, nullptr);
    }

    // Shared with the scene's feature, so the test reads the same record that the feature writes.
    std::shared_ptr<platform::LocalHaptics> haptics = std::make_shared<platform::LocalHaptics>();
};

TEST_F(VibrationsTest, ALightImpactWhenTheBoardsHoldMoreItemsThanAFrameBefore) {
    Start(true);
    // Drops whatever the start played, so the first step sees its own impact alone.
    haptics->ClearPlayed();
    struct Step {
        const char* name;
        size_t count;
        std::vector<HapticImpact> played;
    };
    // The steps build on each other, with counts going 0, 5, 5, 4, 5. The last one is a rise only
    // because the merge before it lowered the count, so their order matters.
    const Step steps[] = {
        {"several spawned in one frame", 5, {HapticImpact::Light}},
        {"nothing changed", 5, {}},
        {"a merge: two out, one in", 4, {}},
        {"a generator's item", 5, {HapticImpact::Light}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        SetItemsCount(step.count);
        Frame();
        EXPECT_EQ(haptics->Played(), step.played);
        haptics->ClearPlayed();
    }
}

TEST_F(VibrationsTest, AMediumImpactWhenSwitchedOnAndNothingWhileOff) {
    Start(false);
    SetItemsCount(3);
    Frame();
    EXPECT_TRUE(haptics->Played().empty()) << "a spawn while off";
    Feature().isActive = true;
    Frame();
    // The exact list also shows that the three items spawned while off are not made up for with a
    // light impact.
    EXPECT_EQ(haptics->Played(), std::vector<HapticImpact>{HapticImpact::Medium});
    haptics->ClearPlayed();
    Feature().isActive = false;
    Frame();
    EXPECT_TRUE(haptics->Played().empty()) << "switching off";
}

TEST_F(VibrationsTest, ALoadedSaveThatSwitchesHapticsOnPlaysTheMediumImpactOnce) {
    // The scene starts off and the save says on, so loading itself is the switch-on. Three frames
    // prove that it sounds once.
    Start(false, R"({"isVibrationsActive":true})");
    Frames(3);
    EXPECT_TRUE(Feature().isActive);
    EXPECT_EQ(haptics->Played(), std::vector<HapticImpact>{HapticImpact::Medium});
}

TEST_F(VibrationsTest, TheSwitchIsSavedAndANewGameKeepsTheScenesValue) {
    Start(true);
    EXPECT_TRUE(Feature().isActive) << "no saved game";
    Feature().isActive = false;
    // The switch reaches the saved data when OnSave is raised, so each change is followed by it
    // before the data is read.
    Facade().OnSave.Invoke();
    EXPECT_FALSE(Facade().data->isVibrationsActive);
    Feature().isActive = true;
    Facade().OnSave.Invoke();
    EXPECT_TRUE(Facade().data->isVibrationsActive);
}

} // namespace
