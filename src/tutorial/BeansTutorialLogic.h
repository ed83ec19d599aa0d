// The bean hint: an opened level-5 bean on the main board starts ConsumeBean, replacing whatever step runs,
// and the beans cover's hand points at it. Any item eaten for energy completes the step.
#pragma once

#include "tutorial/ConsumeItemHint.h"

#include "framework/Event.h"
#include "wallet/energy/EnergyFeature.h"

namespace Tutorial::Logic {

class BeansTutorialLogic : public ConsumeItemHintLogic {
protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void EnergyChanged(const Energy::Data::EnergyTransactionPtr& transaction);

    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Connection _onEnergyChanged;
};

} // namespace Tutorial::Logic
