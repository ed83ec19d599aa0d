// The level change and what the player earns with it: when the level is to rise, the threshold of the next
// level is taken off the gathered experience and the level goes up; once it has, the new level's items go
// to the main board's reward chest and its experience bonus is added (which may make the next level-up
// due). Also turns a double-tapped apple into its experience, removing the apple.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "resources/experience/ExperienceFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Items::Refs {
class ItemRefs;
}

namespace Experience::Logic {

class ExperienceCoreLogic : public framework::SingleBehaviour {
public:
    void MakeLevelUp();
    void GiveRewardsForLevelUp();
    void TryAddExperienceOnAppleDoubleTapped(const Items::Data::BoardItem& item);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<ExperienceFeature> _experience{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onMakeLevelUp;
    framework::Connection _onLeveledUp;
    framework::Connection _onItemDoubleTapped;
};

} // namespace Experience::Logic
