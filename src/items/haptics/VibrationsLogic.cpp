/*
 * Compares the player's switch and the number of item views with the values stored by the previous
 * update, and plays an impact when haptics are switched on or the number grows.
 */
#include "items/haptics/VibrationsLogic.h"

#include "items/logic/ItemsFeature.h"

#include "platform/haptics/IHaptics.h"

namespace Vibrations {

void VibrationsLogic::Update() {
    const VibrationsFeature* feature = Feature();
    if (!feature)
        return;
    // Has to run before _isActive is overwritten below, or the change could not be seen.
    if (_isActiveInitialized && feature->isActive && !_isActive)
        PlayMediumImpact();
    _isActive = feature->isActive;
    _isActiveInitialized = true;

    const int32_t count = CurrentItemsCount();
    // A stored -1 means there is no earlier count to compare with. Going from 5 to 8 plays one
    // impact, not three; going from 8 to 5 plays none.
    if (_itemsCountVibroPlayed != -1 && _itemsCountVibroPlayed < count)
        PlayLightImpact();
    // Stored even while haptics are off, so items added meanwhile cause no impact later.
    _itemsCountVibroPlayed = count;
}

// A missing board or list counts as 0.
int32_t VibrationsLogic::CurrentItemsCount() const {
    const Items::Logic::ItemsFeature* items = Feature()->items.Get();
    return items && items->items ? static_cast<int32_t>(items->items->size()) : 0;
}

void VibrationsLogic::PlayLightImpact() {
    if (Feature()->isActive && Feature()->haptics)
        Feature()->haptics->PlayImpact(platform::HapticImpact::Light);
}

void VibrationsLogic::PlayMediumImpact() {
    if (Feature()->isActive && Feature()->haptics)
        Feature()->haptics->PlayImpact(platform::HapticImpact::Medium);
}

void VibrationsLogic::PlayHeavyImpact() {
    if (Feature()->isActive && Feature()->haptics)
        Feature()->haptics->PlayImpact(platform::HapticImpact::Heavy);
}

} // namespace Vibrations
