// The board's power-ups, as far as the accelerator goes: a double tap on an accelerator uses it, and so
// does a refused drop of an accelerator onto a waiting item (or of a waiting item onto an accelerator),
// which then does not swap the two. Using it runs the accelerator's time skip on this component. The
// splitter and infinite energy are not here yet.
#pragma once

#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "resources/energy/EnergyFeature.h"
#include "shop/subscription/SubscriptionFeature.h"

#include <memory>

namespace Items::Logic {

class PowerUpsLogic : public framework::UpdateSystem {
public:
    void UseAcceleratorOnItemDoubleTapped(Refs::ItemRefs* item);
    void UseAcceleratorOnMatch();
    // Starts the accelerator's time skip; the accelerator is used up.
    void ApplyAcceleratorEffect(const std::shared_ptr<Data::ItemData>& accelerator);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    ItemsFeature::MatchResultPtr _matchResult;
    framework::Connection _onItemDoubleTapped;
};

} // namespace Items::Logic
