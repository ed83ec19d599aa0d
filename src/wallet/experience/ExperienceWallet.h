// The player's experience and level as the board, the mini-games and the shop read them: `playerLevel` (the
// gate of items, recipes, quests and offers), the balance and its shown copy, and the events of a gain and a
// level-up. A gain only raises the balance and tells the listeners; the level rises when the level-up window
// asks for it (LevelUp), and the experience logic then takes the threshold off and pays the new level's
// rewards. The level table belongs to the experience facade above (Experience::ExperienceFeature, the one
// component of this type), which answers the two questions the board asks of it.
#pragma once

#include "wallet/experience/ExperienceTransaction.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Experience {

class ExperienceWallet : public framework::SingleBehaviour {
public:
    // Set by the scene, then by the saved game.
    int32_t playerLevel = 1;
    // Gathered towards the next level; may exceed the threshold while the level-up waits.
    int32_t experience = 0;
    // What the counters show; it reaches `experience` as the fly effect's pieces land.
    int32_t experienceVisible = 0;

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

    // The experience the level table asks to reach `level`; the last row's past the table's end; none
    // without a table.
    virtual std::optional<int32_t> ExperienceForLevelUpTo(int32_t level) const = 0;
    // The experience an apple gives when it is double tapped, by apple level - 1.
    virtual const std::vector<int32_t>& ExperienceForApplesDoubleTapped() const = 0;
};

} // namespace Experience
