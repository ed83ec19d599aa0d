// The level-3 clock shortens a wait when it is dropped and the merge is refused: on a level-6 mortar that
// cooks a recipe it takes 300 seconds off the recipe's cooking time, and on a level-1 kombucha it moves the
// last use back by five minutes. The clock is used up, and the target stays in its cell.
#pragma once

#include "framework/Event.h"
#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace Items::Logic {

class ClockLogic : public framework::SingleBehaviour {
public:
    static constexpr float SecondsOffMortar = 300.0f;
    static constexpr int64_t TicksOffKombucha = 3'000'000'000;

    // Each answers whether the clock was used.
    bool TryUse3ClockOnMortar(const ItemsFeature::ItemDataPtr& clock, const ItemsFeature::ItemDataPtr& mortar);
    bool TryUse3ClockOnKombucha(const ItemsFeature::ItemDataPtr& clock, const ItemsFeature::ItemDataPtr& kombucha);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void ApplyClock(const ItemsFeature::MatchResultPtr& result);

    framework::Inject<ItemsFeature> _items{this};
    framework::Connection _onMatchResultChecked;
};

} // namespace Items::Logic
