// The answer to the custom-code start condition: the bakery stove can still be upgraded.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "framework/Event.h"
#include "tutorial/TutorialFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Tutorial::Logic {

class TutorialCustomCodeConditionsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void UpgradeStoveCondition(const Settings::TutorialStepSettings& record, Data::CustomCodeConditionResult& result);

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Bakery::BakeryFeature> _bakery{this};
    framework::Connection _onCustomCode;
};

} // namespace Tutorial::Logic
