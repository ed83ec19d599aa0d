// The player's experience and level: the facade every feature reads the level from (`playerLevel` is the
// gate of items, recipes, quests and offers) and adds experience through. A gain only raises the balance
// and tells the listeners; the level rises when the level-up window asks for it (LevelUp), and the core
// logic then takes the threshold off and pays the new level's rewards.
#pragma once

#include "resources/experience/ExperienceSettings.h"
#include "resources/experience/ExperienceTransaction.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace Experience::Refs {
class PlayerLevelUpViewRefs;
}

namespace Experience {

class ExperienceFeature : public framework::SingleBehaviour {
public:
    // Set by the scene, then by the saved game.
    int32_t playerLevel = 1;
    // Gathered towards the next level; may exceed the threshold while the level-up waits.
    int32_t experience = 0;
    // What the counters show; it reaches `experience` as the fly effect's pieces land.
    int32_t experienceVisible = 0;
    Settings::ExperienceSettings settings;
    // The level-up window, when the scene has one.
    platform::Ref<Refs::PlayerLevelUpViewRefs> playerLevelUpView;

    framework::Event<const Data::ExperienceTransaction&> OnExperienceChanged;
    framework::Event<> OnVisibleExperienceChanged;
    framework::Event<> OnEnoughExpForLevelUp;
    framework::Event<> OnMakeLevelUp;
    framework::Event<> OnLeveledUp;

    // Adds the gain (saturating at the int range) and raises OnExperienceChanged.
    void AddExperience(const Data::ExperienceTransaction& transaction);
    void AddExperienceVisible(int32_t delta);
    void SetExperienceVisible(int32_t value);
    // Raises OnEnoughExpForLevelUp.
    void EnoughExperienceForLevelUp();
    // Raises OnMakeLevelUp, then OnLeveledUp.
    void LevelUp();
};

} // namespace Experience
