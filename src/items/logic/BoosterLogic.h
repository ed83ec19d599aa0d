// The booster raises an item by one level, after the player confirms. Once a frame, for a new failed drop
// in which a booster met an item it can act on (and no locked twin must be merged first), it opens the
// confirmation window with the item, what it becomes and the booster, and keeps the two items in place.
// Cancel only closes the window; yes closes it, plays the level-up sound and publishes the drop again as a
// success, which the match logic carries out as a booster merge.
#pragma once

#include "core/audio/AudioFeature.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Items::Logic {

class BoosterLogic : public framework::UpdateSystem {
public:
    void CloseView();
    void UseBooster();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void OpenView(const ItemsFeature::MatchResultPtr& result);
    void SetViewActive(bool active);

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    ItemsFeature::MatchResultPtr _lastMatchResult;
    // The drop the window asks about.
    ItemsFeature::MatchResultPtr _asked;
    int _cancelListener = -1;
    int _yesListener = -1;
};

} // namespace Items::Logic
