// The chest hint: when a DropFromChest step starts and the main board has room, the chest hint screen opens
// and the reward-chest buttons are drawn above its cover; when the step gives way to another type they go
// back under it.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Tutorial::Logic {

class ChestTutorialLogic : public framework::UpdateSystem {
protected:
    void OnUpdate() override;

private:
    void SetChestButtonsRaised(bool raised);

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};

    Data::EnumTutorialStep _step = Data::EnumTutorialStep::None;
    Data::EnumTutorialStepType _stepType = Data::EnumTutorialStepType::None;
};

} // namespace Tutorial::Logic
