// The dragons of the Bakery board: a dragon and a Dough dropped on each other turn the dough into an
// appliance one level above the appliance's bought level (the ice dragon a fridge, the fire dragon a stove,
// the fruit dragon a cooker; the paper dragons serve once). The three bakery dragons sleep until their
// tutorial step is complete; each use starts a cooldown that grows with the uses, and the count starts again
// after 12 hours without a use. Watches the board's drop results; a refused drop is left to the board
// whenever the dragon does not act.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/ITutorialProgress.h"

#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <array>

namespace Bakery {

class DragonsLogic : public framework::UpdateSystem {
public:
    static constexpr std::array<Items::Data::EnumItemType, 5> Dragons{
        Items::Data::EnumItemType::DragonFire, Items::Data::EnumItemType::DragonIce,
        Items::Data::EnumItemType::DragonFruit, Items::Data::EnumItemType::PaperDragonFire,
        Items::Data::EnumItemType::PaperDragonIce};

    // Puts the bakery dragons to sleep or wakes them by the tutorial's steps; unless forced only when the
    // number of completed steps changed.
    void SetActiveDragons(bool ignoreCheck);

protected:
    void OnUpdate() override;

private:
    void UseDragonOnMatch();
    void SpawnFireVfx(Items::Data::EnumItemType dragon, Common::Vec2Int cell);

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<ITutorialProgress> _tutorial{this};
    Items::Logic::ItemsFeature::MatchResultPtr _matchResult;
    // The dough the last use consumed: a judgement of the same pair published again (the board re-judges a
    // result another writer published) never uses it twice.
    std::shared_ptr<Items::Data::ItemData> _consumedDough;
    int32_t _completeTutorialStepsCount = -1;
};

} // namespace Bakery
