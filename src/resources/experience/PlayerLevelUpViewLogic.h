// The level-up window: enough experience for the next level queues it (with its sound); it shows the
// progress towards the next level, that level's item and experience rewards, the story characters who come
// with it (those the quests' character settings let it show, with their pictures), and the level-up button
// when the level can rise (OK otherwise). The level rises when the window closes with enough experience; a
// further level-up queues the window again.
#pragma once

#include "resources/experience/ExperienceFeature.h"
#include "resources/experience/ILevelUpVisitors.h"
#include "wallet/experience/ExperienceTransaction.h"

#include "core/audio/AudioFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "items/logic/ItemsFeature.h"
#include "views/IViews.h"

#include <vector>

namespace Experience::Refs {
class PlayerLevelUpViewRefs;
}

namespace Experience::Logic {

class PlayerLevelUpViewLogic : public framework::SingleBehaviour {
public:
    void ShowOnEnoughExperience();
    void RefreshView();
    void LevelUpIfPossible(bool isActive);
    // The characters the story brings at the next level, in story order, each once.
    std::vector<Room::Data::EnumCharacter> FindNewCharactersAtEvents() const;
    // Those visitors the window shows: with their character settings, and not hidden at level-up.
    std::vector<CharacterLook> ShownVisitors() const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void DrawNewItems(Refs::PlayerLevelUpViewRefs& view);
    void DrawNewRecipe(Refs::PlayerLevelUpViewRefs& view);
    void DrawKombucha(Refs::PlayerLevelUpViewRefs& view);
    // The row of the next level, or the last row when there is none; null for an empty table.
    const Settings::PlayerLevelSettings* ShownRow() const;

    framework::Inject<ExperienceFeature> _experience{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<IStoryArrivals> _arrivals{this};
    framework::Inject<ICharacterLooks> _looks{this};
    framework::Connection _onSetActive;
    framework::Connection _onExperienceChanged;
    framework::Connection _onVisibleExperienceChanged;
};

} // namespace Experience::Logic
