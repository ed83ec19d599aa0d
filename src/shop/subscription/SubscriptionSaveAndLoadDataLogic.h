// Copies the subscription's state into its member of the saved game and back: unlocked and the last
// automatic opening directly, the active flag through the setter so its readers hear a change.
#pragma once

#include "shop/subscription/SubscriptionFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Subscription::Logic {

class SubscriptionSaveAndLoadDataLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SubscriptionFeature> _subscription{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Subscription::Logic
